// The page's times in every engine, and their report: the first load of
// the file in a fresh browser against a trivial page, loads of the file
// until the banner is on screen, each ENTER through the whole default
// range, and new sheets until they are on screen, those of two planes
// within the 2 s they have in any range. The walk through the
// default range is also the program view's check of the screen against
// the transcript, made here so that it is walked once. Writes the times
// to browser_test_report.txt beside the page.
//   GERADEN_WEB_DIR=build-web \
//   GERADEN_TRANSCRIPT=tests/data/default_run.txt \
//     node --test tests/web/times.test.mjs
// GERADEN_ENGINES=firefox,webkit picks engines, GERADEN_ONLY=text the
// cases whose names hold the text. Run alone: the times are to be the
// page's, not those of tests running beside it.
import assert from 'node:assert/strict';
import {mkdtempSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {after} from 'node:test';
import {pathToFileURL} from 'node:url';
import {launch} from './driver.mjs';
import {buildDir, defaultSheet, inEachEngine, mixedSheet, openProgram,
        openSheet, pagePath, pageUrl, pausePrompt, programFragment, question,
        screen, setting, waitForText} from './page.mjs';

const transcript = readFileSync(setting('GERADEN_TRANSCRIPT'), 'latin1');

// The report's lines, in the order measured.
const report = [];

// Adds `line` to the report, and shows it with the test `t`.
function record(t, line) {
  report.push(line);
  t.diagnostic(`measured: ${line}`);
}

after(() => {
  const size = readFileSync(pagePath).length;
  report.push(`size of geraden-aufgaben.html: ${(size / 1024).toFixed(0)} KiB`);
  writeFileSync(path.join(buildDir, 'browser_test_report.txt'),
                report.join('\n') + '\n');
});

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

// Runs in the page: the time from navigation until the program's first
// words were put on screen, once they are. It waits without asking the
// page again and again, which would itself hold up the page's start.
function firstOutputTime() {
  const mark = () => performance.getEntriesByName('first-output')[0];
  return new Promise((resolve) => {
    if (mark())
      return resolve(mark().startTime);
    new PerformanceObserver((list, observer) => {
      if (mark()) {
        observer.disconnect();
        resolve(mark().startTime);
      }
    }).observe({type: 'mark', buffered: true});
  });
}

// Runs in the page: notes in window.measured how long each ENTER takes
// until the next pause is on screen.
function timeEachEnter() {
  window.measured = [];
  let pressed = null;
  document.addEventListener('keydown', (event) => {
    if (event.key === 'Enter')
      pressed = performance.now();
  }, true);
  const out = document.getElementById('output');
  new MutationObserver(() => {
    if (pressed !== null &&
        out.textContent.endsWith('Bitte Taste druecken\n\n')) {
      window.measured.push(performance.now() - pressed);
      pressed = null;
    }
  }).observe(out, {childList: true, characterData: true, subtree: true});
}

// Runs in the page: sets the fields `values` (id to value), and gives the
// times from that change until the new sheet is laid out, and until it is
// on screen.
function timeChange(values) {
  // Gives `done` the times since `started` until `element` is laid out
  // in the next frame, and until that frame is painted: a frame's
  // callbacks run before its layout, and a message sent from one arrives
  // after its paint.
  function afterNextPaint(element, started, done) {
    requestAnimationFrame(() => {
      element.getBoundingClientRect();
      const laidOut = performance.now() - started;
      const channel = new MessageChannel();
      channel.port1.onmessage = () => done({
        laidOut, onScreen: performance.now() - started});
      channel.port2.postMessage(null);
    });
  }

  return new Promise((resolve) => {
    const started = performance.now();
    const pages = document.getElementById('sheet-pages');
    const before = pages.querySelector('.exercise');
    const observer = new MutationObserver(() => {
      const now = pages.querySelector('.exercise');
      if (now && now !== before) {
        observer.disconnect();
        afterNextPaint(pages, started, resolve);
      }
    });
    observer.observe(pages, {childList: true});
    let last = null;
    for (const [id, value] of Object.entries(values)) {
      last = document.getElementById(id);
      last.value = String(value);
    }
    last.dispatchEvent(new Event('input', {bubbles: true}));
  });
}

// Runs in the page: the time from a change of the range to -10..10 until
// the range is counted and its sheet drawn.
function timeWideRange() {
  return new Promise((resolve) => {
    const started = performance.now();
    const pages = document.getElementById('sheet-pages');
    const observer = new MutationObserver(() => {
      if (document.getElementById('sheet-status').textContent
        .includes('2\u202f767\u202f104') && pages.querySelector('.exercise')) {
        observer.disconnect();
        requestAnimationFrame(() => resolve(performance.now() - started));
      }
    });
    observer.observe(pages, {childList: true});
    document.getElementById('sheet-from').value = '-10';
    const to = document.getElementById('sheet-to');
    to.value = '10';
    to.dispatchEvent(new Event('input', {bubbles: true}));
  });
}

// The report's words for times given by timeChange.
function sheetTimes(times) {
  const onScreen = times.map((t) => t.onScreen);
  return `on screen: median ${median(onScreen).toFixed(0)} ms, slowest ${
    Math.max(...onScreen).toFixed(0)} ms (laid out: median ${
    median(times.map((t) => t.laidOut)).toFixed(0)} ms)`;
}

// The floor of a first load: a page whose one inline script writes the
// banner's text into its output, and marks it as the page does.
function trivialPage(banner) {
  return '<!DOCTYPE html>\n<html lang="de">\n<head>\n<meta charset="utf-8">\n' +
    '<title>Geraden-Aufgaben</title>\n</head>\n<body>\n<pre id="output"></pre>\n' +
    '<script>\ndocument.getElementById("output").textContent = ' +
    JSON.stringify(banner) + ';\nperformance.mark("first-output");\n' +
    '</script>\n</body>\n</html>\n';
}

// The time from navigation to the banner on screen of the first load of
// `url` in a browser of `engine` started for it, after an empty page, as
// a reader meets the page with the browser running.
async function firstLoad(engine, url) {
  const browser = await launch(engine);
  try {
    const page = await browser.open('about:blank');
    await page.goto(url);
    const time = await page.evaluate(firstOutputTime);
    const shown = await screen(page);
    assert.ok(shown.startsWith('Dies ist ein A U F G A B E N'),
              `the banner of ${url}`);
    return time;
  } finally {
    await browser.close();
  }
}

inEachEngine({
  async 'program: first load in a fresh browser, against a trivial page'(
      browser, t) {
    // Five fresh browsers for each page, taken in turns, so that whatever
    // else the machine does falls on both alike.
    const folder = mkdtempSync(path.join(os.tmpdir(), 'trivial-'));
    const trivial = path.join(folder, 'banner.html');
    writeFileSync(trivial, trivialPage(transcript.slice(
      0, transcript.indexOf(question) + question.length)));
    const times = {page: [], trivial: []};
    try {
      for (let round = 0; round < 5; round++) {
        times.page.push(await firstLoad(browser.name,
                                        pageUrl + programFragment));
        times.trivial.push(await firstLoad(browser.name,
                                           pathToFileURL(trivial).href));
      }
    } finally {
      rmSync(folder, {recursive: true, force: true});
    }
    const ms = (values) => values.map((v) => v.toFixed(0)).join(' ');
    const page = median(times.page);
    const floor = median(times.trivial);
    record(t, `${browser.name}: first load in a fresh browser, to the ` +
              `banner on screen: median ${page.toFixed(0)} ms (${
              ms(times.page)}); a trivial page that writes the banner: ` +
              `median ${floor.toFixed(0)} ms (${ms(times.trivial)}); ` +
              `${(page / floor).toFixed(1)} times`);
  },

  async 'program: on screen at once, median of 9 loads from disk'(
      browser, t) {
    // One tab, where the file is opened again and again, each time after
    // an empty page: a new tab each time would add the engine's own start
    // of a tab, and a page loaded over itself the end of the one before. The
    // first six loads after the engine started also time the engine
    // warming up (Chromium's take that long to settle); they are reported
    // apart.
    const page = await browser.open('about:blank');
    const times = [];
    for (let load = 1; load <= 15; load++) {
      await page.goto('about:blank');
      await page.goto(`${pageUrl}?load=${load}${programFragment}`);
      times.push(await page.evaluate(firstOutputTime));
    }
    assert.ok((await screen(page)).startsWith('Dies ist ein A U F G A B E N'),
              'the first words are the banner');
    const ms = (values) => values.map((v) => v.toFixed(0)).join(' ');
    record(t, `${browser.name}: load to the banner on screen, from disk: ` +
              `median ${median(times.slice(6)).toFixed(0)} ms of loads ` +
              `7 to 15 (${ms(times.slice(6))}); loads 1 to 6 after the ` +
              `engine started: ${ms(times.slice(0, 6))} ms`);
    await page.close();
  },

  async 'program: the whole default range by ENTER, then the end'(
      browser, t) {
    const page = await openProgram(browser);
    await page.evaluate(timeEachEnter);
    await page.enter('#input', '');
    for (let shown = 1; shown <= 912; shown++) {
      await waitForText(page, pausePrompt, shown);
      await page.press('Enter');
    }
    await waitForText(page, 'Bitte Programm beenden mit ENTER\n');
    await page.press('Enter');
    await page.waitFor('the end', () => document.getElementById('status')
      .textContent.includes('beendet'));
    // What a terminal would show: the program's output with every typed
    // line, all of them empty here, echoed after the prompt it answers.
    const expected = transcript.replace(question, question + '\n')
      .split(pausePrompt).join(pausePrompt + '\n') + '\n';
    const text = await screen(page);
    // Compared whole, but not shown whole: it is 912 exercises long.
    assert.ok(text === expected, `the screen differs from the transcript ` +
              `(${text.length} and ${expected.length} characters)`);
    const times = await page.evaluate(() => window.measured);
    record(t, `${browser.name}: ENTER to next exercise on -6..6 ` +
              `(${times.length} times): median ${
                median(times).toFixed(1)} ms, slowest ${
                Math.max(...times).toFixed(1)} ms`);
    await page.click('#restart');
    await waitForText(page, question);
    const restarted = await screen(page);
    assert.ok(restarted.startsWith('Dies ist ein A U F G A B E N') &&
              !restarted.includes('Es gibt'),
              'restart shows the banner afresh');
    await page.close();
  },

  async 'sheet: speed of a new sheet and of -10..10'(browser, t) {
    const page = await openSheet(browser, defaultSheet);
    // From a change of the sheet number to the new sheet on screen.
    const times = [];
    for (let n = 1; n <= 9; n++)
      times.push(await page.evaluate(timeChange, {'sheet-number': 100 + n}));
    record(t, `${browser.name}: new sheet of -6..6 ${sheetTimes(times)}`);
    const wide = await page.evaluate(timeWideRange);
    record(t, `${browser.name}: -10..10 counted and drawn: ${
      wide.toFixed(0)} ms`);
    await page.close();
  },

  async 'mixed sheet: speed of a new sheet of -6..6 and of -10..10'(
      browser, t) {
    const page = await openSheet(browser, mixedSheet);
    const times = [];
    for (let n = 1; n <= 7; n++)
      times.push(await page.evaluate(timeChange, {'sheet-number': 200 + n}));
    record(t, `${browser.name}: new mixed sheet of 12 for -6..6 ${
      sheetTimes(times)}`);
    const wide = [];
    for (let n = 1; n <= 3; n++) {
      wide.push(await page.evaluate(timeChange, {
        'sheet-from': -10, 'sheet-to': 10, 'sheet-number': 300 + n}));
    }
    const onScreen = wide.map((w) => w.onScreen.toFixed(0));
    record(t, `${browser.name}: new mixed sheet of 12 for -10..10 on ` +
              `screen: ${onScreen.join(', ')} ms (the first counts the ` +
              'range)');
    await page.close();
  },

  async 'mixed sheet: two groups of 30 in narrow, wide and widest ranges'(
      browser, t) {
    // The largest mixed sheet the form allows, from a change of the range
    // until it is on screen, counting the range's identical exercises
    // first where it has few enough to number.
    const page = await openSheet(browser, {...mixedSheet, groups: 2});
    await page.evaluate(timeChange, {'sheet-count': 30});
    const ranges = [[-6, 6], [-20, 20], [5, 60], [-1000, 1000],
                    [-1000000, 1000000]];
    const times = [];
    for (const [from, to] of ranges) {
      const time = await page.evaluate(timeChange, {
        'sheet-from': from, 'sheet-to': to, 'sheet-number': 400});
      times.push(`${from}..${to} ${time.onScreen.toFixed(0)} ms`);
    }
    record(t, `${browser.name}: new mixed sheet of 2 x 30 on screen: ` +
              times.join(', '));
    await page.close();
  },

  async 'two planes: two groups of 30 in every kind of range, within 2 s'(
      browser, t) {
    // The ranges where exercises are listed, built or rare: small ones,
    // the usual one, the widest, and those of nearly one sign.
    const page = await openSheet(browser, {...defaultSheet, kind: 'ebenen'});
    await page.evaluate(timeChange, {'sheet-count': 30});
    const ranges = [[-6, 6], [-2, 2], [-3, 3], [-1, 12], [-20, 20],
                    [-1000000, 1000000], [-1000000, 1], [-1, 1000000]];
    const times = [];
    for (const [from, to] of ranges) {
      const time = await page.evaluate(timeChange, {
        'sheet-from': from, 'sheet-to': to, 'sheet-number': 500});
      times.push(`${from}..${to} ${time.onScreen.toFixed(0)} ms`);
      assert.ok(time.onScreen < 2000, `${from}..${to}: ${time.onScreen} ms`);
    }
    record(t, `${browser.name}: new sheet of two planes of 2 x 30 on ` +
              `screen: ${times.join(', ')}`);
    await page.close();
  },

  async 'a line and a plane: two groups of 30 in every kind of range'(
      browser, t) {
    const page = await openSheet(browser, {...defaultSheet,
                                           kind: 'gerade-ebene'});
    await page.evaluate(timeChange, {'sheet-count': 30});
    const ranges = [[-6, 6], [-3, 3], [-1, 12], [-20, 20],
                    [-1000000, 1000000], [-1000000, 1], [-1, 1000000]];
    const times = [];
    for (const [from, to] of ranges) {
      const time = await page.evaluate(timeChange, {
        'sheet-from': from, 'sheet-to': to, 'sheet-number': 600});
      times.push(`${from}..${to} ${time.onScreen.toFixed(0)} ms`);
      assert.ok(time.onScreen < 2000, `${from}..${to}: ${time.onScreen} ms`);
    }
    record(t, `${browser.name}: new sheet of a line and a plane of 2 x 30 ` +
              `on screen: ${times.join(', ')}`);
    await page.close();
  },

  async 'plane sheet: two groups of 30 in narrow, wide and widest ranges'(
      browser, t) {
    // The largest sheets of a plane's equation, in parameter form and by
    // three points, from a change of the range until they are on screen:
    // within 2 s in every range.
    for (const given of ['parameterform', 'punkte']) {
      const page = await openSheet(browser, {...defaultSheet, kind: 'ebene'});
      await page.evaluate(timeChange, {'sheet-given': given,
                                       'sheet-count': 30});
      const ranges = [[-6, 6], [-2, 2], [-3, 100], [-1000, 1000],
                      [-1000000, 1000000]];
      const times = [];
      for (const [from, to] of ranges) {
        const time = await page.evaluate(timeChange, {
          'sheet-from': from, 'sheet-to': to, 'sheet-number': 400});
        times.push(`${from}..${to} ${time.onScreen.toFixed(0)} ms`);
      }
      record(t, `${browser.name}: new sheet of a plane's equation ` +
                `(${given}) of 2 x 30 on screen: ${times.join(', ')}`);
      await page.close();
    }
  },
});
