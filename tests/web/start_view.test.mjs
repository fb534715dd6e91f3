// The page's start in every engine: the bare address and an empty fragment
// show it and start nothing, each of its offers opens its view and Back
// comes back to it, #programm opens the program at once, the page's title
// leads back to the start, the offers by keyboard, and a phone's width.
//   GERADEN_WEB_DIR=build-web node --test tests/web/start_view.test.mjs
// GERADEN_ENGINES=firefox,webkit picks engines, GERADEN_ONLY=text the
// cases whose names hold the text.
import assert from 'node:assert/strict';
import {inEachEngine, onlyLocal, pageUrl, question, sheetShown,
        waitForText} from './page.mjs';

// Runs in the page: which view is shown (or several, joined by commas),
// what the controls at the top say of it, the address's fragment and the
// program's status line.
function shownView() {
  const views = ['start', 'program', 'sheet', 'practice'];
  const pressed = (id) => document.getElementById(id)
    .getAttribute('aria-pressed') === 'true';
  return {
    view: views.filter((v) => !document.getElementById(v).hidden).join(','),
    pressed: ['show-program', 'show-sheet', 'show-practice'].filter(pressed)
      .join(','),
    current: document.getElementById('show-start').getAttribute(
      'aria-current'),
    hash: location.hash,
    status: document.getElementById('status').textContent,
  };
}

// What the start looks like as shown: none of the views' buttons pressed,
// the title marked as the page shown, and the program not started.
const startShown = {view: 'start', pressed: '', current: 'page', hash: '',
                    status: ''};

// Each offer of the start: its button, the view it opens, and how that
// view's address begins.
const offers = [
  ['#start-sheet', 'sheet', '#blatt='],
  ['#start-practice', 'practice', '#ueben'],
  ['#start-program', 'program', '#programm'],
];

// Waits until the view `name` is the one shown, its address begins with
// `hash` and, for a sheet or an exercise, it is on screen.
async function waitForView(page, name, hash) {
  await page.waitFor(`the view ${name} at ${hash}`, (n, h) =>
    !document.getElementById(n).hidden && document.getElementById('start')
      .hidden && location.hash.startsWith(h), [name, hash]);
  if (name === 'sheet')
    await page.waitFor('the sheet', sheetShown);
  else if (name === 'practice')
    await page.waitFor('an exercise', () => document.querySelector(
      '#practice-exercise:not([hidden]) .exercise') !== null);
  else
    await waitForText(page, question);
}

function waitForStart(page) {
  return page.waitFor('the start', () =>
    !document.getElementById('start').hidden && location.hash === '');
}

inEachEngine({
  async 'start: the bare address and an empty fragment show the start'(
      browser) {
    for (const address of [pageUrl, pageUrl + '#']) {
      const page = await browser.open(address);
      await waitForStart(page);
      assert.deepEqual(await page.evaluate(shownView), startShown, address);
      const offered = await page.evaluate(() => ({
        heading: document.querySelector('#start h2').textContent,
        offers: [...document.querySelectorAll('#start h3')]
          .map((h) => h.textContent),
        buttons: [...document.querySelectorAll('#start button')]
          .map((b) => b.textContent),
      }));
      assert.deepEqual(offered, {
        heading: 'Lage zweier Geraden im Raum',
        offers: ['Arbeitsblatt', 'Üben', 'Programm'],
        buttons: ['Arbeitsblatt erstellen', 'Üben beginnen',
                  'Programm starten'],
      }, address);
      assert.ok(onlyLocal(page.requests, address),
                `requests beyond the page: ${page.requests.join(' ')}`);
      assert.deepEqual(page.errors, [], 'errors in the page');
      await page.close();
    }
  },

  async 'start: each offer opens its view, Back comes back to the start'(
      browser) {
    for (const [offer, name, hash] of offers) {
      const page = await browser.open(pageUrl);
      await waitForStart(page);
      await page.click(offer);
      await waitForView(page, name, hash);
      const opened = await page.evaluate(shownView);
      assert.equal(opened.pressed, `show-${name}`, offer);
      assert.equal(opened.current, 'false', offer);
      await page.evaluate(() => history.back());
      await waitForStart(page);
      const back = await page.evaluate(shownView);
      assert.deepEqual({...back, status: ''}, startShown, `Back from ${offer}`);
      // Forward shows the view again, at the address it had.
      await page.evaluate(() => history.forward());
      await waitForView(page, name, opened.hash);
      assert.equal(await page.evaluate(() => location.hash), opened.hash,
                   `Forward to ${offer}`);
      assert.deepEqual(page.errors, [], 'errors in the page');
      await page.close();
    }
  },

  async 'start: #programm opens the program at once'(browser) {
    const page = await browser.open(pageUrl + '#programm');
    await waitForText(page, question);
    assert.deepEqual(await page.evaluate(shownView), {
      view: 'program', pressed: 'show-program', current: 'false',
      hash: '#programm', status: 'Das Programm läuft.',
    });
    assert.equal(await page.evaluate(() => document.activeElement.id), 'input',
                 'the focus in the program\'s line');
    await page.close();
  },

  async 'start: the title leads back to the start, and Back away again'(
      browser) {
    const page = await browser.open(pageUrl + '#programm');
    await waitForText(page, question);
    await page.click('#show-start');
    await waitForStart(page);
    assert.deepEqual({...await page.evaluate(shownView), status: ''},
                     startShown, 'the start from the title');
    await page.evaluate(() => history.back());
    await waitForView(page, 'program', '#programm');
    // A fragment the page does not know shows the start, as the bare
    // address does.
    await page.evaluate(() => { location.hash = '#foo'; });
    await waitForStart(page);
    await page.close();
  },

  async 'start: the offers by keyboard, each showing its focus'(browser) {
    for (const [offer, name, hash] of offers) {
      const page = await browser.open(pageUrl);
      await waitForStart(page);
      // Tab from the top of the page to the offer; every control on the
      // way shows its focus.
      const id = offer.slice(1);
      let now = null;
      for (let presses = 0; presses < 10; presses++) {
        await page.press('Tab');
        now = await page.evaluate(() => {
          const active = document.activeElement;
          const style = getComputedStyle(active);
          return {id: active.id, shows: style.outlineStyle !== 'none' &&
                                        parseFloat(style.outlineWidth) > 0};
        });
        assert.ok(now.shows, `${now.id} does not show its focus`);
        if (now.id === id)
          break;
      }
      assert.equal(now.id, id, `Tab reaches ${offer}`);
      await page.press('Enter');
      await waitForView(page, name, hash);
      // The offer has gone with the start, and the focus with it: it is
      // in the view, or on the view's button at the top.
      const focused = await page.evaluate((n) => {
        const active = document.activeElement;
        return active.id === `show-${n}` ||
          document.getElementById(n).contains(active);
      }, name);
      assert.ok(focused, `the focus after ${offer}`);
      await page.close();
    }
  },

  async 'start: at a phone\'s width the offers stand whole, one below another'(
      browser) {
    // MiniBrowser's window is never narrower than 447 pixels.
    const width = browser.name === 'webkit' ? 447 : 390;
    const page = await browser.open(pageUrl, width, 844);
    await waitForStart(page);
    const laid = await page.evaluate(() => {
      const boxes = [...document.querySelectorAll('#start section')]
        .map((s) => s.getBoundingClientRect());
      const buttons = [...document.querySelectorAll('#start button')]
        .map((b) => b.getBoundingClientRect());
      const page = document.documentElement;
      return {
        sideways: page.scrollWidth > page.clientWidth + 1,
        inside: boxes.concat(buttons).every((b) => b.left >= 0 &&
          b.right <= innerWidth + 1),
        stacked: boxes.every((b, i) => i === 0 ||
          b.top >= boxes[i - 1].bottom),
        buttonHeight: Math.min(...buttons.map((b) => b.height)),
      };
    });
    assert.deepEqual({sideways: laid.sideways, inside: laid.inside,
                      stacked: laid.stacked},
                     {sideways: false, inside: true, stacked: true});
    assert.ok(laid.buttonHeight >= 44,
              `buttons ${laid.buttonHeight} px high, too small to tap`);
    await page.close();
  },
});
