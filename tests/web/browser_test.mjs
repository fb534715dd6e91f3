// The web version in a real browser: Debian's Chromium, headless, driven by
// playwright-core. Opens the one HTML file from disk and from a static
// server on 127.0.0.1, answers the dialogue, runs the default range to its
// end by ENTER, restarts, checks the print view and that no request leaves
// the file, and reports the load and ENTER times it measured, also into
// browser_test_report.txt beside the page.
//   node browser_test.mjs BUILD-WEB-DIR TRANSCRIPT
import {chromium} from 'playwright-core';
import {readFileSync, writeFileSync} from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import {pathToFileURL} from 'node:url';

const [buildDir, transcriptPath] = process.argv.slice(2);
const pagePath = path.resolve(buildDir, 'geraden-aufgaben.html');
const transcript = readFileSync(transcriptPath, 'latin1');
const pausePrompt = 'Weitere Aufgabe mit Loesung: Bitte Taste druecken\n\n';
const question = 'Wollen Sie die Grenzen aendern (j/n)?\n';

let passed = 0;
let failed = 0;
const report = [];

function check(holds, what) {
  if (!holds)
    throw new Error(what);
}

async function test(name, body) {
  const started = Date.now();
  try {
    await body();
    passed++;
    console.log(`ok   ${name} (${Date.now() - started} ms)`);
  } catch (error) {
    failed++;
    console.log(`FAIL ${name}: ${error.message}`);
  }
}

// Runs in the page before its own script: notes when the banner appears
// and how long each ENTER takes until the next pause prompt is on screen.
function measure() {
  window.measured = {banner: null, enter: []};
  let pressed = null;
  document.addEventListener('keydown', (event) => {
    if (event.key === 'Enter')
      pressed = performance.now();
  }, true);
  document.addEventListener('DOMContentLoaded', () => {
    const out = document.getElementById('ausgabe');
    new MutationObserver(() => {
      const text = out.textContent;
      if (window.measured.banner === null &&
          text.includes('Wollen Sie die Grenzen aendern'))
        window.measured.banner = performance.now();
      if (pressed !== null &&
          text.endsWith('Bitte Taste druecken\n\n')) {
        window.measured.enter.push(performance.now() - pressed);
        pressed = null;
      }
    }).observe(out, {childList: true, characterData: true, subtree: true});
  });
}

const output = (page) => page.locator('#ausgabe').textContent();

async function waitForText(page, text, count = 1) {
  await page.waitForFunction(([t, n]) => {
    const all = document.getElementById('ausgabe').textContent;
    return all.split(t).length - 1 >= n;
  }, [text, count], {timeout: 30000});
}

async function type(page, line) {
  await page.fill('#eingabe', line);
  await page.press('#eingabe', 'Enter');
}

// Opens `url` in a fresh page that records every request it makes.
async function open(browser, url) {
  const page = await browser.newPage();
  await page.addInitScript(measure);
  const requests = [];
  page.on('request', (request) => requests.push(request.url()));
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto(url);
  await waitForText(page, question);
  return {page, requests, errors};
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

const asRoot = process.getuid && process.getuid() === 0;
const browser = await chromium.launch({
  executablePath: '/usr/bin/chromium',
  headless: true,
  args: [
    ...(asRoot ? ['--no-sandbox'] : []), '--disable-gpu', '--disable-quic',
    '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync',
  ],
});

const fileUrl = pathToFileURL(pagePath).href;

await test('from disk: 1..12, first and second exercise, ENTER button', async () => {
  const {page, requests, errors} = await open(browser, fileUrl);
  report.push(`load to banner from file://: ${
    (await page.evaluate(() => window.measured.banner)).toFixed(0)} ms`);
  await type(page, 'j');
  await waitForText(page, 'untere Grenze eingeben\n');
  await type(page, '1');
  await waitForText(page, 'obere Grenze eingeben\n');
  await type(page, '12');
  await waitForText(page, pausePrompt);
  let text = await output(page);
  check(text.includes(question + 'j\nuntere Grenze eingeben\n1\n' +
                      'obere Grenze eingeben\n12\nBitte warten ........\n\n' +
                      'Die 2 Geraden mit der Parameterform:\n(g):\n' +
                      'x1= 1 + r*6\nx2= 3 + r*5\nx3= 9 + r*2\n(h):\n' +
                      'x1= 7 + t*12\nx2= 8 + t*10\nx3= 11 + t*4\n'),
        'the first exercise of 1..12 with the echoed answers');
  await type(page, '');
  await waitForText(page, pausePrompt, 2);
  text = await output(page);
  check(text.endsWith('x1= 7 + t*12\nx2= 11 + t*4\nx3= 8 + t*10\n' +
                      'sind identisch \n' + pausePrompt),
        'ENTER brings the second exercise');
  await page.click('#enter');
  await waitForText(page, pausePrompt, 3);
  text = await output(page);
  check(text.endsWith('x1= 8 + t*10\nx2= 7 + t*12\nx3= 11 + t*4\n' +
                      'sind identisch \n' + pausePrompt),
        'the ENTER button brings the third exercise');
  check(requests.every((url) => url.startsWith('file:') ||
                                url.startsWith('blob:') ||
                                url.startsWith('data:')),
        `requests left the file: ${requests.join(' ')}`);
  check(errors.length === 0, `errors in the page: ${errors.join('; ')}`);
  await page.screenshot({path: path.join(buildDir, 'geraden-aufgaben.png')});
  await page.close();
});

await test('from disk: the whole default range by ENTER, then the end', async () => {
  const {page} = await open(browser, fileUrl);
  await type(page, '');
  for (let shown = 1; shown <= 912; shown++) {
    await waitForText(page, pausePrompt, shown);
    await page.press('#eingabe', 'Enter');
  }
  await waitForText(page, 'Bitte Programm beenden mit ENTER\n');
  await page.press('#eingabe', 'Enter');
  await page.waitForFunction(() => document.getElementById('zustand')
    .textContent.includes('beendet'), null, {timeout: 10000});
  // What a terminal would show: the program's output with every typed
  // line, all of them empty here, echoed after the prompt it answers.
  const expected = transcript.replace(question, question + '\n')
    .split(pausePrompt).join(pausePrompt + '\n') + '\n';
  const text = await output(page);
  check(text === expected, `the screen differs from the transcript ` +
        `(${text.length} and ${expected.length} characters)`);
  const times = await page.evaluate(() => window.measured.enter);
  report.push(`ENTER to next exercise on -6..6 (${times.length} times): ` +
              `median ${median(times).toFixed(1)} ms, ` +
              `slowest ${Math.max(...times).toFixed(1)} ms`);
  await page.click('#neustart');
  await waitForText(page, question);
  const restarted = await output(page);
  check(restarted.startsWith('Dies ist ein A U F G A B E N') &&
        !restarted.includes('Es gibt'), 'restart shows the banner afresh');
  await page.close();
});

await test('restart during a run, print view', async () => {
  const {page} = await open(browser, fileUrl);
  await type(page, 'j');
  await type(page, '-50 50');
  await waitForText(page, pausePrompt);
  await page.click('#neustart');
  await waitForText(page, question);
  check(!(await output(page)).includes('Bitte warten'),
        'the restarted program starts at the banner');
  await type(page, 'n');
  await waitForText(page, pausePrompt);
  await page.emulateMedia({media: 'print'});
  const look = await page.evaluate(() => ({
    form: getComputedStyle(document.getElementById('zeile')).display,
    header: getComputedStyle(document.querySelector('header')).display,
    background: getComputedStyle(document.body).backgroundColor,
    color: getComputedStyle(document.getElementById('ausgabe')).color,
  }));
  check(look.form === 'none' && look.header === 'none',
        'the controls are hidden in print');
  check(look.background === 'rgb(255, 255, 255)' &&
        look.color === 'rgb(0, 0, 0)', 'print is black on white');
  await page.close();
});

await test('from a static server on 127.0.0.1', async () => {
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
  const url = `http://127.0.0.1:${server.address().port}/geraden-aufgaben.html`;
  try {
    const {page, requests, errors} = await open(browser, url);
    report.push(`load to banner from a local server: ${
      (await page.evaluate(() => window.measured.banner)).toFixed(0)} ms`);
    await type(page, 'j');
    await type(page, '1 12');
    await waitForText(page, pausePrompt);
    check((await output(page)).includes('x1= 1 + r*6\n'),
          'the first exercise of 1..12');
    check(requests.every((u) => u === url || u.startsWith('blob:') ||
                                u.startsWith('data:')),
          `requests beyond the page: ${requests.join(' ')}`);
    check(errors.length === 0, `errors in the page: ${errors.join('; ')}`);
    await page.close();
  } finally {
    server.close();
  }
});

await browser.close();
const size = readFileSync(pagePath).length;
report.push(`size of geraden-aufgaben.html: ${(size / 1024).toFixed(0)} KiB`);
report.push(`${passed} passed, ${failed} failed`);
writeFileSync(path.join(buildDir, 'browser_test_report.txt'),
              report.join('\n') + '\n');
for (const line of report.slice(0, -1))
  console.log(`measured: ${line}`);
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
