// The sheet view's downloads in every engine: "Herunterladen: LaTeX" and
// "Moodle-XML" save, under the sheet's name, exactly the text that
// geraden-blatt writes for the same link, made in the page from a Blob,
// with no request beyond the file; and the page, the LaTeX's PDF and the
// text say the same in the same order.
//   GERADEN_WEB_DIR=build-web GERADEN_BLATT=build/geraden-blatt \
//     node --test tests/web/sheet_download.test.mjs
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {mkdtempSync, rmSync, writeFileSync} from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {fragment, inEachEngine, onlyLocal, openSheet, pageUrl,
        setting} from './page.mjs';

const blatt = setting('GERADEN_BLATT');

// Runs in the page: every file it saves is kept in `savedFiles` instead of
// going to the browser's downloads.
function keepSavedFiles() {
  window.savedFiles = [];
  const blobs = new Map();
  const create = URL.createObjectURL;
  URL.createObjectURL = function (blob) {
    const url = create.call(URL, blob);
    blobs.set(url, blob);
    return url;
  };
  HTMLAnchorElement.prototype.click = function () {
    const name = this.download;
    blobs.get(this.href).text().then(function (text) {
      window.savedFiles.push({name, text});
    });
  };
}

// A sheet with every option: two groups of a mixed sheet with chosen
// positions, squares to write in, and a title that LaTeX and XML must
// escape.
const sheet = {sheet: 31, from: -8, to: 8, perGroup: 3, groups: 2,
               solutions: 1, kind: 'gemischt', positions: 'psw',
               room: 'kaestchen', roomHeight: 4,
               title: '„Lage“ & <Übung> 100 % $x^2$ #1 \\ende',
               line: 'Kurs Q1 – Mathe'};

inEachEngine({
  'the downloads are the core\'s LaTeX and Moodle XML of the sheet':
  async (browser) => {
    const page = await openSheet(browser, sheet);
    await page.evaluate(keepSavedFiles);
    const link = fragment(sheet);
    for (const [button, format, name] of [
      ['#sheet-latex', 'latex', 'arbeitsblatt-31.tex'],
      ['#sheet-moodle', 'moodle', 'arbeitsblatt-31.xml']]) {
      await page.click(button);
      await page.waitFor(name, (n) => window.savedFiles.some(
        (file) => file.name === n), [name]);
      const saved = (await page.evaluate(() => window.savedFiles))
        .find((file) => file.name === name);
      const core = execFileSync(blatt, [link, `--format=${format}`],
                                {encoding: 'utf8'});
      assert.equal(saved.text, core, `${name} is not the core's`);
    }
    assert.deepEqual(page.errors, [], 'errors in the page');
    assert.ok(onlyLocal(page.requests, pageUrl + link),
              `requests left the file: ${page.requests.join(' ')}`);
    await page.close();
  },
});

// A download asked for while the core still counts the identical lines of
// a mixed sheet for their numbers: the file waits for the sheet, says so,
// and once the count is stopped comes at once, without numbers, as the
// sheet on screen has them; nothing is counted a second time for it. The
// range takes minutes to count.
inEachEngine({
  'a download during the count waits for the sheet, and counts nothing again':
  async (browser) => {
    const slow = {sheet: 4711, from: 100, to: 10503, perGroup: 4, groups: 1,
                  solutions: 1, kind: 'gemischt'};
    const page = await browser.open(pageUrl + fragment(slow));
    await page.waitFor('the sheet and the count for its numbers', () =>
      document.querySelector('#sheet-pages .exercise') &&
      document.getElementById('sheet-status').textContent
        .includes('für ihre Nummern gezählt'));
    await page.evaluate(keepSavedFiles);
    await page.click('#sheet-latex');
    await page.waitFor('the file announced', () =>
      document.getElementById('sheet-status').textContent
        .includes('Die Datei folgt, sobald das Blatt fertig ist.'));
    assert.deepEqual(await page.evaluate(() => window.savedFiles), [],
                     'no file before the sheet is done');
    await page.click('#sheet-stop');
    await page.waitFor('the file, without a second count', () =>
      window.savedFiles.length === 1, [], 10000);
    const [saved] = await page.evaluate(() => window.savedFiles);
    assert.equal(saved.name, 'arbeitsblatt-4711.tex');
    assert.ok(saved.text.includes('\\end{document}'), 'a whole document');
    assert.ok(!saved.text.includes('Nr.'),
              'the identical lines without numbers, as on screen');
    assert.deepEqual(page.errors, [], 'errors in the page');
    await page.close();
  },
});

// A title of 200 000 characters, more than the core's stack holds, reaches
// the core whole on its heap, and its LaTeX is saved. (Firefox takes no
// address of 1.5 MB, as a link could hold in Chromium.)
inEachEngine({
  'a title longer than the core\'s stack is drawn and saved': async (browser) => {
    const s = {sheet: 9, from: -6, to: 6, perGroup: 1, groups: 1,
               solutions: 0, kind: 'identisch'};
    const page = await openSheet(browser, s);
    await page.evaluate(keepSavedFiles);
    await page.evaluate((link) => {
      location.hash = link + '&titel=' + 'Ab'.repeat(100000);
    }, fragment(s).replace(/&v=\d+$/, ''));
    await page.waitFor('the long title', () =>
      document.getElementById('sheet-title').value.length === 200000 &&
      document.querySelector('#sheet-pages h2').textContent.length ===
        200000, [], 60000);
    await page.click('#sheet-latex');
    await page.waitFor('the file', () => window.savedFiles.length === 1, [],
                       60000);
    const size = await page.evaluate(() => window.savedFiles[0].text.length);
    assert.ok(size > 200000, `the file holds the title: ${size}`);
    assert.deepEqual(page.errors, [], 'errors in the page');
    await page.close();
  },
});

// The words of each exercise and each worked solution, in order: in the
// page, in the PDF that pdflatex makes of the LaTeX, and in geraden-blatt's
// text, for sheets of lines, of two planes and of a plane's equation, with
// one and two groups, with and without solutions, room to write and a
// title. The formulas are set differently in each, so only the words are
// held against each other: runs of two letters or more, the equations'
// names I, II, III left out; the pictures too, whose words are the axes'
// names and the scale.
const sentenceSheets = [
  {sheet: 4711, from: -6, to: 6, perGroup: 3, groups: 2, solutions: 1,
   kind: 'identisch'},
  {sheet: 815, from: -6, to: 6, perGroup: 4, groups: 1, solutions: 1,
   kind: 'gemischt', positions: 'sw'},
  {sheet: 12, from: -7, to: 7, perGroup: 3, groups: 2, solutions: 0,
   kind: 'gemischt', room: 'linien', roomHeight: 3, title: 'Übung Q1'},
  {sheet: 77, from: -8, to: 8, perGroup: 4, groups: 1, solutions: 1,
   kind: 'gemischt', positions: 'ip', repeated: 1, room: 'kaestchen',
   roomHeight: 4, line: 'Kurs Q1'},
  {sheet: 4711, from: -6, to: 6, perGroup: 3, groups: 2, solutions: 1,
   kind: 'ebenen'},
  {sheet: 4711, from: -6, to: 6, perGroup: 3, groups: 2, solutions: 1,
   kind: 'ebene'},
  {sheet: 31, from: -9, to: 9, perGroup: 3, groups: 1, solutions: 1,
   kind: 'ebene', given: 'punkte', repeated: 1},
].map((s) => ({...s, picture: 'keins'}));

function wordsOf(text) {
  return (text.normalize('NFC').replace(/-\n/g, '')
    .match(/[A-Za-zÄÖÜäöüß]{2,}/g) || [])
    .filter((word) => !/^I{1,3}$/.test(word)).join(' ');
}

// The text of each exercise and solution, from its heading "Aufgabe n" to
// the end of its block: in the text, the next empty line; in the PDF, the
// page's end or its footer. The PDF's fonts set an umlaut as its letter
// and an accent, so its text is composed first.
function blocksOfText(text, ends) {
  return text.split(/^\f?Aufgabe \d+ *$/m).slice(1).map((body) => {
    const found = ends.map((end) => body.indexOf(end))
      .filter((at) => at >= 0);
    return body.slice(0, Math.min(body.length, ...found));
  });
}

// Made once for all engines: the words of geraden-blatt's text and of its
// LaTeX as pdflatex sets it.
const documentWords = new Map();
function wordsOfDocuments(link) {
  if (!documentWords.has(link)) {
    const text = execFileSync(blatt, [link, '--format=text'],
                              {encoding: 'utf8'});
    const folder = mkdtempSync(path.join(os.tmpdir(), 'blatt-'));
    writeFileSync(path.join(folder, 'blatt.tex'),
                  execFileSync(blatt, [link, '--format=latex']));
    execFileSync('pdflatex', ['-halt-on-error', '-interaction=nonstopmode',
                              'blatt.tex'], {cwd: folder});
    const pdf = execFileSync('pdftotext', ['-raw', '-enc', 'UTF-8',
                                           'blatt.pdf', '-'],
                             {cwd: folder, encoding: 'utf8'})
      .normalize('NFC');
    rmSync(folder, {recursive: true});
    documentWords.set(link, {
      text: blocksOfText(text, ['\n\n']).map(wordsOf),
      latex: blocksOfText(pdf, ['\f', '\nBlatt ', '\nLösungen'])
        .map(wordsOf),
    });
  }
  return documentWords.get(link);
}

inEachEngine({
  'the page, the LaTeX and the text hold the same words in the same order':
  async (browser) => {
    for (const s of sentenceSheets) {
      const page = await openSheet(browser, s);
      const link = fragment(s);
      const shown = (await page.evaluate(() => [...document.querySelectorAll(
        '#sheet-pages .exercise, #sheet-pages .solution')].map((block) => {
        const copy = block.cloneNode(true);
        copy.querySelector('h3').remove();
        // Each element's text on its own, as the documents set them apart.
        const texts = [];
        const walk = (node) => {
          if (node.nodeType === Node.TEXT_NODE)
            texts.push(node.textContent);
          node.childNodes.forEach(walk);
        };
        walk(copy);
        return texts.join(' ');
      }))).map(wordsOf);
      const documents = wordsOfDocuments(link);
      assert.ok(shown.length > 0, `${link}: no exercise shown`);
      assert.deepEqual(documents.text, shown, `${link}: the text's words`);
      assert.deepEqual(documents.latex, shown, `${link}: the PDF's words`);
      await page.close();
    }
  },
});
