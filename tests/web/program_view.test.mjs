// The page's program view in every engine: the dialogue from disk by key
// and by button, the first words shown before the program has started,
// typed lines longer than one read, restart, print view,
// the line after the end, a phone's screen, narrow screens, from a server
// on 127.0.0.1, and the page's own policy against requests. (The whole
// default range by ENTER is walked once, in times.test.mjs, which times
// each ENTER.)
//   GERADEN_WEB_DIR=build-web GERADEN_TRANSCRIPT=tests/data/default_run.txt \
//     node --test tests/web/program_view.test.mjs
// GERADEN_ENGINES=firefox,webkit picks engines, GERADEN_ONLY=text the
// cases whose names hold the text.
import assert from 'node:assert/strict';
import {readFileSync, unlinkSync, writeFileSync} from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import {pathToFileURL} from 'node:url';
import {buildDir, inEachEngine, onlyLocal, openProgram, pagePath, pageUrl,
        pausePrompt, programFragment, question, runEmptyRange, screen,
        setting, waitForText} from './page.mjs';

// The Linux program's output of a default run and of a run over 1..12.
const transcriptPath = setting('GERADEN_TRANSCRIPT');
const defaultRun = readFileSync(transcriptPath, 'latin1');
const oneToTwelveRun = readFileSync(
  path.join(path.dirname(transcriptPath), 'one_to_twelve_run.txt'), 'latin1');

const lowerBoundPrompt = 'untere Grenze eingeben\n';

// Typed lines that the program reads in several pieces of 4096 bytes, the
// most one read takes: each row answers the prompts with its lines, and the
// screen must then hold the Linux program's output up to the pause where
// it waits, with every typed line shown after the prompt it answers. The
// bounds come at a line's end, or the line runs on past them, so that a
// piece lost or read twice changes the range or answers a pause; a euro
// sign takes three bytes, and 4096 is no multiple of three. Past 65536
// bytes the rest of a line counts as the next, and answers the first pause.
const longLines = [
  // [what, the Linux program's run, [prompt, typed line]..., pauses shown]
  ['4096 bytes at the question', defaultRun,
   [[question, 'n'.repeat(4096)]], 1],
  ['4097 bytes at the question', defaultRun,
   [[question, 'n'.repeat(4097)]], 1],
  ['100000 bytes at the question', defaultRun,
   [[question, 'n'.repeat(100000)]], 2],
  ['1400 euro signs at the question', defaultRun,
   [[question, '€'.repeat(1400)]], 1],
  ['4096 bytes at a bound', oneToTwelveRun,
   [[question, 'j'], [lowerBoundPrompt, ' '.repeat(4092) + '1 12']], 1],
  ['4097 bytes at a bound', oneToTwelveRun,
   [[question, 'j'], [lowerBoundPrompt, ' '.repeat(4093) + '1 12']], 1],
  ['100000 bytes at a bound', oneToTwelveRun,
   [[question, 'j'], [lowerBoundPrompt, ' '.repeat(99996) + '1 12']], 1],
  ['1400 euro signs after the bounds', oneToTwelveRun,
   [[question, 'j'], [lowerBoundPrompt, '1 12 ' + '€'.repeat(1400)]], 1],
];

// The screen after `answers` ([prompt, line] in turn) up to the pause
// numbered `pauses`, as the Linux program's `transcript` and the echoed
// lines make it.
function screenAfter(transcript, answers, pauses) {
  let end = 0;
  for (let i = 0; i < pauses; i++)
    end = transcript.indexOf(pausePrompt, end) + pausePrompt.length;
  let text = transcript.slice(0, end);
  let from = 0;
  for (const [prompt, line] of answers) {
    from = text.indexOf(prompt, from) + prompt.length;
    text = text.slice(0, from) + line + '\n' + text.slice(from);
    from += line.length + 1;
  }
  return text;
}

// Serves `respond` on a free port of 127.0.0.1 while `use` runs with the
// server's address.
async function withServer(respond, use) {
  const server = http.createServer(respond);
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  try {
    await use(`http://127.0.0.1:${server.address().port}/`);
  } finally {
    server.close();
  }
}

// Runs in the page: whether the input line takes input, how it looks and
// what it says.
function inputLine() {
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
}

// Runs in the page: how many lines the letters of `word` in the output
// take on screen (one when their tops are the same), and the banner.
function linesOfWord(word) {
  const output = document.getElementById('output');
  const at = output.textContent.indexOf(word);
  const walker = document.createTreeWalker(output, NodeFilter.SHOW_TEXT);
  const tops = new Set();
  let offset = 0;
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    for (let i = 0; i < node.length; i++, offset++) {
      if (offset < at || offset >= at + word.length || node.data[i] === ' ')
        continue;
      const range = document.createRange();
      range.setStart(node, i);
      range.setEnd(node, i + 1);
      tops.add(Math.round(range.getBoundingClientRect().top));
    }
  }
  return {lines: tops.size, banner: output.textContent.split('\n')[0]};
}

inEachEngine({
  async 'program: 1..12 from disk, first exercises by key and by button'(
      browser) {
    const page = await openProgram(browser);
    await page.enter('#input', 'j');
    await waitForText(page, 'untere Grenze eingeben\n');
    await page.enter('#input', '1');
    await waitForText(page, 'obere Grenze eingeben\n');
    await page.enter('#input', '12');
    await waitForText(page, pausePrompt);
    let text = await screen(page);
    assert.ok(text.includes(
      question + 'j\nuntere Grenze eingeben\n1\n' +
      'obere Grenze eingeben\n12\nBitte warten ........\n\n' +
      'Die 2 Geraden mit der Parameterform:\n(g):\n' +
      'x1= 1 + r*6\nx2= 3 + r*5\nx3= 9 + r*2\n(h):\n' +
      'x1= 7 + t*12\nx2= 8 + t*10\nx3= 11 + t*4\n'),
              'the first exercise of 1..12 with the echoed answers');
    await page.enter('#input', '');
    await waitForText(page, pausePrompt, 2);
    text = await screen(page);
    assert.ok(text.endsWith('x1= 7 + t*12\nx2= 11 + t*4\nx3= 8 + t*10\n' +
                            'sind identisch \n' + pausePrompt),
              'ENTER brings the second exercise');
    await page.click('#enter');
    await waitForText(page, pausePrompt, 3);
    text = await screen(page);
    assert.ok(text.endsWith('x1= 8 + t*10\nx2= 7 + t*12\nx3= 11 + t*4\n' +
                            'sind identisch \n' + pausePrompt),
              'the ENTER button brings the third exercise');
    assert.ok(onlyLocal(page.requests, pageUrl),
              `requests left the file: ${page.requests.join(' ')}`);
    assert.deepEqual(page.errors, [], 'errors in the page');
    await page.screenshot(path.join(buildDir,
                                    `geraden-aufgaben-${browser.name}.png`));
    await page.close();
  },

  async 'program: typed lines longer than one read'(browser) {
    for (const [what, transcript, answers, pauses] of longLines) {
      const page = await openProgram(browser);
      for (const [prompt, line] of answers) {
        await waitForText(page, prompt);
        await page.enter('#input', line);
      }
      await waitForText(page, pausePrompt, pauses);
      const text = await screen(page);
      assert.ok(text === screenAfter(transcript, answers, pauses),
                `${what}: the screen differs from the Linux program's, ` +
                `it ends with ${JSON.stringify(text.slice(-200))}`);
      const status = await page.evaluate(
        () => document.getElementById('status').textContent);
      assert.equal(status, 'Das Programm läuft.', what);
      assert.deepEqual(page.errors, [], `${what}: errors in the page`);
      await page.close();
    }
  },

  async 'program: restart during a run, print view'(browser) {
    const page = await openProgram(browser);
    await page.enter('#input', 'j');
    await page.enter('#input', '-50 50');
    await waitForText(page, pausePrompt);
    await page.click('#restart');
    await waitForText(page, question);
    assert.ok(!(await screen(page)).includes('Bitte warten'),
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
    assert.deepEqual([look.form, look.header], ['none', 'none'],
                     'the controls are hidden in print');
    assert.deepEqual([look.background, look.color],
                     ['rgb(255, 255, 255)', 'rgb(0, 0, 0)'],
                     'print is black on white');
    await page.close();
  },

  async 'page: its own policy refuses every request made from inside'(
      browser) {
    let reached = 0;
    const respond = (request, response) => {
      reached++;
      response.writeHead(200, {'Access-Control-Allow-Origin': '*'});
      response.end('x');
    };
    await withServer(respond, async (target) => {
      const page = await openProgram(browser);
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
      assert.deepEqual(outcome, {fetched: 'refused', image: 'refused'},
                       'fetch and image are refused');
      assert.equal(reached, 0, 'requests reached the server');
      assert.ok((await screen(page)).includes(question),
                'the program runs under the policy');
      await page.close();
    });
  },

  async 'program: the line disabled after the end, back on restart'(
      browser) {
    const page = await openProgram(browser);
    const running = await page.evaluate(inputLine);
    assert.ok(!running.disabled[0] && !running.disabled[1] &&
              running.focused, 'the line takes input while the program runs');
    await runEmptyRange(page);
    const ended = await page.evaluate(inputLine);
    assert.deepEqual(ended.disabled, [true, true],
                     'field and button are disabled after the end');
    assert.ok(ended.look[0] !== running.look[0] &&
              ended.look[1] !== running.look[1],
              'field and button look different after the end');
    assert.ok(ended.says.includes('„Neu starten“'),
              `the line says what to do next: ${ended.says}`);
    const before = await screen(page);
    await page.click('#enter');
    await page.evaluate(() => new Promise((resolve) =>
      requestAnimationFrame(() => requestAnimationFrame(resolve))));
    assert.ok((await screen(page)) === before,
              'the button takes nothing more');
    await page.click('#restart');
    await waitForText(page, question);
    assert.deepEqual(await page.evaluate(inputLine), running,
                     'restart brings the line back as it was');
    await page.close();
  },

  async 'program: on a phone the open guide leaves the output half'(
      browser) {
    const page = await browser.open(pageUrl + programFragment, 390, 844);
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
    assert.ok(measured.open, 'the guide is open');
    assert.ok(measured.output >= measured.height / 2, `the output is ${
      measured.output} px high in a view of ${measured.height} px`);
    assert.ok(measured.lastBottom <= measured.height + 1,
              'the end of the guide can be brought into view');
    await page.close();
  },

  async 'program: the spaced-out title whole on narrow screens'(browser) {
    for (const [width, height] of [[390, 844], [320, 568]]) {
      const page = await browser.open(pageUrl + programFragment, width,
                                      height);
      await waitForText(page, question);
      const title = await page.evaluate(linesOfWord,
                                        'A U F G A B E N - G E N E R A T O R');
      assert.equal(title.banner,
                   'Dies ist ein A U F G A B E N - G E N E R A ' +
                   'T O R (Aufgaben-Erstellungsprogramm)',
                   'the banner\'s text is the program\'s');
      assert.equal(title.lines, 1, `lines of the title at ${width} px`);
      await page.close();
    }
  },

  async 'program: its first words at once, its own where they differ'(
      browser) {
    // The page's markup holds the program's first words, which the program
    // then writes again: the screen shows them once.
    const first = defaultRun.slice(0, defaultRun.indexOf(question) +
                                      question.length);
    const html = readFileSync(pagePath, 'utf8');
    const shownAtOnce = /<pre id="output"[^>]*>([^<]*)<\/pre>/.exec(html);
    assert.equal(shownAtOnce && shownAtOnce[1], first,
                 'the first words in the markup');
    let page = await openProgram(browser);
    assert.equal(await screen(page), first, 'the first words once');
    await page.close();
    // Words in the markup that the program does not write give way to the
    // program's own.
    const other = path.join(buildDir, 'other-first-words.html');
    writeFileSync(other, html.replace(shownAtOnce[0], shownAtOnce[0]
      .replace(shownAtOnce[1], 'Dies ist ein anderes Programm\n')));
    try {
      page = await openProgram(browser, pathToFileURL(other).href);
      assert.equal(await screen(page), first, 'the program\'s own words');
      await page.close();
    } finally {
      unlinkSync(other);
    }
  },

  async 'program: from a static server on 127.0.0.1'(browser) {
    const html = readFileSync(pagePath);
    const respond = (request, response) => {
      if (request.url === '/geraden-aufgaben.html') {
        response.writeHead(200, {'Content-Type': 'text/html; charset=utf-8'});
        response.end(html);
      } else {
        response.writeHead(404);
        response.end();
      }
    };
    await withServer(respond, async (server) => {
      const url = `${server}geraden-aufgaben.html`;
      const page = await openProgram(browser, url);
      await page.enter('#input', 'j');
      await page.enter('#input', '1 12');
      await waitForText(page, pausePrompt);
      assert.ok((await screen(page)).includes('x1= 1 + r*6\n'),
                'the first exercise of 1..12');
      assert.ok(onlyLocal(page.requests, url),
                `requests beyond the page: ${page.requests.join(' ')}`);
      assert.deepEqual(page.errors, [], 'errors in the page');
      await page.close();
    });
  },
});
