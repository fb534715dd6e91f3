// The page's scripts under node: the limits as the build reads them from
// the core's header into the page, the page's random sheet number, that
// each part of the page uses no other by its name (page.js wires them),
// the manual page that names the same limits, and the formula walker's
// letters with an index. The core reads links and the form's fields
// (tests/sheet_link_test.cpp); the page's tests read the shared table of
// links through the page.
//   node --test page_scripts_test.mjs
import assert from 'node:assert/strict';
import {readdirSync, readFileSync} from 'node:fs';
import {createRequire} from 'node:module';
import test from 'node:test';
import vm from 'node:vm';

const root = new URL('../../', import.meta.url);
const {limitsOf, scriptOf} =
  createRequire(import.meta.url)('../../web/read_sheet_limits.cjs');
const header = readFileSync(new URL('src/sheets/sheet_limits.h', root), 'utf8');
const settingsScript = readFileSync(new URL('web/sheet_settings.js', root),
                                    'utf8');

// The settings of the page's scripts, drawing `random` for random numbers.
function settingsWith(random) {
  const context = vm.createContext({URLSearchParams});
  vm.runInContext(scriptOf(limitsOf(header)), context);
  vm.runInContext(settingsScript, context);
  return vm.runInContext('sheetSettings(null, sheetLimits, random)',
                         Object.assign(context, {random}));
}

const limits = limitsOf(header);
const halfNumber = 500000;  // what a draw of 0.5 gives

test('the header gives every limit that the page\'s scripts use', () => {
  const web = new URL('web/', root);
  for (const file of readdirSync(web).filter((name) => name.endsWith('.js'))) {
    const text = readFileSync(new URL(file, web), 'utf8');
    for (const [, name] of text.matchAll(/\blimits\.(\w+)/g))
      assert.ok(Number.isInteger(limits[name]), `${file}: limits.${name}`);
  }
});

test('a header line that is not a plain whole number is refused', () => {
  for (const line of ['constexpr int most_groups = 1 + 1;',
                      'constexpr int most_groups = 2.5;'])
    assert.throws(() => limitsOf(line), /plain whole number/, line);
  assert.throws(() => limitsOf('#pragma once\n'), /no limit/);
});

// The name each part of the page defines, by its file.
const partNames = {
  'math_walker.js': 'mathWalker', 'sheet_pages.js': 'sheetPages',
  'picture_view.js': 'pictureView',
  'sheet_settings.js': 'sheetSettings', 'sheet_view.js': 'sheetView',
  'practice_view.js': 'practiceView', 'terminal_view.js': 'terminalView',
  'worker_start.js': 'workerStart',
};

test('each part of the page uses no other by its name', () => {
  const web = new URL('web/', root);
  for (const [file, own] of Object.entries(partNames)) {
    const text = readFileSync(new URL(file, web), 'utf8')
      .replace(/\/\/.*$/gm, '');
    assert.match(text, new RegExp(`\\b(function|const) ${own}\\b`), file);
    for (const other of [...Object.values(partNames), 'sheetLimits']) {
      if (other !== own)
        assert.doesNotMatch(text, new RegExp(`\\b${other}\\b`),
                            `${file} uses ${other}`);
    }
  }
});

test('random sheet numbers cover the first to the last', () => {
  const cases = [[0, 1], [0.5, halfNumber], [1 - 2 ** -53, 999999]];
  for (const [drawn, expected] of cases)
    assert.equal(settingsWith(() => drawn).randomSheetNumber(), expected);
});


// The manual page is written by hand: it must name the header's limits
// and defaults as they are.
test('the manual page of geraden-blatt names the limits and defaults', () => {
  const manual = readFileSync(new URL('man/geraden-blatt.1', root), 'utf8');
  const roff = (n) => String(n).replace('-', '\\-');
  const phrases = [
    `Blattnummer von ${limits.firstSheetNumber} bis ${limits.lastSheetNumber}`,
    `(Vorgabe ${roff(limits.usualLowerBound)} bis ` +
      `${roff(limits.usualUpperBound)})`,
    `${limits.fewestPerGroup} bis ${limits.mostPerGroup} ` +
      `(Vorgabe ${limits.usualPerGroup})`,
    `${limits.fewestGroups} oder ${limits.mostGroups} Gruppen, A und B ` +
      `(Vorgabe ${limits.usualGroups})`,
    `${limits.usualSolutions} mit L\\(:osungsblatt (Vorgabe)`,
    `${limits.lowestRoomHeight} bis ${limits.highestRoomHeight} cm hoch ` +
      `(Vorgabe ${limits.usualRoomHeight})`,
  ];
  for (const phrase of phrases)
    assert.ok(manual.includes(phrase), phrase);
});

// Just enough of a document for the walker to draw a formula: elements
// with attributes and children, and text.
function smallDocument() {
  const text = (content) => ({nodeType: 3, textContent: content});
  const element = (name) => ({
    nodeType: 1, localName: name, attributes: {}, childNodes: [],
    get children() { return this.childNodes.filter((n) => n.nodeType === 1); },
    get textContent() {
      return this.childNodes.map((n) => n.textContent).join('');
    },
    append(child) { this.childNodes.push(child); },
    setAttribute(key, value) { this.attributes[key] = value; },
    getAttribute(key) {
      return key in this.attributes ? this.attributes[key] : null;
    },
    getElementsByTagName(tag) {
      return this.children.flatMap((n) =>
        (n.localName === tag ? [n] : []).concat(n.getElementsByTagName(tag)));
    },
  });
  return {createElementNS: (ns, name) => element(name),
          createElement: element, createTextNode: text};
}

test('a letter with an index is drawn as a subscript and said whole', () => {
  const context = vm.createContext({document: smallDocument()});
  vm.runInContext(readFileSync(new URL('web/math_walker.js', root), 'utf8') +
                  '\nthis.mathWalker = mathWalker;', context);
  const drawn = context.mathWalker.block(
    ['r', 2, ['o', '\u2062'], ['i', 'x', 1], ['o', '='], -3]);
  const subscript = drawn.getElementsByTagName('msub');
  assert.equal(subscript.length, 1);
  assert.deepEqual(
    subscript[0].children.map((n) => [n.localName, n.textContent]),
    [['mi', 'x'], ['mn', '1']]);
  assert.equal(drawn.getAttribute('alttext'), '2 x1 = \u22123');
});
