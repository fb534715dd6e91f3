'use strict';
// Writes the page's choices of kinds and positions as markup, from what
// the core says of its kinds (web/kind_choices.cpp), so that a new kind
// appears in the page without a word of it here:
//   node kinds_markup.cjs KIND_CHOICES.js OUTPUT_DIR
// writes kind_options.html (the options of the sheet's choice of kinds,
// with data-zahlen where the kind offers the choice of repeated numbers
// and data-gegeben where it offers planes given by three points),
// sheet_positions.html (for each kind with a choice of positions, its
// checkboxes, and data-punkte where it offers the choice of how near the
// range points of intersection lie) and practice_positions.html (those of
// the kind practised).

const {execFileSync} = require('child_process');
const fs = require('fs');
const path = require('path');

const [program, output] = process.argv.slice(2);
const core = JSON.parse(execFileSync(process.execPath, [program],
                                     {encoding: 'utf8'}));

function escaped(text) {
  return text.replace(/&/g, '&amp;').replace(/</g, '&lt;')
    .replace(/>/g, '&gt;').replace(/"/g, '&quot;');
}

function boxes(kind, idPrefix) {
  return kind.positions.map((p) => {
    const id = idPrefix ? ` id="${idPrefix}-${escaped(p.letter)}"` : '';
    return `<label><input${id} type="checkbox" value="${escaped(p.letter)}"` +
      ` checked> ${escaped(p.name)}</label>`;
  }).join('\n');
}

const practised = core.kinds.find((k) => k.art === core.practised);
if (!practised || practised.positions.length === 0)
  throw new Error('the kind practised has no positions to choose');

const options = core.kinds.map((k) =>
  `<option value="${escaped(k.art)}"` +
    `${k.numbers ? ' data-zahlen="1"' : ''}` +
    `${k.given ? ' data-gegeben="1"' : ''}>${escaped(k.choice)}</option>`);
const sheetPositions = core.kinds.filter((k) => k.positions.length > 0)
  .map((k) => `<span data-art="${escaped(k.art)}"` +
    `${k.points ? ' data-punkte="1"' : ''}>\n` +
    boxes(k, `sheet-${k.art}`) + '\n</span>');
fs.writeFileSync(path.join(output, 'kind_options.html'),
                 options.join('\n'));
fs.writeFileSync(path.join(output, 'sheet_positions.html'),
                 sheetPositions.join('\n'));
fs.writeFileSync(path.join(output, 'practice_positions.html'),
                 boxes(practised, ''));
fs.writeFileSync(path.join(output, 'practised_kind.txt'),
                 escaped(practised.art));
