// The sheet view's downloads in every engine: "Herunterladen: LaTeX" and
// "Moodle-XML" save, under the sheet's name, exactly the text that
// geraden-blatt writes for the same link, made in the page from a Blob,
// with no request beyond the file.
//   GERADEN_WEB_DIR=build-web GERADEN_BLATT=build/geraden-blatt \
//     node --test tests/web/sheet_download.test.mjs
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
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
