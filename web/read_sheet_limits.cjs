'use strict';
// Reads the limits of a sheet's settings from the core's header
// (src/sheets/sheet_limits.h) and writes them as the page's one frozen
// object, sheetLimits, with each name in camel case:
//   node read_sheet_limits.cjs sheet_limits.h sheet_limits.js

const fs = require('fs');

// A limit's line: `constexpr <type> <name> = <whole number>;`.
const limitLine = /^constexpr\s+[\w:]+\s+(\w+)\s*=\s*(-?\d+);/;

function camelCase(name) {
  return name.replace(/_([a-z])/g, (match, letter) => letter.toUpperCase());
}

// The limits of the header's text, by their names in camel case. A
// `constexpr` line that is not a plain whole number is an error rather
// than a limit the page would silently lack.
function limitsOf(header) {
  const limits = {};
  for (const line of header.split('\n')) {
    if (!line.startsWith('constexpr'))
      continue;
    const match = limitLine.exec(line);
    if (!match)
      throw new Error(`not a limit with a plain whole number: ${line}`);
    limits[camelCase(match[1])] = Number(match[2]);
  }
  if (Object.keys(limits).length === 0)
    throw new Error('the header holds no limit');
  return limits;
}

function scriptOf(limits) {
  const entries = Object.entries(limits)
    .map(([name, value]) => `  ${name}: ${value},`);
  return '// Written by the build from src/sheets/sheet_limits.h.\n' +
    `const sheetLimits = Object.freeze({\n${entries.join('\n')}\n});\n`;
}

if (require.main === module) {
  const [header, output] = process.argv.slice(2);
  fs.writeFileSync(output, scriptOf(limitsOf(fs.readFileSync(header, 'utf8'))));
}

module.exports = {limitsOf, scriptOf};
