// The web page in real browsers, through the thin layer of driver.mjs: the
// program view (the dialogue, the whole default range by ENTER, restart,
// the line after the end, a phone's screen, print view, from disk and from
// a server on 127.0.0.1) and the worksheet
// view (sheets from their fragment held against the native core, the
// printed A4 pages, ranges without a sheet). Reports per engine, writes
// the measured times to browser_test_report.txt beside the page, and ends
// with one "N passed, N failed" line.
//   node browser_test.mjs BUILD-WEB-DIR TRANSCRIPT SHEET-DUMP
// GERADEN_ENGINES=firefox,webkit picks engines, GERADEN_ONLY=text the
// tests whose names hold the text.
import {engineNames, launch} from './driver.mjs';
import {execFileSync} from 'node:child_process';
import {mkdtempSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import {createRequire} from 'node:module';
import {pathToFileURL} from 'node:url';

const [buildDir, transcriptPath, sheetDump] = process.argv.slice(2);
const pagePath = path.resolve(buildDir, 'geraden-aufgaben.html');
const pageUrl = pathToFileURL(pagePath).href;
const transcript = readFileSync(transcriptPath, 'latin1');
const pausePrompt = 'Weitere Aufgabe mit Loesung: Bitte Taste druecken\n\n';
const question = 'Wollen Sie die Grenzen aendern (j/n)?\n';
const axeSource = readFileSync(
  createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
const scratch = mkdtempSync(path.join(os.tmpdir(), 'geraden-browser-'));

let passed = 0;
let failed = 0;
const report = [];

function check(holds, what) {
  if (!holds)
    throw new Error(what);
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

// --- The program view ---

const screen = (page) =>
  page.evaluate(() => document.getElementById('output').textContent);

function waitForText(page, text, count = 1) {
  return page.waitFor(`${count} times ${JSON.stringify(text)}`, (t, n) => {
    const all = document.getElementById('output').textContent;
    return all.split(t).length - 1 >= n;
  }, [text, count]);
}

// Answers the program with the empty range 5..-5 and its closing ENTER,
// and waits until the page says that the program has ended.
async function runEmptyRange(page) {
  await page.enter('#input', 'j');
  await page.enter('#input', '5 -5');
  await waitForText(page, 'Bitte Programm beenden mit ENTER\n');
  await page.enter('#input', '');
  await page.waitFor('the end', () => document.getElementById('status')
    .textContent.includes('beendet'));
}

async function openProgram(browser, url) {
  const page = await browser.open(url);
  await waitForText(page, question);
  return page;
}

function onlyLocal(requests, url) {
  return requests.every((u) => u === url || u.startsWith('file:') ||
                               u.startsWith('blob:') || u.startsWith('data:'));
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

const programTests = {
  async 'program: on screen at once, median of 9 loads from disk'(browser) {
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
      await page.goto(`${pageUrl}?load=${load}`);
      times.push(await page.evaluate(firstOutputTime));
    }
    check((await screen(page)).startsWith('Dies ist ein A U F G A B E N'),
          'the first words are the banner');
    const ms = (values) => values.map((t) => t.toFixed(0)).join(' ');
    report.push(`${browser.name}: load to the banner on screen, from disk: ` +
                `median ${median(times.slice(6)).toFixed(0)} ms of loads ` +
                `7 to 15 (${ms(times.slice(6))}); loads 1 to 6 after the ` +
                `engine started: ${ms(times.slice(0, 6))} ms`);
    await page.close();
  },

  async 'program: 1..12 from disk, first exercises by key and by button'(
      browser) {
    const page = await openProgram(browser, pageUrl);
    await page.enter('#input', 'j');
    await waitForText(page, 'untere Grenze eingeben\n');
    await page.enter('#input', '1');
    await waitForText(page, 'obere Grenze eingeben\n');
    await page.enter('#input', '12');
    await waitForText(page, pausePrompt);
    let text = await screen(page);
    check(text.includes(question + 'j\nuntere Grenze eingeben\n1\n' +
                        'obere Grenze eingeben\n12\nBitte warten ........\n\n' +
                        'Die 2 Geraden mit der Parameterform:\n(g):\n' +
                        'x1= 1 + r*6\nx2= 3 + r*5\nx3= 9 + r*2\n(h):\n' +
                        'x1= 7 + t*12\nx2= 8 + t*10\nx3= 11 + t*4\n'),
          'the first exercise of 1..12 with the echoed answers');
    await page.enter('#input', '');
    await waitForText(page, pausePrompt, 2);
    text = await screen(page);
    check(text.endsWith('x1= 7 + t*12\nx2= 11 + t*4\nx3= 8 + t*10\n' +
                        'sind identisch \n' + pausePrompt),
          'ENTER brings the second exercise');
    await page.click('#enter');
    await waitForText(page, pausePrompt, 3);
    text = await screen(page);
    check(text.endsWith('x1= 8 + t*10\nx2= 7 + t*12\nx3= 11 + t*4\n' +
                        'sind identisch \n' + pausePrompt),
          'the ENTER button brings the third exercise');
    check(onlyLocal(page.requests, pageUrl),
          `requests left the file: ${page.requests.join(' ')}`);
    check(page.errors.length === 0,
          `errors in the page: ${page.errors.join('; ')}`);
    await page.screenshot(path.join(buildDir,
                                    `geraden-aufgaben-${browser.name}.png`));
    await page.close();
  },

  async 'program: the whole default range by ENTER, then the end'(browser) {
    const page = await openProgram(browser, pageUrl);
    // Notes how long each ENTER takes until the next pause is on screen.
    await page.evaluate(() => {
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
    });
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
    check(text === expected, `the screen differs from the transcript ` +
          `(${text.length} and ${expected.length} characters)`);
    const times = await page.evaluate(() => window.measured);
    report.push(`${browser.name}: ENTER to next exercise on -6..6 ` +
                `(${times.length} times): median ${
                  median(times).toFixed(1)} ms, slowest ${
                  Math.max(...times).toFixed(1)} ms`);
    await page.click('#restart');
    await waitForText(page, question);
    const restarted = await screen(page);
    check(restarted.startsWith('Dies ist ein A U F G A B E N') &&
          !restarted.includes('Es gibt'), 'restart shows the banner afresh');
    await page.close();
  },

  async 'program: restart during a run, print view'(browser) {
    const page = await openProgram(browser, pageUrl);
    await page.enter('#input', 'j');
    await page.enter('#input', '-50 50');
    await waitForText(page, pausePrompt);
    await page.click('#restart');
    await waitForText(page, question);
    check(!(await screen(page)).includes('Bitte warten'),
          'the restarted program starts at the banner');
    await page.enter('#input', 'n');
    await waitForText(page, pausePrompt);
    await page.printView();
    const look = await page.evaluate(() => ({
      form: getComputedStyle(document.getElementById('line')).display,
      header: getComputedStyle(document.getElementById('top')).display,
      background: getComputedStyle(document.body).backgroundColor,
      color: getComputedStyle(document.getElementById('output')).color,
    }));
    check(look.form === 'none' && look.header === 'none',
          'the controls are hidden in print');
    check(look.background === 'rgb(255, 255, 255)' &&
          look.color === 'rgb(0, 0, 0)', 'print is black on white');
    await page.close();
  },

  async 'page: its own policy refuses every request made from inside'(
      browser) {
    let reached = 0;
    const server = http.createServer((request, response) => {
      reached++;
      response.writeHead(200, {'Access-Control-Allow-Origin': '*'});
      response.end('x');
    });
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    const target = `http://127.0.0.1:${server.address().port}/`;
    try {
      const page = await openProgram(browser, pageUrl);
      const outcome = await page.evaluate(async (url) => {
        const fetched = await fetch(url).then(() => 'sent', () => 'refused');
        const image = await new Promise((resolve) => {
          const img = new Image();
          img.onload = () => resolve('loaded');
          img.onerror = () => resolve('refused');
          img.src = url + 'image.png';
        });
        const form = document.createElement('form');
        form.method = 'post';
        form.action = url + 'form';
        form.target = '_blank';
        document.body.append(form);
        try {
          form.submit();
        } catch (error) {
          // Firefox refuses by throwing.
        }
        return {fetched, image};
      }, target);
      await new Promise((resolve) => setTimeout(resolve, 500));
      check(outcome.fetched === 'refused' && outcome.image === 'refused',
            `fetch ${outcome.fetched}, image ${outcome.image}`);
      check(reached === 0, `${reached} requests reached the server`);
      check((await screen(page)).includes(question),
            'the program runs under the policy');
      await page.close();
    } finally {
      server.close();
    }
  },

  async 'program: the line disabled after the end, back on restart'(
      browser) {
    const page = await openProgram(browser, pageUrl);
    const line = () => {
      const look = (element) => {
        const style = getComputedStyle(element);
        return [style.color, style.backgroundColor, style.borderStyle,
                style.cursor].join(' ');
      };
      const input = document.getElementById('input');
      const enter = document.getElementById('enter');
      return {
        disabled: [input.matches(':disabled'), enter.matches(':disabled')],
        look: [look(input), look(enter)],
        says: input.placeholder + ' ' + enter.textContent,
        focused: document.activeElement === input,
      };
    };
    const running = await page.evaluate(line);
    check(!running.disabled[0] && !running.disabled[1] && running.focused,
          'the line takes input while the program runs');
    await runEmptyRange(page);
    const ended = await page.evaluate(line);
    check(ended.disabled[0] && ended.disabled[1],
          'field and button are disabled after the end');
    check(ended.look[0] !== running.look[0] &&
          ended.look[1] !== running.look[1],
          'field and button look different after the end');
    check(ended.says.includes('„Neu starten“'),
          `the line says what to do next: ${ended.says}`);
    const before = await screen(page);
    await page.click('#enter');
    await page.evaluate(() => new Promise((resolve) =>
      requestAnimationFrame(() => requestAnimationFrame(resolve))));
    check((await screen(page)) === before, 'the button takes nothing more');
    await page.click('#restart');
    await waitForText(page, question);
    const restarted = await page.evaluate(line);
    check(JSON.stringify(restarted) === JSON.stringify(running),
          `restart brings the line back as it was: ${
            JSON.stringify(restarted)}`);
    await page.close();
  },

  async 'program: on a phone the open guide leaves the output half'(
      browser) {
    const page = await browser.open(pageUrl, 390, 844);
    await waitForText(page, question);
    await page.click('#program summary');
    const measured = await page.evaluate(() => new Promise((resolve) => {
      requestAnimationFrame(() => requestAnimationFrame(() => {
        const guide = document.querySelector('#program details');
        const last = guide.lastElementChild;
        last.scrollIntoView({block: 'end'});
        resolve({
          open: guide.open,
          output: document.getElementById('output')
            .getBoundingClientRect().height,
          lastBottom: last.getBoundingClientRect().bottom,
          height: innerHeight,
        });
      }));
    }));
    check(measured.open, 'the guide is open');
    check(measured.output >= measured.height / 2, `the output is ${
      measured.output} px high in a view of ${measured.height} px`);
    check(measured.lastBottom <= measured.height + 1,
          'the end of the guide can be brought into view');
    await page.close();
  },

  async 'program: the spaced-out title whole on narrow screens'(browser) {
    for (const [width, height] of [[390, 844], [320, 568]]) {
      const page = await browser.open(pageUrl, width, height);
      await waitForText(page, question);
      const title = await page.evaluate((word) => {
        // The rectangles of each letter of `word` on screen: one line
        // holds them all when their tops are the same.
        const output = document.getElementById('output');
        const at = output.textContent.indexOf(word);
        const walker = document.createTreeWalker(output,
                                                 NodeFilter.SHOW_TEXT);
        const tops = new Set();
        let offset = 0;
        for (let node = walker.nextNode(); node; node = walker.nextNode()) {
          for (let i = 0; i < node.length; i++, offset++) {
            if (offset < at || offset >= at + word.length ||
                node.data[i] === ' ')
              continue;
            const range = document.createRange();
            range.setStart(node, i);
            range.setEnd(node, i + 1);
            tops.add(Math.round(range.getBoundingClientRect().top));
          }
        }
        return {lines: tops.size, banner: output.textContent.split('\n')[0]};
      }, 'A U F G A B E N - G E N E R A T O R');
      check(title.banner === 'Dies ist ein A U F G A B E N - G E N E R A ' +
            'T O R (Aufgaben-Erstellungsprogramm)',
            `the banner's text is the program's: ${title.banner}`);
      check(title.lines === 1, `the title takes ${title.lines} lines at ${
        width} px`);
      await page.close();
    }
  },

  async 'program: from a static server on 127.0.0.1'(browser) {
    const html = readFileSync(pagePath);
    const server = http.createServer((request, response) => {
      if (request.url === '/geraden-aufgaben.html') {
        response.writeHead(200, {'Content-Type': 'text/html; charset=utf-8'});
        response.end(html);
      } else {
        response.writeHead(404);
        response.end();
      }
    });
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    const url = `http://127.0.0.1:${
      server.address().port}/geraden-aufgaben.html`;
    try {
      const page = await openProgram(browser, url);
      await page.enter('#input', 'j');
      await page.enter('#input', '1 12');
      await waitForText(page, pausePrompt);
      check((await screen(page)).includes('x1= 1 + r*6\n'),
            'the first exercise of 1..12');
      check(onlyLocal(page.requests, url),
            `requests beyond the page: ${page.requests.join(' ')}`);
      check(page.errors.length === 0,
            `errors in the page: ${page.errors.join('; ')}`);
      await page.close();
    } finally {
      server.close();
    }
  },
};

// --- The worksheet view ---

function fragment(s) {
  return `#blatt=${s.sheet}&von=${s.from}&bis=${s.to}&anzahl=${s.perGroup}` +
    `&gruppen=${s.groups}&loesungen=${s.solutions}` +
    (s.kind === 'gemischt' ? '&art=gemischt' : '');
}

// The native core's total and sheet for the settings `s`.
function coreSheet(s) {
  return JSON.parse(execFileSync(sheetDump, [
    s.from, s.to, s.perGroup, s.groups, s.sheet,
    ...(s.kind === 'gemischt' ? ['gemischt'] : [])].map(String)));
}

// What the page shows of a sheet: its status line, and per group the hooks
// of its exercises and solutions.
function readSheet() {
  const groups = [...document.querySelectorAll('#sheet-pages section')];
  const hooks = (e) => ({...e.dataset});
  return {
    status: document.getElementById('sheet-status').textContent,
    hash: location.hash,
    groups: groups.map((section) => ({
      name: section.dataset.gruppe,
      exercises: [...section.querySelectorAll('.exercise')].map(hooks),
      solutions: [...section.querySelectorAll('.solution')].map(hooks),
    })),
  };
}

// The hooks the page must give the core's exercise `e`.
function expectedHooks(e) {
  const number = e.number ? {nummer: String(e.number)} : {};
  const exercise = {...number, art: e.art, werte: e.values.join(' ')};
  const solution = {...number, art: e.art};
  if (e.k !== undefined) {
    solution.k = String(e.k);
    if (e.art === 'identisch')
      solution.s = String(e.pointR[0]);
  } else {
    solution.r = String(e.r);
    solution.t = String(e.t);
    if (e.point)
      solution.punkt = e.point.join(' ');
  }
  return {exercise, solution};
}

const sheetShown = () =>
  document.querySelectorAll('#sheet-pages .exercise').length > 0;
const statusShows = (text) =>
  document.getElementById('sheet-status').textContent.includes(text);

async function openSheet(browser, s) {
  const page = await browser.open(pageUrl + fragment(s), 1000, 800);
  await page.waitFor('the sheet', sheetShown);
  return page;
}

// Key order does not matter for the hooks of an element.
const sorted = (object) => JSON.stringify(Object.keys(object).sort()
  .map((key) => [key, object[key]]));

function expectCoreSheet(shown, core, s) {
  check(core.sheet.problem === 'none', `the core drew no sheet for ${
    fragment(s)}`);
  check(shown.groups.length === s.groups, 'one section per group');
  core.sheet.groups.forEach((group, g) => {
    const page = shown.groups[g];
    const hooks = group.map(expectedHooks);
    check(page.name === 'AB'[g], `the section of group ${'AB'[g]}`);
    check(page.exercises.map(sorted).join() ===
          hooks.map((h) => sorted(h.exercise)).join(),
          `group ${'AB'[g]} shows the core's exercises`);
    check(page.solutions.map(sorted).join() ===
          (s.solutions ? hooks.map((h) => sorted(h.solution)).join() : ''),
          `group ${'AB'[g]} shows the core's solutions`);
  });
}

// Texts of the pages of a PDF, one string per page.
function pdfPages(file) {
  const info = execFileSync('pdfinfo', [file], {encoding: 'utf8'});
  const pages = Number(/Pages:\s+(\d+)/.exec(info)[1]);
  const size = /Page size:\s+([\d.]+) x ([\d.]+) pts/.exec(info);
  check(Math.abs(size[1] - 595.3) < 2 && Math.abs(size[2] - 841.9) < 2,
        `the PDF is A4 portrait, not ${size[1]} x ${size[2]} pts`);
  const texts = [];
  for (let p = 1; p <= pages; p++) {
    texts.push(execFileSync('pdftotext', ['-f', p, '-l', p, '-layout', file,
                                          '-'].map(String),
                            {encoding: 'utf8'}));
  }
  return texts;
}

const defaultSheet = {sheet: 4711, from: -6, to: 6, perGroup: 6, groups: 2,
                      solutions: 1, kind: 'identisch'};
const mixedSheet = {...defaultSheet, perGroup: 12, kind: 'gemischt'};

// The kinds of the pages of a sheet as it prints: E or L (exercises or
// Lösungen) and the group, one word per page. From the PDF where the
// engine prints one; otherwise from the page in its print view, where
// every sheet page but the last must end with a page break.
async function printedPages(browser, page, file) {
  const kind = (title) => (title.startsWith('Lösungen') ? 'L' : 'E') +
    ((/Gruppe ([AB])/.exec(title) || [null, '?'])[1]);
  if (browser.prints) {
    await page.pdf(file);
    const texts = pdfPages(file);
    return {kinds: texts.map((t) => kind(t.trim().split('\n')[0])).join(' '),
            texts};
  }
  await page.printView();
  const pages = await page.evaluate(() => [...document.querySelectorAll(
    '#sheet-pages .page')].map((p) => ({
    title: p.querySelector('header').textContent.replace(/\s+/g, ' ').trim(),
    text: p.textContent,
    breaks: getComputedStyle(p).breakAfter === 'page' ||
      getComputedStyle(p).pageBreakAfter === 'always',
  })));
  check(pages.slice(0, -1).every((p) => p.breaks),
        'a page break after every sheet page');
  return {kinds: pages.map((p) => kind(p.title)).join(' '),
          texts: pages.map((p) => p.text)};
}

// Fails when an exercise or solution of a sheet runs into the footer of
// its page, on screen or in print.
async function expectNoClash(page) {
  for (const printed of [false, true]) {
    if (printed)
      await page.printView();
    const clash = await page.evaluate(() => {
      for (const sheetPage of document.querySelectorAll('.page')) {
        const limit = sheetPage.querySelector('footer')
          .getBoundingClientRect().top;
        for (const block of sheetPage.querySelectorAll(
          '.exercise, .solution')) {
          if (block.getBoundingClientRect().bottom > limit)
            return block.querySelector('h3').textContent;
        }
      }
      return null;
    });
    check(clash === null, `${clash} runs into the footer` +
          (printed ? ' in print' : ''));
  }
  await page.close();
}

// The report's words for times given by timeChange.
function sheetTimes(times) {
  const onScreen = times.map((t) => t.onScreen);
  return `on screen: median ${median(onScreen).toFixed(0)} ms, slowest ${
    Math.max(...onScreen).toFixed(0)} ms (laid out: median ${
    median(times.map((t) => t.laidOut)).toFixed(0)} ms)`;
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

// The rules of WCAG 2.0 and 2.1, levels A and AA, that axe-core finds
// broken in the page as it is now, as "rule: where" lines.
async function accessibilityFaults(page) {
  await page.inject(axeSource);
  return page.evaluate(async () => {
    const result = await window.axe.run(document, {runOnly: {type: 'tag',
      values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa']}});
    return result.violations.map((v) => `${v.id}: ${
      v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
  });
}

const accessibilityTests = {
  async 'accessible: no WCAG 2.1 A or AA fault in any view or state'(
      browser) {
    const faults = [];
    const audit = async (state, page) => {
      for (const fault of await accessibilityFaults(page))
        faults.push(`${state}: ${fault}`);
    };
    const running = await openProgram(browser, pageUrl);
    await audit('terminal running', running);
    await runEmptyRange(running);
    await audit('terminal ended', running);
    await running.close();
    const sheet = await openSheet(browser, mixedSheet);
    await audit('mixed sheet with solutions', sheet);
    await sheet.close();
    const empty = await browser.open(pageUrl + fragment(
      {...defaultSheet, from: -6, to: 5}));
    await empty.waitFor('the sentence', statusShows, ['keine Aufgabe']);
    await audit('range without exercises', empty);
    await empty.close();
    check(faults.length === 0, faults.join('; '));
  },

  async 'accessible: formulas have a spoken form, the log only grows'(
      browser) {
    // Each formula says in words what it shows, for readers without
    // MathML: the first line of the first exercise, and every formula
    // of the sheet at all.
    const sheet = await openSheet(browser, mixedSheet);
    const spoken = await sheet.evaluate(() => {
      const first = document.querySelector('.exercise');
      return {
        values: first.dataset.werte.split(' ').map(Number),
        line: first.querySelector('math').getAttribute('alttext'),
        silent: [...document.querySelectorAll('#sheet-pages math')]
          .filter((m) => !m.getAttribute('alttext')).length,
      };
    });
    await sheet.close();
    const number = (v) => (v < 0 ? '\u2212' : '') + Math.abs(v);
    const vector = (vs) => `Spaltenvektor (${vs.map(number).join('; ')})`;
    const expected = `g: Vektor x = ${vector(spoken.values.slice(0, 3))} ` +
      `+ r mal ${vector(spoken.values.slice(3, 6))}`;
    check(spoken.line === expected, `g is said as: ${spoken.line}`);
    check(spoken.silent === 0, `${spoken.silent} formulas say nothing`);

    // The program's log keeps what it has shown and adds to it, so that a
    // screen reader announces only what is new.
    const program = await openProgram(browser, pageUrl);
    const kept = await program.evaluate(() => {
      const output = document.getElementById('output');
      window.firstOutput = output.firstChild;
      return output.getAttribute('role') === 'log' &&
        output.getAttribute('aria-live') === 'polite';
    });
    await program.enter('#input', 'n');
    await waitForText(program, pausePrompt);
    const same = await program.evaluate(() =>
      document.getElementById('output').firstChild === window.firstOutput);
    await program.close();
    check(kept, 'the output is a polite log');
    check(same, 'the output shown before was rewritten');
  },

  async 'keyboard: the whole page by Tab, Enter and typed answers'(browser) {
    const page = await openProgram(browser, pageUrl);
    // Printing would open the browser's dialog; the test only notes it.
    await page.evaluate(() => {
      window.print = () => { window.printed = true; };
    });
    const focused = () => {
      const active = document.activeElement;
      const style = getComputedStyle(active);
      return {id: active.id || active.tagName,
              shows: style.outlineStyle !== 'none' &&
                     parseFloat(style.outlineWidth) > 0};
    };
    // Presses Tab (or Shift+Tab, `back`) until `id` has the focus; every
    // control on the way must show its focus.
    const tabTo = async (id, back = false) => {
      if ((await page.evaluate(focused)).id === id)
        return;
      for (let presses = 0; presses < 40; presses++) {
        await page.press(back ? 'Shift+Tab' : 'Tab');
        const now = await page.evaluate(focused);
        if (now.id !== 'BODY')
          check(now.shows, `${now.id} does not show its focus`);
        if (now.id === id)
          return;
      }
      throw new Error(`Tab never reached ${id}`);
    };
    const enterLine = async (text) => {
      await page.type(text);
      await page.press('Enter');
    };
    check((await page.evaluate(focused)).id === 'input',
          'the input field has the focus at the start');
    await enterLine('j');
    await enterLine('1');
    await enterLine('12');
    await waitForText(page, pausePrompt);
    await tabTo('show-sheet', true);
    await page.press('Enter');
    await page.waitFor('the sheet', sheetShown);
    await tabTo('sheet-from');
    await page.type('-8');
    await page.waitFor('the range -8..6', statusShows,
                       ['im Bereich \u22128 bis 6']);
    const before = await page.evaluate(() => location.hash);
    await tabTo('sheet-new');
    await page.press('Enter');
    await page.waitFor('a new sheet', (hash) => location.hash !== hash &&
      document.getElementById('sheet-status').textContent
        .startsWith('Blatt'), [before]);
    await tabTo('sheet-print');
    await page.press('Enter');
    check(await page.evaluate(() => window.printed === true),
          'Drucken prints');
    await tabTo('show-program', true);
    await page.press('Enter');
    await tabTo('input');
    await enterLine('');
    await waitForText(page, pausePrompt, 2);
    await page.close();
  },

  async 'zoom 200 %: in 640 by 360 CSS pixels every control is in reach'(
      browser) {
    // A window of 1280 by 720 pixels at 200 % zoom lays the page out in
    // 640 by 360 CSS pixels. Each control, scrolled to, must lie wholly
    // inside the window, on top; neither the page nor the sheet's preview
    // may scroll sideways. (Inside the preview's shrunk pages, WebKit
    // gives the boxes of elements unshrunk, so they are not asked.)
    const outOfReach = (selectors) => {
      for (const scroller of [document.documentElement,
                              document.getElementById('sheet-pages')]) {
        if (scroller.scrollWidth > scroller.clientWidth + 1)
          return `${scroller.tagName} scrolls sideways`;
      }
      for (const selector of selectors) {
        const control = document.querySelector(selector);
        control.scrollIntoView({block: 'nearest', inline: 'nearest'});
        const box = control.getBoundingClientRect();
        const inside = box.width > 0 && box.height > 0 && box.left >= 0 &&
          box.top >= 0 && box.right <= innerWidth + 1 &&
          box.bottom <= innerHeight + 1;
        const onTop = control.contains(document.elementFromPoint(
          box.left + box.width / 2, box.top + box.height / 2));
        if (!inside || !onTop)
          return `${selector} is out of reach`;
      }
      return null;
    };
    const program = await browser.open(pageUrl, 640, 360);
    await waitForText(program, question);
    const programFault = await program.evaluate(outOfReach, [
      '#show-program', '#show-sheet', '#restart', '#output', '#input',
      '#enter', '#program summary']);
    await program.close();
    const sheet = await browser.open(pageUrl + fragment(mixedSheet), 640,
                                     360);
    await sheet.waitFor('the sheet', sheetShown);
    const sheetFault = await sheet.evaluate(outOfReach, [
      '#sheet-from', '#sheet-to', '#sheet-kind', '#sheet-count',
      '#sheet-groups', '#sheet-solutions', '#sheet-number', '#sheet-new',
      '#sheet-print', '#sheet .sheet-help summary']);
    await sheet.close();
    check(programFault === null, `program view: ${programFault}`);
    check(sheetFault === null, `sheet view: ${sheetFault}`);
  },

  async 'reflow: 320 CSS pixels wide, no sideways scrolling of the page'(
      browser) {
    // MiniBrowser's window is never narrower than 447 pixels.
    const width = browser.name === 'webkit' ? 447 : 320;
    const wide = () => {
      const page = document.documentElement;
      return page.scrollWidth > page.clientWidth + 1 ?
        `${page.scrollWidth} > ${page.clientWidth}` : null;
    };
    const program = await browser.open(pageUrl, width, 640);
    await waitForText(program, question);
    const programWide = await program.evaluate(wide);
    await program.close();
    const sheet = await browser.open(pageUrl + fragment(mixedSheet), width,
                                     640);
    await sheet.waitFor('the sheet', sheetShown);
    const sheetWide = await sheet.evaluate(wide);
    await sheet.close();
    check(programWide === null, `the program view scrolls: ${programWide}`);
    check(sheetWide === null, `the sheet view scrolls: ${sheetWide}`);
  },
};

const sheetTests = {
  async 'sheet: from its fragment, as the core draws it, twice the same'(
      browser) {
    const core = coreSheet(defaultSheet);
    const first = await openSheet(browser, defaultSheet);
    const shown = await first.evaluate(readSheet);
    expectCoreSheet(shown, core, defaultSheet);
    check(shown.hash === fragment(defaultSheet), 'the fragment stays');
    check(first.errors.length === 0,
          `errors in the page: ${first.errors.join('; ')}`);
    check(onlyLocal(first.requests, pageUrl + fragment(defaultSheet)),
          `requests left the file: ${first.requests.join(' ')}`);
    const footer = await first.evaluate(() =>
      document.querySelector('#sheet-pages .page footer').textContent);
    check(footer === 'Blatt 4711 · Bereich \u22126 bis 6 · Gruppe A · ' +
          'Aufgaben ' + core.sheet.groups[0].map((e) => e.number).join(', ') +
          ' von 912', `the first page's footer: ${footer}`);
    await first.close();
    const second = await openSheet(browser, defaultSheet);
    check(JSON.stringify(await second.evaluate(readSheet)) ===
          JSON.stringify(shown), 'the same fragment gives the same sheet');
    await second.close();
  },

  async 'sheet: printed on A4, each group and Lösungsblatt on pages of its own'(
      browser) {
    const page = await openSheet(browser, defaultSheet);
    const file = path.join(scratch, `sheet-${browser.name}.pdf`);
    const {kinds, texts} = await printedPages(browser, page, file);
    await page.close();
    // Group A: one page of exercises, two of solutions; then group B.
    check(kinds === 'EA LA LA EB LB LB', `pages of the printed sheet: ${kinds}`);
    texts.forEach((text, p) => {
      check(text.includes('Blatt 4711 · Bereich'),
            `page ${p + 1} names its sheet`);
      check(kinds.split(' ')[p][0] === 'L' ? !text.includes('Zeigen Sie') :
                                  !text.includes('Punktprobe'),
            `page ${p + 1} holds only exercises or only solutions`);
    });
    check(!texts.join('').includes('Neues Blatt'),
          'no controls on the printed pages');
  },

  async 'sheet: no exercise or solution runs into the footer'(browser) {
    const identical = {sheet: 17, from: -8, to: 8, perGroup: 30, groups: 2,
                       solutions: 1, kind: 'identisch'};
    for (const s of [identical, {...identical, kind: 'gemischt'}])
      await expectNoClash(await openSheet(browser, s));
  },

  async 'mixed sheet: each part of an equation stays in its cell'(browser) {
    // Aligned the wrong way, WebKit scatters a cell's parts across the
    // page, and no other check notices.
    const page = await openSheet(browser, mixedSheet);
    const stray = await page.evaluate(() => {
      const cells = document.querySelectorAll(
        '#sheet-pages mtable.equations mtd');
      for (const cell of cells) {
        const box = cell.getBoundingClientRect();
        for (const part of cell.querySelectorAll('mi, mn, mo, mtext')) {
          const at = part.getBoundingClientRect();
          if (at.left < box.left - 1 || at.right > box.right + 1 ||
              at.top < box.top - 1 || at.bottom > box.bottom + 1)
            return `${part.textContent} of ${cell.textContent}`;
        }
      }
      return cells.length === 0 ? 'no equations' : null;
    });
    await page.close();
    check(stray === null, `out of its cell: ${stray}`);
  },

  async 'mixed sheet: from its fragment, as the core draws it, printed'(
      browser) {
    const core = coreSheet(mixedSheet);
    const page = await openSheet(browser, mixedSheet);
    const shown = await page.evaluate(readSheet);
    expectCoreSheet(shown, core, mixedSheet);
    const arts = new Set(core.sheet.groups.flat().map((e) => e.art));
    check(arts.size === 4, `all four positions: ${[...arts].join(' ')}`);
    check(shown.hash === fragment(mixedSheet), 'the fragment stays');
    const file = path.join(scratch, `mixed-${browser.name}.pdf`);
    const {kinds, texts} = await printedPages(browser, page, file);
    check(page.errors.length === 0,
          `errors in the page: ${page.errors.join('; ')}`);
    await page.close();
    check(kinds === 'EA EA EA LA LA LA LA EB EB EB LB LB LB LB',
          `pages of the printed mixed sheet: ${kinds}`);
    check(texts[0].includes('Untersuchen Sie die gegenseitige Lage') &&
          texts[0].includes('gemischt'), 'the task and the footer say mixed');
  },

  async 'mixed sheet: a range without some positions says which'(browser) {
    const page = await openSheet(browser, {...mixedSheet, from: -11, to: 1,
                                           perGroup: 5, groups: 1});
    const text = await page.evaluate(() =>
      document.getElementById('sheet-status').textContent);
    check(text.includes('keine identische und echt parallele Geraden'),
          `the sentence: ${text}`);
    const arts = await page.evaluate(() => [...document.querySelectorAll(
      '#sheet-pages .exercise')].map((e) => e.dataset.art));
    check(arts.length === 5 && arts.every((a) => a === 'schneidend' ||
                                                 a === 'windschief'),
          `the exercises: ${arts.join(' ')}`);
    await page.close();
  },

  async 'sheet: a change of setting updates the fragment and the sheet'(
      browser) {
    const page = await openSheet(browser, defaultSheet);
    await page.evaluate(() => {
      window.changed = performance.now();
      const field = document.getElementById('sheet-number');
      field.value = '815';
      field.dispatchEvent(new Event('input', {bubbles: true}));
    });
    await page.waitFor('sheet 815', () =>
      document.getElementById('sheet-status').textContent
        .startsWith('Blatt 815:'));
    const changed = {...defaultSheet, sheet: 815};
    expectCoreSheet(await page.evaluate(readSheet), coreSheet(changed),
                    changed);
    check((await page.evaluate(() => location.hash)) === fragment(changed),
          'the fragment follows the setting');
    await page.close();
  },

  async 'sheet: too few exercises, then the largest sheet'(browser) {
    const s = {sheet: 3, from: 1, to: 12, perGroup: 6, groups: 2,
               solutions: 0};
    const page = await browser.open(pageUrl + fragment(s));
    await page.waitFor('the offer', () =>
      !document.getElementById('sheet-largest').hidden);
    const offer = await page.evaluate(() => [
      document.getElementById('sheet-status').textContent,
      document.getElementById('sheet-largest').textContent]);
    check(offer[0].includes('nur 6 wesentlich verschiedene'),
          `the reason: ${offer[0]}`);
    check(offer[1] === 'Blatt mit 3 Aufgaben je Gruppe erstellen',
          `the offer: ${offer[1]}`);
    await page.click('#sheet-largest');
    await page.waitFor('the sheet', sheetShown);
    const largest = {...s, perGroup: 3};
    expectCoreSheet(await page.evaluate(readSheet), coreSheet(largest),
                    largest);
    await page.close();
  },

  async 'sheet: ranges without a sheet say why'(browser) {
    const cases = [
      [-6, 5, 'keine Aufgabe. Jede Aufgabe zeigt zwölf verschiedene'],
      [5, -5, 'der Bereich ist also leer'],
      [-20, 1, 'höchstens eine positive Zahl'],
      [32, 1120, 'alle positiv und so groß'],
      [2, 13, 'Die Suche hat alle Möglichkeiten durchgesehen'],
      [-11, 11, 'mehr als 3\u202f000\u202f000 Aufgaben'],
    ];
    for (const [from, to, text] of cases) {
      const page = await browser.open(pageUrl + fragment(
        {...defaultSheet, from, to}));
      await page.waitFor(`the sentence for ${from}..${to}`, statusShows,
                         [text]);
      check((await page.evaluate(() =>
        document.querySelectorAll('#sheet-pages .page').length)) === 0,
            `no sheet for ${from}..${to}`);
      await page.close();
    }
  },

  async 'sheet: a long count shows progress and can be stopped'(browser) {
    const page = await browser.open(pageUrl + fragment(
      {...defaultSheet, from: 100, to: 10503}));
    await page.waitFor('the progress line', statusShows, ['werden gezählt']);
    await page.click('#sheet-stop');
    await page.waitFor('the sentence', statusShows, ['abgebrochen']);
    check((await page.evaluate(() =>
      document.querySelectorAll('#sheet-pages .page').length)) === 0,
          'no sheet from part of a range');
    // The page answers at once: the next setting draws its sheet.
    await page.evaluate(() => {
      document.getElementById('sheet-from').value = '-6';
      document.getElementById('sheet-to').value = '6';
      document.getElementById('sheet-to')
        .dispatchEvent(new Event('input', {bubbles: true}));
    });
    await page.waitFor('the sheet of -6..6', sheetShown);
    await page.close();
  },

  async 'sheet: speed of a new sheet and of -10..10'(browser) {
    const page = await openSheet(browser, defaultSheet);
    // From a change of the sheet number to the new sheet on screen.
    const times = [];
    for (let n = 1; n <= 9; n++)
      times.push(await page.evaluate(timeChange, {'sheet-number': 100 + n}));
    report.push(`${browser.name}: new sheet of -6..6 ${sheetTimes(times)}`);
    const wide = await page.evaluate(() => new Promise((resolve) => {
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
    }));
    report.push(`${browser.name}: -10..10 counted and drawn: ${
      wide.toFixed(0)} ms`);
    await page.close();
  },

  async 'mixed sheet: speed of a new sheet of -6..6 and of -10..10'(browser) {
    const page = await openSheet(browser, mixedSheet);
    const times = [];
    for (let n = 1; n <= 7; n++)
      times.push(await page.evaluate(timeChange, {'sheet-number': 200 + n}));
    report.push(`${browser.name}: new mixed sheet of 12 for -6..6 ${
      sheetTimes(times)}`);
    const wide = [];
    for (let n = 1; n <= 3; n++) {
      wide.push(await page.evaluate(timeChange, {
        'sheet-from': -10, 'sheet-to': 10, 'sheet-number': 300 + n}));
    }
    const onScreen = wide.map((t) => t.onScreen.toFixed(0));
    report.push(`${browser.name}: new mixed sheet of 12 for -10..10 on ` +
                `screen: ${onScreen.join(', ')} ms (the first counts the ` +
                'range)');
    await page.close();
  },

  async 'views: switch by button, the program starts when first shown'(
      browser) {
    const page = await openSheet(browser, defaultSheet);
    check(await page.evaluate(() =>
      document.getElementById('output').textContent === ''),
          'the program waits until its view is shown');
    await page.click('#show-program');
    await waitForText(page, question);
    check((await page.evaluate(() => location.hash)) === '',
          'the program view has no fragment');
    await page.click('#show-sheet');
    await page.waitFor('the sheet', sheetShown);
    check((await page.evaluate(() => location.hash)).startsWith('#blatt='),
          'the sheet view writes its fragment');
    await page.close();
  },
};

const started = Date.now();
for (const engine of engineNames) {
  const browser = await launch(engine);
  for (const [name, body] of Object.entries({...programTests, ...sheetTests,
                                             ...accessibilityTests})) {
    if (!name.includes(process.env.GERADEN_ONLY || ''))
      continue;
    const began = Date.now();
    try {
      await body(browser);
      passed++;
      console.log(`${engine}: ok   ${name} (${Date.now() - began} ms)`);
    } catch (error) {
      failed++;
      console.log(`${engine}: FAIL ${name}: ${error.message}`);
    }
  }
  await browser.close();
}
rmSync(scratch, {recursive: true, force: true});
const size = readFileSync(pagePath).length;
report.push(`size of geraden-aufgaben.html: ${(size / 1024).toFixed(0)} KiB`);
report.push(`${passed} passed, ${failed} failed`);
writeFileSync(path.join(buildDir, 'browser_test_report.txt'),
              report.join('\n') + '\n');
for (const line of report.slice(0, -1))
  console.log(`measured: ${line}`);
console.log(`all engines in ${((Date.now() - started) / 1000).toFixed(0)} s`);
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
