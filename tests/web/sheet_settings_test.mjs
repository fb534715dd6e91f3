// The page's sheet settings under node, with the limits as the build reads
// them from the core's header: fragments read into settings and written
// back, what a link gets wrong or makes by older rules named, the form's
// values checked with their messages, and the random sheet number. Both
// scripts run in one context, as in the page.
//   node --test sheet_settings_test.mjs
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
  return vm.runInContext('sheetSettings(sheetLimits, random)',
                         Object.assign(context, {random}));
}

// The scripts' objects come from the context's realm; compared as values
// of this one, their prototypes do not count.
const plain = (value) => structuredClone(value);

const limits = limitsOf(header);
const half = settingsWith(() => 0.5);
const halfNumber = 500000;  // what a draw of 0.5 gives

const defaults = {sheet: halfNumber, from: -6, to: 6, kind: 'identisch',
                  perGroup: 6, groups: 1, solutions: 1, positions: 'ipsw',
                  repeated: false, room: 'keiner', roomHeight: 6, title: '',
                  line: ''};
const version = `&v=${limits.sheetRulesVersion}`;

// The settings a fragment is read into, or null.
function settingsOf(fragment) {
  const read = half.readFragment(fragment);
  return read && plain(read.settings);
}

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

test('whole numbers in a range, and what is none', () => {
  const cases = [
    ['5', 1, 10, 5], [' 5 ', 1, 10, 5], ['+5', 1, 10, 5], ['-5', -10, 10, -5],
    ['007', 1, 10, 7], [7, 1, 10, 7], ['1', 1, 10, 1], ['10', 1, 10, 10],
    ['0', 1, 10, null], ['11', 1, 10, null], ['', 1, 10, null],
    ['5.0', 1, 10, null], ['1e1', 1, 100, null], ['0x10', 1, 100, null],
    ['- 5', -10, 10, null], ['five', 1, 10, null], [null, 1, 10, null],
  ];
  for (const [text, low, high, expected] of cases)
    assert.equal(half.whole(text, low, high), expected, `${text}`);
});

test('random sheet numbers cover the first to the last', () => {
  const cases = [[0, 1], [0.5, halfNumber], [1 - 2 ** -53, 999999]];
  for (const [drawn, expected] of cases)
    assert.equal(settingsWith(() => drawn).randomSheetNumber(), expected);
});

test('fragments read into settings', () => {
  const cases = [
    ['', null],
    ['#', null],
    ['#von=1&bis=12', null],
    ['#blatt=4711&von=-6&bis=6&anzahl=6&gruppen=2&loesungen=1',
     {...defaults, sheet: 4711, groups: 2}],
    ['#blatt=12&von=1&bis=12&anzahl=3&gruppen=1&loesungen=0&art=gemischt',
     {...defaults, sheet: 12, from: 1, to: 12, kind: 'gemischt',
      perGroup: 3, solutions: 0}],
    ['blatt=7&art=gemischt', {...defaults, sheet: 7, kind: 'gemischt'}],
    // The positions in any order, read into theirs; repeated numbers.
    ['#blatt=7&art=gemischt&lagen=ws&zahlen=wiederholt&v=2',
     {...defaults, sheet: 7, kind: 'gemischt', positions: 'sw',
      repeated: true}],
    ['#blatt=7&lagen=ipsw&zahlen=verschieden', {...defaults, sheet: 7}],
    ['#blatt=7&lagen=i', {...defaults, sheet: 7, positions: 'i'}],
    // Missing settings keep their defaults.
    ['#blatt=7', {...defaults, sheet: 7}],
    ['#blatt=', defaults],
    ['#blatt=7&von=&bis=', {...defaults, sheet: 7}],
    // Whole numbers out of range as the nearest allowed ones.
    ['#blatt=0', {...defaults, sheet: 1}],
    ['#blatt=1000000', {...defaults, sheet: 999999}],
    ['#blatt=7&von=-2147483649&bis=2147483648',
     {...defaults, sheet: 7, from: -2147483648, to: 2147483647}],
    ['#blatt=7&anzahl=0', {...defaults, sheet: 7, perGroup: 1}],
    ['#blatt=7&anzahl=31', {...defaults, sheet: 7, perGroup: 30}],
    ['#blatt=7&gruppen=0', {...defaults, sheet: 7, groups: 1}],
    ['#blatt=7&gruppen=3', {...defaults, sheet: 7, groups: 2}],
    ['#blatt=7&loesungen=2', {...defaults, sheet: 7, solutions: 1}],
    ['#blatt=7&loesungen=-1', {...defaults, sheet: 7, solutions: 0}],
    // Other wrong ones as the defaults.
    ['#blatt=12.5', defaults],
    ['#blatt=abc', defaults],
    ['#blatt=7&art=GEMISCHT', {...defaults, sheet: 7}],
    ['#blatt=7&art=identisch', {...defaults, sheet: 7}],
    ['#blatt=7&von=x&bis=1e3', {...defaults, sheet: 7}],
    ['#blatt=7&von=#3', {...defaults, sheet: 7}],
    ['#blatt=7&anzahl=1e9', {...defaults, sheet: 7}],
    ['#blatt=7&lagen=', {...defaults, sheet: 7}],
    ['#blatt=7&lagen=xyz', {...defaults, sheet: 7}],
    ['#blatt=7&lagen=IP', {...defaults, sheet: 7}],
    ['#blatt=7&lagen=ipx', {...defaults, sheet: 7}],
    ['#blatt=7&zahlen=ja', {...defaults, sheet: 7}],
    // The limits themselves are good.
    ['#blatt=1&von=-2147483648&bis=2147483647&anzahl=1',
     {...defaults, sheet: 1, from: -2147483648, to: 2147483647,
      perGroup: 1}],
    ['#blatt=999999&anzahl=30&gruppen=2&loesungen=0',
     {...defaults, sheet: 999999, perGroup: 30, groups: 2, solutions: 0}],
    // A plus in a query is a space, which the check trims; the first of a
    // setting given twice counts.
    ['#blatt=+7&von=%2B3', {...defaults, sheet: 7, from: 3}],
    ['#blatt=7&blatt=8&anzahl=05', {...defaults, sheet: 7, perGroup: 5}],
    // Room to write, title and line; text as text, on one line.
    ['#blatt=7&platz=kaestchen&hoehe=15', {...defaults, sheet: 7,
                                            room: 'kaestchen',
                                            roomHeight: 15}],
    ['#blatt=7&platz=Linien&hoehe=2', {...defaults, sheet: 7, roomHeight: 3}],
    ['#blatt=7&hoehe=16', {...defaults, sheet: 7, roomHeight: 15}],
    ['#blatt=7&titel=%3Cb%3E%26amp%3B&zeile=+Klasse%0A11b++',
     {...defaults, sheet: 7, title: '<b>&amp;', line: 'Klasse 11b'}],
  ];
  for (const [fragment, expected] of cases)
    assert.deepEqual(settingsOf(fragment), expected, fragment);
});

test('a link\'s wrong settings and older rules are named', () => {
  const older = 'Dieser Link stammt aus einer früheren Version der Seite: ' +
    'Das Blatt wurde nach den neuen Regeln gezogen und kann vom damaligen ' +
    'abweichen.';
  const newer = 'Dieser Link stammt aus einer neueren Version der Seite: ' +
    'Das Blatt wurde nach den Regeln dieser Version gezogen und kann von ' +
    'dem des Links abweichen.';
  const unread = (text) => `Im Link nicht verstanden: ${text}.`;
  const outside = (text) => `Im Link außerhalb der Grenzen: ${text}.`;
  const cases = [
    [`#blatt=7${version}`, ''],
    [`#blatt=7&art=gemischt&lagen=sw&zahlen=wiederholt${version}`, ''],
    // Settings the link lacks are no fault.
    [`#v=${limits.sheetRulesVersion}&blatt=7`, ''],
    ['#blatt=7', older],
    ['#blatt=7&v=1', older],
    [`#blatt=7&v=${limits.sheetRulesVersion + 1}`, newer],
    // A whole number out of range becomes the nearest allowed one.
    [`#blatt=0${version}`, outside('„blatt=0“ (stattdessen 1)')],
    [`#blatt=1000000${version}`, outside('„blatt=1000000“ (stattdessen 999999)')],
    [`#blatt=7&anzahl=31${version}`, outside('„anzahl=31“ (stattdessen 30)')],
    [`#blatt=7&anzahl=0${version}`, outside('„anzahl=0“ (stattdessen 1)')],
    [`#blatt=7&von=-99999999999${version}`,
     outside(`„von=-99999999999“ (stattdessen ${limits.lowestBound})`)],
    [`#blatt=7&loesungen=2${version}`, outside('„loesungen=2“ (stattdessen 1)')],
    // Without a nearest value, the default.
    [`#blatt=1.5${version}`, unread('„blatt=1.5“ (stattdessen 500000)')],
    [`#blatt=7&anzahl=1e9${version}`, unread('„anzahl=1e9“ (stattdessen 6)')],
    [`#blatt=7&von=\uff11${version}`, unread('„von=\uff11“ (stattdessen -6)')],
    // Both kinds in one sentence.
    [`#blatt=7&anzahl=31&art=Gemischt${version}`,
     'Im Link außerhalb der Grenzen: „anzahl=31“ (stattdessen 30); nicht ' +
     'verstanden: „art=Gemischt“ (stattdessen identisch).'],
    [`#blatt=7&art=Gemischt${version}`,
     unread('„art=Gemischt“ (stattdessen identisch)')],
    [`#blatt=7&art=gemischt&lagen=xyz${version}`,
     unread('„lagen=xyz“ (stattdessen alle vier Lagen)')],
    [`#blatt=7&art=gemischt&lagen=${version}`,
     unread('„lagen=“ (stattdessen alle vier Lagen)')],
    [`#blatt=7&zahlen=oft${version}`,
     unread('„zahlen=oft“ (stattdessen verschieden)')],
    [`#blatt=7&platz=linien&hoehe=20${version}`,
     outside('„hoehe=20“ (stattdessen 15)')],
    [`#blatt=7&platz=gitter${version}`,
     unread('„platz=gitter“ (stattdessen keiner)')],
    [`#blatt=7&von=x&bis=1e3${version}`,
     unread('„von=x“ (stattdessen -6), „bis=1e3“ (stattdessen 6)')],
    ['#blatt=7&v=zwei', unread(`„v=zwei“ (stattdessen ${
      limits.sheetRulesVersion})`)],
    ['#blatt=7&gruppen=3', `${older} ${outside('„gruppen=3“ (stattdessen 2)')}`],
  ];
  for (const [fragment, note] of cases)
    assert.equal(half.readFragment(fragment).note, note, fragment);
});

test('settings written as a fragment read back the same', () => {
  const cases = [
    ['#blatt=4711&von=-6&bis=6&anzahl=6&gruppen=2&loesungen=1' + version,
     {...defaults, sheet: 4711, groups: 2}],
    ['#blatt=1&von=-2147483648&bis=2147483647&anzahl=30&gruppen=1&' +
     'loesungen=0&art=gemischt' + version,
     {...defaults, sheet: 1, from: -2147483648, to: 2147483647,
      kind: 'gemischt', perGroup: 30, solutions: 0}],
    ['#blatt=9&von=-3&bis=3&anzahl=6&gruppen=1&loesungen=1&art=gemischt&' +
     'lagen=sw&zahlen=wiederholt' + version,
     {...defaults, sheet: 9, from: -3, to: 3, kind: 'gemischt',
      positions: 'sw', repeated: true}],
    ['#blatt=9&von=-6&bis=6&anzahl=6&gruppen=1&loesungen=1&art=gemischt&' +
     'lagen=ip' + version,
     {...defaults, sheet: 9, kind: 'gemischt', positions: 'ip'}],
    ['#blatt=9&von=-6&bis=6&anzahl=6&gruppen=1&loesungen=1&platz=linien&' +
     'hoehe=3&titel=Geraden%20%26%20Ebenen%20%3Ci%3E&zeile=Klasse%2011b%3A%20' +
     '%C3%9Cbung' + version,
     {...defaults, sheet: 9, room: 'linien', roomHeight: 3,
      title: 'Geraden & Ebenen <i>', line: 'Klasse 11b: Übung'}],
  ];
  for (const [fragment, settings] of cases) {
    assert.equal(half.fragmentOf(settings), fragment);
    assert.deepEqual(settingsOf(fragment), settings, fragment);
    assert.equal(half.readFragment(fragment).note, '', fragment);
  }
  // Identical sheets have no positions or numbers to choose, so their
  // fragment names none.
  assert.equal(half.fragmentOf({...defaults, sheet: 9, positions: 'sw',
                                repeated: true}),
               '#blatt=9&von=-6&bis=6&anzahl=6&gruppen=1&loesungen=1' +
               version);
});

test('links to practise a sheet\'s exercises', () => {
  const cases = [
    // [fragment, settings, group practised; null where not practising]
    ['#blatt=4711&von=-6&bis=6&anzahl=6&gruppen=2', {...defaults,
      sheet: 4711, groups: 2}, null],
    ['#ueben&blatt=4711&von=-6&bis=6&anzahl=6&gruppen=2', {...defaults,
      sheet: 4711, groups: 2}, 0],
    ['#ueben&blatt=4711&gruppen=2&gruppe=B', {...defaults, sheet: 4711,
      groups: 2}, 1],
    // A group the sheet does not have, or that is no group: A.
    ['#ueben&blatt=4711&gruppen=1&gruppe=B', {...defaults, sheet: 4711}, 0],
    ['#ueben&blatt=4711&gruppen=2&gruppe=C', {...defaults, sheet: 4711,
      groups: 2}, 0],
    // Without a sheet, a new one of mixed exercises.
    ['#ueben', {...defaults, kind: 'gemischt'}, 0],
    ['#ueben&art=identisch&von=1&bis=12', {...defaults, from: 1, to: 12},
     0],
  ];
  for (const [fragment, settings, group] of cases) {
    const read = half.readFragment(fragment);
    assert.deepEqual(plain(read.settings), settings, fragment);
    assert.equal(read.practice === null ? null : read.practice.group, group,
                 fragment);
  }
  const s = {...defaults, sheet: 9, groups: 2, kind: 'gemischt'};
  for (const group of [0, 1]) {
    const fragment = half.practiceFragmentOf(s, group);
    assert.equal(fragment, '#ueben&blatt=9&von=-6&bis=6&anzahl=6&gruppen=2' +
                 '&loesungen=1&art=gemischt' + version +
                 (group ? '&gruppe=B' : ''));
    const read = half.readFragment(fragment);
    assert.deepEqual(plain(read.settings), s);
    assert.equal(read.practice.group, group);
    assert.equal(read.note, '');
  }
});

// The links that the page and the core (tests/sheet_link_test.cpp) both
// read, with the settings each must find and the fragment written back.
test('the links of the shared table read as the core reads them', () => {
  const table = readFileSync(new URL('tests/data/sheet_links.tsv', root),
                             'utf8').trimEnd().split('\n').slice(1);
  for (const row of table) {
    const [link, sheet, from, to, kind, perGroup, groups, solutions,
           positions, numbers, room, roomHeight, title, line, written] =
      row.split('\t');
    const expected = {sheet: Number(sheet), from: Number(from),
                      to: Number(to), kind, perGroup: Number(perGroup),
                      groups: Number(groups), solutions: Number(solutions),
                      positions, repeated: numbers === 'wiederholt', room,
                      roomHeight: Number(roomHeight), title, line};
    // The page reads the fragment of its own address.
    const settings = settingsOf(link.slice(link.indexOf('#')));
    assert.deepEqual(settings, expected, link);
    assert.equal(half.fragmentOf(settings), written, link);
  }
});

test('positions as the bits the core takes', () => {
  const cases = [['ipsw', 15], ['i', 1], ['p', 2], ['s', 4], ['w', 8],
                 ['sw', 12], ['', 0]];
  for (const [letters, bits] of cases)
    assert.equal(half.positionBits(letters), bits, letters);
});

test("the form's values checked, with what is wrong in German", () => {
  const good = {sheet: '4711', from: '-6', to: '6', kind: 'gemischt',
                perGroup: '6', groups: '2', solutions: '0', positions: 'ipsw',
                numbers: 'verschieden', room: 'keiner', roomHeight: '',
                title: '', line: ''};
  const goodSettings = {sheet: 4711, from: -6, to: 6, kind: 'gemischt',
                        perGroup: 6, groups: 2, solutions: 0,
                        positions: 'ipsw', repeated: false, room: 'keiner',
                        roomHeight: 6, title: '', line: ''};
  const roomProblem = {
    problem: 'Der Platz zum Rechnen ist 3 bis 15 cm hoch (ganze Zahl).'};
  const sheetProblem = {
    problem: 'Die Blattnummer ist eine ganze Zahl von 1 bis 999999.'};
  const boundsProblem = {
    problem: 'Die Grenzen des Bereichs sind ganze Zahlen.'};
  const countProblem = {problem: 'Je Gruppe sind es 1 bis 30 Aufgaben.'};
  const positionsProblem = {problem: 'Wählen Sie mindestens eine Lage.'};
  const cases = [
    [{}, goodSettings],
    [{sheet: ' 999999 ', from: '-2147483648', to: '2147483647',
      perGroup: '30', kind: 'identisch', groups: '1', solutions: '1'},
     {...goodSettings, sheet: 999999, from: -2147483648, to: 2147483647,
      kind: 'identisch', perGroup: 30, groups: 1, solutions: 1}],
    [{positions: 'sw', numbers: 'wiederholt'},
     {...goodSettings, positions: 'sw', repeated: true}],
    // A lower bound above the upper one is a range without a sheet, which
    // the view says, not a wrong field.
    [{from: '6', to: '-6'}, {...goodSettings, from: 6, to: -6}],
    [{positions: ''}, positionsProblem],
    // Identical sheets do without positions.
    [{positions: '', kind: 'identisch'},
     {...goodSettings, positions: '', kind: 'identisch'}],
    [{sheet: ''}, sheetProblem],
    [{sheet: '0'}, sheetProblem],
    [{sheet: '1000000'}, sheetProblem],
    [{sheet: '1.5'}, sheetProblem],
    [{sheet: '', from: '', perGroup: '0'}, sheetProblem],
    [{from: ''}, boundsProblem],
    [{to: '2147483648'}, boundsProblem],
    [{from: '-2147483649', perGroup: '31'}, boundsProblem],
    [{perGroup: ''}, countProblem],
    [{perGroup: '0'}, countProblem],
    [{perGroup: '31'}, countProblem],
    // The height counts only where there is room to write.
    [{room: 'kaestchen', roomHeight: '15', title: ' <b>&amp; ',
      line: 'a\tb'},
     {...goodSettings, room: 'kaestchen', roomHeight: 15, title: '<b>&amp;',
      line: 'a b'}],
    [{room: 'linien', roomHeight: ''}, roomProblem],
    [{room: 'linien', roomHeight: '2'}, roomProblem],
    [{room: 'linien', roomHeight: '6.5'}, roomProblem],
  ];
  for (const [changed, expected] of cases) {
    assert.deepEqual(plain(half.ofForm({...good, ...changed})), expected,
                     JSON.stringify(changed));
  }
});
