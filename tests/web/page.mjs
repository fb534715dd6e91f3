// What the files of page tests share: their settings, one suite per engine,
// and opening a view of the page and waiting in it.
import {after, before, describe, test} from 'node:test';
import {readFileSync} from 'node:fs';
import {createRequire} from 'node:module';
import path from 'node:path';
import {pathToFileURL} from 'node:url';
import {engineNames, launch} from './driver.mjs';

// A setting from the environment: node's test runner passes no arguments
// on to a file of tests.
export function setting(name) {
  const value = process.env[name];
  if (!value)
    throw new Error(`${name} is not set (see the opening comment of the ` +
                    'file of tests)');
  return value;
}

export const buildDir = setting('GERADEN_WEB_DIR');
export const pagePath = path.resolve(buildDir, 'geraden-aufgaben.html');
export const pageUrl = pathToFileURL(pagePath).href;
export const pausePrompt =
  'Weitere Aufgabe mit Loesung: Bitte Taste druecken\n\n';
export const question = 'Wollen Sie die Grenzen aendern (j/n)?\n';

// Far above what any case takes, so that a case that hangs is named
// before ctest ends the whole file.
const caseTimeout = 5 * 60 * 1000;

// Registers `cases` (name to body) in one suite per engine: the engine is
// started once for all of them, and each body is given its browser and the
// test's context. Each test is named by its engine and its case, since the
// runner's list of failures names only the test. GERADEN_ONLY=text keeps
// the cases whose names hold the text.
export function inEachEngine(cases) {
  const only = process.env.GERADEN_ONLY || '';
  for (const engine of engineNames) {
    describe(engine, () => {
      let browser = null;
      before(async () => {
        browser = await launch(engine);
      }, {timeout: caseTimeout});
      after(() => browser && browser.close());
      for (const [name, body] of Object.entries(cases)) {
        if (name.includes(only)) {
          test(`${engine}: ${name}`, {timeout: caseTimeout},
               (t) => body(browser, t));
        }
      }
    });
  }
}

// True when every request of a page stayed inside the file `url`, whatever
// the fragments.
export function onlyLocal(requests, url) {
  const file = (u) => u.split('#')[0];
  return requests.every((u) => file(u) === file(url) ||
                               u.startsWith('file:') ||
                               u.startsWith('blob:') || u.startsWith('data:'));
}

// --- The program view ---

export const screen = (page) =>
  page.evaluate(() => document.getElementById('output').textContent);

export function waitForText(page, text, count = 1) {
  return page.waitFor(`${count} times ${JSON.stringify(text)}`, (t, n) => {
    const all = document.getElementById('output').textContent;
    return all.split(t).length - 1 >= n;
  }, [text, count]);
}

// The fragment of the program's view; the bare address opens the start.
export const programFragment = '#programm';

// Opens the page at `url` on the program's view, and waits for the view
// and the program's question.
export async function openProgram(browser, url = pageUrl) {
  const page = await browser.open(url + programFragment);
  await page.waitFor('the program\'s view', () =>
    !document.getElementById('program').hidden);
  await waitForText(page, question);
  return page;
}

// Answers the program with the empty range 5..-5 and its closing ENTER,
// and waits until the page says that the program has ended.
export async function runEmptyRange(page) {
  await page.enter('#input', 'j');
  await page.enter('#input', '5 -5');
  await waitForText(page, 'Bitte Programm beenden mit ENTER\n');
  await page.enter('#input', '');
  await page.waitFor('the end', () => document.getElementById('status')
    .textContent.includes('beendet'));
}

// --- The sheet view ---

export const defaultSheet = {sheet: 4711, from: -6, to: 6, perGroup: 6,
                             groups: 2, solutions: 1, kind: 'identisch'};
export const mixedSheet = {...defaultSheet, perGroup: 12, kind: 'gemischt'};

// The version of the rules that the page's links carry, from the core's
// header as the build reads it.
export const rulesVersion = createRequire(import.meta.url)(
  '../../web/read_sheet_limits.cjs').limitsOf(readFileSync(
  new URL('../../src/sheets/sheet_limits.h', import.meta.url), 'utf8'))
  .sheetRulesVersion;

// The address fragment that the page writes for, and that opens, the sheet
// of the settings `s`; a mixed sheet's `positions` (letters of ipsw) and
// `repeated` are optional, a plane's `given` (punkte) too, and so are the
// room to write (`room`, linien or kaestchen, and its `roomHeight` in cm),
// `title`, `line`, `test` (1 for a Klassenarbeit) and where the
// Schrägbild stands (`picture`, as "bild" names it).
export function fragment(s) {
  let mixed = '';
  if (s.kind && s.kind !== 'identisch') {
    mixed = `&art=${s.kind}` +
      (s.positions && s.positions !== 'ipsw' ? `&lagen=${s.positions}` : '') +
      (s.repeated ? '&zahlen=wiederholt' : '') +
      (s.given ? `&gegeben=${s.given}` : '');
  }
  const looks = (s.room && s.room !== 'keiner' ?
    `&platz=${s.room}&hoehe=${s.roomHeight}` : '') +
    (s.title ? `&titel=${encodeURIComponent(s.title)}` : '') +
    (s.line ? `&zeile=${encodeURIComponent(s.line)}` : '');
  return `#blatt=${s.sheet}&von=${s.from}&bis=${s.to}&anzahl=${s.perGroup}` +
    `&gruppen=${s.groups}&loesungen=${s.solutions}` +
    `${s.test ? '&klassenarbeit=1' : ''}` +
    `${s.compact ? '&layout=kompakt' : ''}` +
    `${s.order ? `&druck=${s.order}` : ''}` +
    `${s.picture ? `&bild=${s.picture}` : ''}${mixed}${looks}` +
    `&v=${rulesVersion}`;
}

// Run in the page: a sheet is shown, and the core works on nothing more
// for it (such as the numbers of a mixed sheet's identical lines).
export const sheetShown = () =>
  document.querySelectorAll('#sheet-pages .exercise, #sheet-pages .solution')
    .length > 0 &&
  !document.getElementById('sheet-pages').hasAttribute('aria-busy');
export const statusShows = (text) =>
  document.getElementById('sheet-status').textContent.includes(text);

export async function openSheet(browser, s) {
  const page = await browser.open(pageUrl + fragment(s), 1000, 800);
  await page.waitFor('the sheet', sheetShown);
  return page;
}
