// The page's accessibility in every engine: axe-core's audit against WCAG
// 2.0 and 2.1, levels A and AA, in the start and in each view and state;
// the whole page by keyboard alone; every control in reach at 200 % zoom;
// no sideways scrolling at 320 CSS pixels; and what screen readers are
// given.
//   GERADEN_WEB_DIR=build-web node --test tests/web/accessibility.test.mjs
// GERADEN_ENGINES=firefox,webkit picks engines, GERADEN_ONLY=text the
// cases whose names hold the text.
import assert from 'node:assert/strict';
import {readFileSync} from 'node:fs';
import {createRequire} from 'node:module';
import {defaultSheet, fragment, inEachEngine, mixedSheet, openProgram,
        openSheet, pageUrl, pausePrompt, programFragment, question,
        runEmptyRange, sheetShown, statusShows, waitForText} from './page.mjs';

const axeSource = readFileSync(
  createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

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

// Runs in the page: the focused element and whether it shows its focus.
function focused() {
  const active = document.activeElement;
  const style = getComputedStyle(active);
  return {id: active.id || active.tagName,
          shows: style.outlineStyle !== 'none' &&
                 parseFloat(style.outlineWidth) > 0};
}

// Runs in the page: the start is shown.
const startShown = () => !document.getElementById('start').hidden;

// Runs in the page: the first of the controls `selectors` that, scrolled
// to, does not lie wholly inside the window and on top, or a scroller
// that scrolls sideways; null when there is none.
function outOfReach(selectors) {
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
}

// Runs in the page: how far the page scrolls sideways, or null.
function sidewaysScroll() {
  const page = document.documentElement;
  return page.scrollWidth > page.clientWidth + 1 ?
    `${page.scrollWidth} > ${page.clientWidth}` : null;
}

inEachEngine({
  async 'accessible: no WCAG 2.1 A or AA fault in any view or state'(
      browser) {
    const faults = [];
    const audit = async (state, page) => {
      for (const fault of await accessibilityFaults(page))
        faults.push(`${state}: ${fault}`);
    };
    const start = await browser.open(pageUrl);
    await start.waitFor('the start', startShown);
    await audit('start', start);
    await start.close();
    const phone = await browser.open(pageUrl, 390, 844);
    await phone.waitFor('the start', startShown);
    await audit('start on a phone', phone);
    await phone.close();
    const running = await openProgram(browser);
    await audit('terminal running', running);
    await runEmptyRange(running);
    await audit('terminal ended', running);
    await running.close();
    // Opened by a link of older rules, so that the note on it shows too.
    const sheet = await browser.open(pageUrl + fragment(mixedSheet)
      .replace(/&v=\d+$/, ''));
    await sheet.waitFor('the sheet', sheetShown);
    await audit('mixed sheet with solutions and a note on its link', sheet);
    await sheet.close();
    const empty = await browser.open(pageUrl + fragment(
      {...defaultSheet, from: -6, to: 5}));
    await empty.waitFor('the sentence', statusShows, ['keine Aufgabe']);
    await audit('range without exercises', empty);
    await empty.close();
    assert.deepEqual(faults, [], 'faults found by axe-core');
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
    assert.equal(spoken.line, expected, 'how g is said');
    assert.equal(spoken.silent, 0, 'formulas that say nothing');

    // The program's log keeps what it has shown and adds to it, so that a
    // screen reader announces only what is new.
    const program = await openProgram(browser);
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
    assert.ok(kept, 'the output is a polite log');
    assert.ok(same, 'the output shown before was rewritten');
  },

  async 'keyboard: the whole page by Tab, Enter and typed answers'(browser) {
    const page = await openProgram(browser);
    // Printing would open the browser's dialog; the test only notes it.
    await page.evaluate(() => {
      window.print = () => { window.printed = true; };
    });
    // Presses Tab (or Shift+Tab, `back`) until `id` has the focus; every
    // control on the way must show its focus.
    const tabTo = async (id, back = false) => {
      if ((await page.evaluate(focused)).id === id)
        return;
      for (let presses = 0; presses < 40; presses++) {
        await page.press(back ? 'Shift+Tab' : 'Tab');
        const now = await page.evaluate(focused);
        if (now.id !== 'BODY')
          assert.ok(now.shows, `${now.id} does not show its focus`);
        if (now.id === id)
          return;
      }
      assert.fail(`Tab never reached ${id}`);
    };
    const enterLine = async (text) => {
      await page.type(text);
      await page.press('Enter');
    };
    assert.equal((await page.evaluate(focused)).id, 'input',
                 'the element with the focus at the start');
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
    assert.ok(await page.evaluate(() => window.printed === true),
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
    const start = await browser.open(pageUrl, 640, 360);
    await start.waitFor('the start', startShown);
    const startFault = await start.evaluate(outOfReach, [
      '#show-start', '#show-program', '#show-sheet', '#show-practice',
      '#start-sheet', '#start-practice', '#start-program']);
    await start.close();
    const program = await browser.open(pageUrl + programFragment, 640, 360);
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
      '#sheet-groups', '#sheet-solutions', '#sheet-test', '#sheet-gemischt-i',
      '#sheet-gemischt-p', '#sheet-gemischt-s', '#sheet-gemischt-w',
      '#sheet-numbers', '#sheet-points', '#sheet-title', '#sheet-line', '#sheet-room',
      '#sheet-number', '#sheet-new', '#sheet-print',
      '#sheet .sheet-help summary']);
    await sheet.close();
    assert.equal(startFault, null, 'start');
    assert.equal(programFault, null, 'program view');
    assert.equal(sheetFault, null, 'sheet view');
  },

  async 'reflow: 320 CSS pixels wide, no sideways scrolling of the page'(
      browser) {
    // MiniBrowser's window is never narrower than 447 pixels.
    const width = browser.name === 'webkit' ? 447 : 320;
    const start = await browser.open(pageUrl, width, 640);
    await start.waitFor('the start', startShown);
    const startWide = await start.evaluate(sidewaysScroll);
    await start.close();
    const program = await browser.open(pageUrl + programFragment, width,
                                       640);
    await waitForText(program, question);
    const programWide = await program.evaluate(sidewaysScroll);
    await program.close();
    const sheet = await browser.open(pageUrl + fragment(mixedSheet), width,
                                     640);
    await sheet.waitFor('the sheet', sheetShown);
    const sheetWide = await sheet.evaluate(sidewaysScroll);
    await sheet.close();
    assert.equal(startWide, null, 'how the start scrolls');
    assert.equal(programWide, null, 'how the program view scrolls');
    assert.equal(sheetWide, null, 'how the sheet view scrolls');
  },
});
