// The practice view in every engine, at a phone's size: a mixed sheet's
// exercises worked through by keyboard, step by step, with a mistake named
// and the tally at the end; a link and the sheet view's button opening the
// same exercises as the sheet; axe-core's audit and no sideways scrolling.
// The exercises' answers come from the native core (sheet_dump). Writes
// the times from "Prüfen" to the verdict to practice_test_report.txt
// beside the page.
//   GERADEN_WEB_DIR=build-web GERADEN_SHEET_DUMP=build/tests/sheet_dump \
//     node --test tests/web/practice_view.test.mjs
// GERADEN_ENGINES=firefox,webkit picks engines, GERADEN_ONLY=text the
// cases whose names hold the text.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {readFileSync, writeFileSync} from 'node:fs';
import {createRequire} from 'node:module';
import path from 'node:path';
import {after} from 'node:test';
import {buildDir, fragment, inEachEngine, mixedSheet, openSheet, pageUrl,
        rulesVersion, setting} from './page.mjs';

const sheetDump = setting('GERADEN_SHEET_DUMP');
const axeSource = readFileSync(
  createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

const phone = {width: 390, height: 844};

// A mixed sheet of eight exercises, two of each position.
const practised = {sheet: 4711, from: -6, to: 6, perGroup: 8, groups: 2,
                   solutions: 1, kind: 'gemischt'};
const practiceFragment = (s, group = '') =>
  '#ueben&' + fragment(s).slice(1) + group;

// The exercises of group `group` of the sheet `s`, as the native core
// draws them.
function exercisesOf(s, group = 0, rules = rulesVersion) {
  const dumped = JSON.parse(execFileSync(sheetDump, [
    s.from, s.to, s.perGroup, s.groups, s.sheet, 'gemischt', 15, 0, rules]
    .map(String)));
  // Each with the numbers of its solution beside the page's.
  return dumped.sheet.groups[group].map(
    (e, i) => ({...e, ...dumped.solved[group][i]}));
}

const report = [];
after(() => {
  writeFileSync(path.join(buildDir, 'practice_test_report.txt'),
                report.join('\n') + '\n');
});

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

// Runs in the page: notes, for every "Prüfen", the time until its verdict
// is on screen, in window.checkTimes.
function timeChecks() {
  window.checkTimes = [];
  let started = 0;
  const stage = document.getElementById('practice-exercise');
  stage.addEventListener('submit', () => { started = performance.now(); },
                         true);
  new MutationObserver((changes) => {
    if (started && changes.some((c) => c.attributeName === 'data-urteil')) {
      window.checkTimes.push(performance.now() - started);
      started = 0;
    }
  }).observe(stage, {attributes: true, subtree: true,
                     attributeFilter: ['data-urteil']});
}

// Notes in the report how long the checks that `timeChecks` timed in
// `page` took, for the exercises named by `what`.
async function reportChecks(browser, t, page, what) {
  const times = await page.evaluate(() => window.checkTimes);
  const line = `${browser.name}: ${what}: from "Prüfen" to the verdict, ` +
    `median ${median(times).toFixed(1)} ms of ${times.length} checks ` +
    `(largest ${Math.max(...times).toFixed(1)} ms)`;
  report.push(line);
  t.diagnostic(`measured: ${line}`);
}

// Runs in the page: the exercise shown, with its hooks, and the steps
// open.
function shownExercise() {
  const exercise = document.querySelector('#practice-exercise .exercise');
  if (!exercise || exercise.closest('[hidden]'))
    return null;
  return {werte: exercise.dataset.werte, art: exercise.dataset.art,
          heading: exercise.querySelector('h2').textContent,
          steps: document.querySelectorAll('.practice-step').length};
}

// Runs in the page: the verdict of step `step`, once there is one.
function verdictOf(step) {
  const v = document.querySelector(
    `.practice-step[data-schritt="${step}"] .practice-verdict`);
  return v && v.dataset.urteil ?
    {urteil: v.dataset.urteil, fehler: v.dataset.fehler || '',
     text: v.textContent} : null;
}

// Runs in the page: 0 where the focus is on the field `name` of step
// `step` (on its submit button for "Prüfen"), 1 where that lies after the
// focus, -1 where it lies before.
function whereIs(step, name) {
  const form = document.querySelector(`.practice-step[data-schritt="${step}"]`);
  const target = name === 'Prüfen' ? form.querySelector('[type=submit]') :
    form.querySelector(`[name="${name}"]`);
  const active = document.activeElement;
  if (active === target || (active.name === name && form.contains(active)))
    return 0;
  return active.compareDocumentPosition(target) &
    Node.DOCUMENT_POSITION_FOLLOWING ? 1 : -1;
}

// Presses Tab, or Shift+Tab, until the focus is on the field `name` of
// step `step`; fails after 30 presses.
async function tabTo(page, step, name) {
  for (let n = 0; n < 30; n++) {
    const where = await page.evaluate(whereIs, step, name);
    if (where === 0)
      return;
    await page.press(where > 0 ? 'Tab' : 'Shift+Tab');
  }
  assert.fail(`no Tab reached ${name} of step ${step}`);
}

// Answers step `step` by keyboard alone: `fields` is a list of [name,
// value], radio buttons chosen by the arrow keys and text typed; then
// "Prüfen" by Enter, and its verdict.
async function answer(page, step, fields) {
  for (const [name, value] of fields) {
    await tabTo(page, step, name);
    const radio = await page.evaluate(() =>
      document.activeElement.type === 'radio');
    if (radio) {
      // Tab enters a group at its first button; the arrows choose, up
      // where down goes no further, as in WebKit from the last button.
      await page.press(' ');
      const chosen = () => page.evaluate((v) => document.activeElement.checked &&
                                         document.activeElement.value === v,
                                         value);
      for (const key of ['ArrowDown', 'ArrowUp']) {
        for (let n = 0; n < 4 && !await chosen(); n++)
          await page.press(key);
      }
      assert.ok(await page.evaluate((v) => document.activeElement.checked &&
                                    document.activeElement.value === v,
                                    value), `${name}=${value} chosen`);
    } else {
      await page.evaluate(() => { document.activeElement.value = ''; });
      await page.type(value);
    }
  }
  await page.evaluate((n) => {
    const v = document.querySelector(
      `.practice-step[data-schritt="${n}"] .practice-verdict`);
    delete v.dataset.urteil;
  }, step);
  await tabTo(page, step, 'Prüfen');
  await page.press('Enter');
  return page.waitFor(`the verdict of step ${step}`, verdictOf, [step]);
}

// The right answers of each step of `item`, as the sheet's JSON gives it,
// in forms that people type.
function rightAnswers(item) {
  const minus = (v) => String(v).replace('-', '\u2212');
  const kollinear = item.k !== undefined;
  const steps = [kollinear ? [['kollinear', 'ja'], ['k', minus(item.k)]] :
                   [['kollinear', 'nein']]];
  if (kollinear) {
    steps.push([['r1', String(item.pointR[0])],
                ['r2', `${2 * item.pointR[1]}/2`],
                ['r3', `${item.pointR[2]},0`],
                ['liegt', item.art === 'identisch' ? 'ja' : 'nein']]);
  } else {
    steps.push([['r', String(item.r)], ['t', minus(item.t)],
                ['lgs', item.art === 'windschief' ? 'keine' : 'loesbar']]);
  }
  const lage = [['lage', item.art]];
  if (item.art === 'schneidend') {
    lage.push(['s1', `(${item.point.join(' | ')})`]);
  }
  steps.push(lage);
  return steps;
}

// What an exercise of a plane's equation asks, from its data-werte (p v
// w, or A B C `byPoints`): the spanning vectors, their cross product, the
// shortened normal vector and d.
function equationAnswers(werte, byPoints) {
  const x = werte.split(' ').map(Number);
  const p = x.slice(0, 3);
  const minus = (a, b) => a.map((c, i) => c - b[i]);
  const [v, w] = byPoints ? [minus(x.slice(3, 6), p), minus(x.slice(6), p)] :
    [x.slice(3, 6), x.slice(6)];
  const cross = [v[1] * w[2] - v[2] * w[1], v[2] * w[0] - v[0] * w[2],
                 v[0] * w[1] - v[1] * w[0]];
  const gcd = (a, b) => b === 0 ? Math.abs(a) : gcd(b, a % b);
  const factor = gcd(gcd(cross[0], cross[1]), cross[2]);
  const normal = cross.map((c) => c / factor);
  return {v, w, cross, normal,
          right: normal[0] * p[0] + normal[1] * p[1] + normal[2] * p[2]};
}

// What an exercise of a line and a plane shows, from its data-werte
// (a u n d): the equation in r, (n·u) r = d − n·a, its r and the point D.
function planeAnswers(werte) {
  const v = werte.split(' ').map(Number);
  const [a, u, n, d] = [v.slice(0, 3), v.slice(3, 6), v.slice(6, 9), v[9]];
  const dot = (x, y) => x[0] * y[0] + x[1] * y[1] + x[2] * y[2];
  const coefficient = dot(n, u);
  const right = d - dot(n, a);
  const r = coefficient === 0 ? null : right / coefficient;
  return {coefficient, right, r,
          point: r === null ? null : a.map((x, i) => x + r * u[i])};
}

// What an exercise of two planes shows, from its data-werte (n d p v w):
// the equation in s and t, a s + b t = c, and where the planes intersect
// the parameter solved for with α and β, and a point and the direction of
// g.
function twoPlanesAnswers(werte) {
  const v = werte.split(' ').map(Number);
  const [n, d, p, x, w] = [v.slice(0, 3), v[3], v.slice(4, 7), v.slice(7, 10),
                           v.slice(10, 13)];
  const dot = (a, b) => a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
  const [a, b, c] = [dot(n, x), dot(n, w), d - dot(n, p)];
  if (a === 0 && b === 0)
    return {a, b, c};
  const byT = b !== 0 && a % b === 0 && c % b === 0;
  const [divisor, other, y, z] = byT ? [b, a, w, x] : [a, b, x, w];
  const alpha = c / divisor;
  const beta = -other / divisor;
  return {a, b, c, by: byT ? 't' : 's', alpha, beta,
          point: p.map((pi, i) => pi + alpha * y[i]),
          direction: z.map((zi, i) => zi + beta * y[i])};
}

inEachEngine({
  // One exercise of each position of two planes worked through by
  // keyboard on a phone: the equation in s and t typed as a multiple, the
  // case, α and β, a point of g other than the solution's and its
  // direction doubled, each right; a line claimed for parallel planes and
  // identical planes taken for parallel ones named; no sideways scrolling.
  async 'two planes worked through by keyboard on a phone'(browser, t) {
    const s = {...practised, kind: 'ebenen', perGroup: 3};
    const page = await browser.open(pageUrl + practiceFragment(s),
                                    phone.width, phone.height);
    await page.evaluate(timeChecks);
    const seenArts = [];
    const minus = (x) => String(x).replace('-', '\u2212');
    for (let n = 0; n < 3; n++) {
      const seen = await page.waitFor(`exercise ${n + 1}`, (heading) => {
        const x = document.querySelector('#practice-exercise .exercise');
        return x && !x.closest('[hidden]') &&
          x.querySelector('h2').textContent === heading &&
          {werte: x.dataset.werte, art: x.dataset.art};
      }, [`Aufgabe ${n + 1} von 3`]);
      const want = twoPlanesAnswers(seen.werte);
      const lage = seen.art.split(':')[1];
      seenArts.push(lage);
      const step1 = await answer(page, 1, [
        ['koeffizient-s', minus(-2 * want.a)],
        ['koeffizient-t', minus(-2 * want.b)],
        ['rechts', minus(-2 * want.c)]]);
      assert.equal(step1.urteil, 'richtig', step1.text);
      if (lage === 'parallel') {
        const wrong = await answer(page, 2, [['fall', 'gerade']]);
        assert.deepEqual([wrong.urteil, wrong.fehler],
                         ['falsch', 'kollinear-uebersehen'], wrong.text);
      }
      const cases = {identisch: 'alle', parallel: 'keine',
                     schneidend: 'gerade'};
      const step2 = await answer(page, 2, [['fall', cases[lage]]].concat(
        want.by ? [['nach', want.by], ['alpha', minus(want.alpha)],
                   ['beta', minus(want.beta)]] : []));
      assert.equal(step2.urteil, 'richtig', step2.text);
      if (lage === 'identisch') {
        const wrong = await answer(page, 3, [['lage', 'parallel']]);
        assert.deepEqual([wrong.urteil, wrong.fehler],
                         ['falsch', 'in-oder-parallel'], wrong.text);
      }
      const line = want.point ? [
        ['q1', `(${want.point.map((q, i) => q + want.direction[i])
          .map(minus).join(' | ')})`],
        ['m1', `(${want.direction.map((m) => minus(2 * m)).join(' | ')})`]] :
        [];
      const step3 = await answer(page, 3, [['lage', lage]].concat(line));
      assert.equal(step3.urteil, 'richtig', step3.text);
      const sideways = await page.evaluate(() =>
        [document.documentElement, document.getElementById('practice')]
          .filter((e) => e.scrollWidth > e.clientWidth + 1)
          .map((e) => `${e.id || e.tagName}: ${e.scrollWidth} > ${
            e.clientWidth}`));
      assert.deepEqual(sideways, [], `exercise ${n + 1}`);
      await page.press('Enter');
    }
    assert.deepEqual(seenArts.sort(), ['identisch', 'parallel', 'schneidend']);
    await page.waitFor('the tally', () =>
      !document.getElementById('practice-end').hidden);
    await reportChecks(browser, t, page, 'two planes');
    assert.deepEqual(page.errors || [], []);
    await page.close();
  },

  // A sheet of a line and a plane worked through by keyboard on a phone:
  // every step right where it is right, and 0 = 0 and 0 = c read the
  // other way named.
  async 'a line and a plane worked through by keyboard on a phone'(
      browser, t) {
    const s = {...practised, kind: 'gerade-ebene', perGroup: 6};
    const page = await browser.open(pageUrl + practiceFragment(s),
                                    phone.width, phone.height);
    await page.evaluate(timeChecks);
    let misread = false;
    for (let n = 0; n < 6; n++) {
      const seen = await page.waitFor(`exercise ${n + 1}`, (heading) => {
        const x = document.querySelector('#practice-exercise .exercise');
        return x && !x.closest('[hidden]') &&
          x.querySelector('h2').textContent === heading &&
          {werte: x.dataset.werte, art: x.dataset.art};
      }, [`Aufgabe ${n + 1} von 6`]);
      const want = planeAnswers(seen.werte);
      const minus = (x) => String(x).replace('-', '\u2212');
      const step1 = await answer(page, 1, [['koeffizient', minus(want.coefficient)],
                                           ['rechts', String(want.right)]]);
      assert.equal(step1.urteil, 'richtig', step1.text);
      const lage = seen.art.split(':')[1];
      const cases = {liegt: 'alle', parallel: 'keine', schneidend: 'eins'};
      if (lage !== 'schneidend' && !misread) {
        misread = true;
        const wrong = await answer(page, 2, [
          ['fall', lage === 'liegt' ? 'keine' : 'alle']]);
        assert.deepEqual([wrong.urteil, wrong.fehler],
                         ['falsch', 'in-oder-parallel'], wrong.text);
      }
      const step2 = await answer(page, 2, [['fall', cases[lage]]].concat(
        want.r === null ? [] : [['r', minus(want.r)]]));
      assert.equal(step2.urteil, 'richtig', step2.text);
      const step3 = await answer(page, 3, [['lage', lage]].concat(
        want.point ? [['d1', `(${want.point.join(' | ')})`]] : []));
      assert.equal(step3.urteil, 'richtig', step3.text);
      await page.press('Enter');
    }
    assert.ok(misread, 'the sheet has a line in or parallel to its plane');
    await page.waitFor('the tally', () =>
      !document.getElementById('practice-end').hidden);
    await reportChecks(browser, t, page, 'a line and a plane');
    assert.deepEqual(page.errors || [], []);
    await page.close();
  },

  // A plane by three points and one in parameter form worked through by
  // keyboard on a phone: the spanning vectors, the normal vector typed as
  // the cross product unshortened, the coordinate form as an equation with
  // its signs turned, and on the way a slip of the cross product's middle
  // sign and a d of the wrong sign named.
  async 'a plane\'s equation worked through by keyboard on a phone'(
      browser, t) {
    for (const given of ['punkte', '']) {
      const s = {...practised, kind: 'ebene', perGroup: 1, given};
      const page = await browser.open(pageUrl + practiceFragment(s),
                                      phone.width, phone.height);
      await page.evaluate(timeChecks);
      const seen = await page.waitFor('the exercise', () => {
        const x = document.querySelector('#practice-exercise .exercise');
        return x && !x.closest('[hidden]') &&
          {werte: x.dataset.werte, gegeben: x.dataset.gegeben};
      });
      assert.equal(seen.gegeben, given || 'parameterform');
      const want = equationAnswers(seen.werte, given !== '');
      const minus = (x) => String(x).replace('-', '\u2212');
      let step = 1;
      if (given) {
        const turned = want.v.map((x) => -x);
        const wrong = await answer(page, 1, [
          ['ab1', `(${turned.join(' | ')})`],
          ['ac1', `(${want.w.join(' | ')})`]]);
        assert.deepEqual([wrong.urteil, wrong.fehler],
                         ['falsch', 'spannvektor-vorzeichen'], wrong.text);
        const right = await answer(page, 1, [
          ['ab1', `(${want.v.map(minus).join(' | ')})`],
          ['ac1', minus(want.w[0])], ['ac2', minus(want.w[1])],
          ['ac3', minus(want.w[2])]]);
        assert.equal(right.urteil, 'richtig', right.text);
        step = 2;
      }
      const slip = [want.cross[0], -want.cross[1], want.cross[2]];
      if (want.cross[1] !== 0) {
        const wrong = await answer(page, step, slip.map(
          (x, i) => [`n${i + 1}`, minus(x)]));
        assert.deepEqual([wrong.urteil, wrong.fehler],
                         ['falsch', 'kreuzprodukt-vorzeichen'], wrong.text);
      }
      const normal = await answer(page, step, want.cross.map(
        (x, i) => [`n${i + 1}`, minus(x)]));
      assert.equal(normal.urteil, 'richtig', normal.text);
      // The coordinate form with every sign turned, x₁ as students type it.
      const terms = want.normal.map((c, i) => c === 0 ? '' :
        `${-c < 0 ? ' \u2212 ' : ' + '}${Math.abs(c)}x${i + 1}`).join('');
      const left = terms.replace(/^ \+ /, '').replace(/^ \u2212 /, '\u2212');
      if (want.right !== 0) {
        const wrong = await answer(page, step + 1, [
          ['eingabe', 'gleichung'], ['gleichung', `${left} = ${want.right}`]]);
        assert.deepEqual([wrong.urteil, wrong.fehler], ['falsch', 'd'],
                         wrong.text);
      }
      const form = await answer(page, step + 1, [
        ['eingabe', 'gleichung'],
        ['gleichung', `${left} = ${minus(-want.right)}`]]);
      assert.equal(form.urteil, 'richtig', form.text);
      await page.press('Enter');
      await page.waitFor('the tally', () =>
        !document.getElementById('practice-end').hidden);
      await reportChecks(browser, t, page,
                         `a plane's equation (${given || 'parameterform'})`);
      assert.deepEqual(page.errors || [], []);
      await page.close();
    }
  },

  async ['a mixed sheet worked through by keyboard on a phone, with a ' +
         'mistake named and the tally at the end'](browser, t) {
    const items = exercisesOf(practised);
    const page = await browser.open(pageUrl + practiceFragment(practised),
                                    phone.width, phone.height);
    await page.waitFor('the first exercise', shownExercise);
    await page.evaluate(timeChecks);
    let swapped = false;
    let hinted = false;
    for (const [n, item] of items.entries()) {
      const shown = await page.waitFor(`exercise ${n + 1}`, (werte) => {
        const x = document.querySelector('#practice-exercise .exercise');
        return x !== null && x.dataset.werte === werte;
      }, [item.values.join(' ')]);
      assert.ok(shown);
      const seen = await page.evaluate(shownExercise);
      assert.equal(seen.art, item.art);
      assert.equal(seen.heading, `Aufgabe ${n + 1} von ${items.length}`);
      const steps = rightAnswers(item);
      // The first kollinear one: a Tipp first, which counts as help.
      if (item.k !== undefined && !hinted) {
        hinted = true;
        await page.evaluate(() => [...document.querySelectorAll(
          '.practice-step[data-schritt="1"] button')]
          .find((b) => b.textContent === 'Tipp').click());
        await page.waitFor('the hint', () => document.querySelector(
          '.practice-step[data-schritt="1"] .practice-help-text p') !== null);
      }
      for (const [s, fields] of steps.entries()) {
        // The first intersection: r and t swapped first.
        if (item.art === 'schneidend' && s === 1 && !swapped &&
            item.r !== item.t) {
          swapped = true;
          const wrong = await answer(page, 2, [['r', String(item.t)],
                                               ['t', String(item.r)],
                                               ['lgs', 'loesbar']]);
          assert.deepEqual([wrong.urteil, wrong.fehler],
                           ['falsch', 'vertauscht'], wrong.text);
          assert.match(wrong.text, /r und t vertauscht/);
        }
        const verdict = await answer(page, s + 1, fields);
        assert.equal(verdict.urteil, 'richtig',
                     `exercise ${n + 1} step ${s + 1}: ${verdict.text}`);
        // The next step, or the way on, has the focus.
        const focus = await page.evaluate(() => ({
          name: document.activeElement.name || '',
          text: document.activeElement.textContent}));
        if (s < 2)
          assert.equal(focus.name, steps[s + 1][0][0]);
        else
          assert.match(focus.text, /Nächste Aufgabe|Zum Ergebnis/);
      }
      await page.press('Enter');
    }
    assert.ok(swapped, 'the sheet has an intersection with r and t apart');
    const tally = await page.waitFor('the tally', () => {
      const end = document.getElementById('practice-end');
      return !end.hidden &&
        document.getElementById('practice-tally').textContent;
    });
    // Not at the first try: the one with r and t swapped, and the one
    // with a Tipp.
    assert.equal(tally, `${items.length - 2} von ${items.length} Aufgaben ` +
                 'beim ersten Versuch richtig.');
    assert.equal(await page.evaluate(() => document.activeElement.textContent),
                 'Geschafft', 'the focus on the result');
    await reportChecks(browser, t, page, 'two lines');
    assert.deepEqual(page.errors || [], []);
    await page.close();
  },

  // A phone with its keyboard open leaves about 390 by 420 pixels.
  // After the last step, the Schrägbild turns by the arrow keys and by a
  // drag, and "Schulansicht" turns it back; its marked points stay those
  // of the exercise, and axe finds nothing to fault.
  async 'the Schrägbild turns by key and drag, and back to the school\'s'(
      browser) {
    const page = await browser.open(pageUrl + practiceFragment(practised),
                                    phone.width, phone.height);
    await page.waitFor('the first exercise', shownExercise);
    for (let step = 1; step <= 3; step++) {
      await page.evaluate((s) => [...document.querySelectorAll(
        `.practice-step[data-schritt="${s}"] button`)]
        .find((b) => b.textContent === 'Lösung zeigen').click(), step);
    }
    await page.waitFor('the picture', () =>
      document.querySelector('.practice-picture svg[data-bild]') !== null);
    // What the picture shows: its view, its points and where they stand.
    const seen = function () {
      const area = document.querySelector('.practice-picture');
      const marks = [...area.querySelectorAll('[data-punkt]')];
      return {
        view: area.dataset.ansicht,
        points: marks.map((m) => `${m.dataset.punkt} ${
          m.dataset.koordinaten}`).sort().join(', '),
        // Within the picture, which scrolls with the page.
        places: marks.map((m) => {
          const r = m.getBoundingClientRect();
          const p = area.querySelector('svg').getBoundingClientRect();
          return `${Math.round(r.left - p.left)} ${Math.round(r.top - p.top)}`;
        }).join(', '),
      };
    };
    await page.inject(`window.pictureSeen = ${seen};`);
    const school = await page.evaluate(() => window.pictureSeen());
    assert.equal(school.view, 'schule');
    assert.match(school.points, /^A .*, B .*, O 0 0 0/);
    await page.evaluate(() =>
      document.querySelector('.practice-picture').focus());
    await page.press('ArrowRight');
    const turned = await page.waitFor('turned by a key', () => {
      const now = window.pictureSeen();
      return now.view === '32 24' && now;
    });
    assert.equal(turned.points, school.points);
    assert.notEqual(turned.places, school.places, 'the points moved');
    // A drag to the left by 40 px turns it back by 20°.
    await page.evaluate(() => {
      const area = document.querySelector('.practice-picture');
      const r = area.getBoundingClientRect();
      const at = (x) => ({bubbles: true, pointerId: 7, clientX: r.left + x,
                          clientY: r.top + 50});
      area.dispatchEvent(new PointerEvent('pointerdown', at(100)));
      area.dispatchEvent(new PointerEvent('pointermove', at(140)));
      area.dispatchEvent(new PointerEvent('pointerup', at(140)));
    });
    await page.waitFor('turned by a drag', () =>
      document.querySelector('.practice-picture').dataset.ansicht === '12 24');
    await page.evaluate(() => [...document.querySelectorAll(
      '.practice-pictures button')]
      .find((b) => b.textContent === 'Schulansicht').click());
    const back = await page.waitFor('the school\'s view again', () => {
      const now = window.pictureSeen();
      return now.view === 'schule' && now;
    });
    assert.deepEqual(back, school);
    await page.inject(axeSource);
    const faults = await page.evaluate(async () => {
      const result = await window.axe.run(
        document.getElementById('practice'), {runOnly: {type: 'tag',
          values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa']}});
      return result.violations.map((v) => `${v.id}: ${
        v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
    });
    assert.deepEqual(faults, []);
    assert.deepEqual(page.errors || [], []);
    await page.close();
  },

  async 'g and h in sight while the r field has the focus, the keyboard open'(
      browser) {
    const items = exercisesOf(practised);
    const n = items.findIndex((item) => item.k === undefined);
    const page = await browser.open(pageUrl + practiceFragment(practised),
                                    phone.width, 420);
    await page.waitFor('the first exercise', shownExercise);
    // The exercises before it shown solved, step by step.
    for (let i = 0; i < n; i++) {
      for (let step = 1; step <= 3; step++) {
        await page.evaluate((s) => [...document.querySelectorAll(
          `.practice-step[data-schritt="${s}"] button`)]
          .find((b) => b.textContent === 'Lösung zeigen').click(), step);
      }
      await page.evaluate(() =>
        document.querySelector('.practice-next').click());
      await page.waitFor(`exercise ${i + 2}`, (werte) =>
        document.querySelector('#practice-exercise .exercise')
          .dataset.werte === werte, [items[i + 1].values.join(' ')]);
    }
    const verdict = await answer(page, 1, rightAnswers(items[n])[0]);
    assert.equal(verdict.urteil, 'richtig', verdict.text);
    // Once the field is scrolled into sight, g and h are above it.
    const seen = await page.waitFor('the r field in sight', () => {
      const view = document.getElementById('practice').getBoundingClientRect();
      const copy = document.querySelector(
        '.practice-step[data-schritt="2"] .practice-lines')
        .getBoundingClientRect();
      const field = document.activeElement.getBoundingClientRect();
      return field.bottom <= view.bottom + 1 &&
        {name: document.activeElement.name, view: [view.top, view.bottom],
         copy: [copy.top, copy.bottom], field: [field.top, field.bottom]};
    });
    assert.equal(seen.name, 'r');
    const inside = ([top, bottom]) =>
      top >= seen.view[0] - 1 && bottom <= seen.view[1] + 1;
    assert.ok(inside(seen.copy) && inside(seen.field) &&
              seen.copy[1] <= seen.field[0], JSON.stringify(seen));
    assert.deepEqual(page.errors || [], []);
    await page.close();
  },

  async 'a link and the sheet view\'s button open the sheet\'s exercises'(
      browser) {
    const groupB = exercisesOf(practised, 1);
    const page = await browser.open(
      pageUrl + practiceFragment(practised, '&gruppe=B'), 1000, 800);
    const first = await page.waitFor('group B', shownExercise);
    assert.equal(first.werte, groupB[0].values.join(' '));
    await page.close();
    // A link without a version: the exercises of the oldest rules kept,
    // 2, and a note.
    const old = await browser.open(
      pageUrl + practiceFragment(practised).replace(/&v=\d+/, ''), 1000, 800);
    const again = await old.waitFor('group A', shownExercise);
    assert.equal(again.werte, exercisesOf(practised, 0, 2)[0].values.join(' '));
    assert.match(await old.evaluate(() =>
      document.getElementById('practice-status').textContent),
    /früheren Version/);
    await old.close();
    // The button under the sheet: the sheet's first exercise, group A.
    const sheet = await openSheet(browser, mixedSheet);
    const onSheet = await sheet.evaluate(() =>
      document.querySelector('#sheet-pages .exercise').dataset.werte);
    await sheet.click('#sheet-practice');
    const opened = await sheet.waitFor('the practice view', shownExercise);
    assert.equal(opened.werte, onSheet);
    const hash = await sheet.evaluate(() => location.hash);
    assert.equal(hash, practiceFragment(mixedSheet));
    assert.equal(await sheet.evaluate(() =>
      document.getElementById('show-practice').getAttribute('aria-pressed')),
    'true');
    await sheet.close();
  },

  // A wide range's identical lines take minutes to count, which only
  // numbers them; practice shows no numbers, so it draws at once, and a new
  // set asked for right after waits for nothing left over.
  async 'a wide mixed range draws at once, and a new set after it too'(
      browser) {
    const wide = {sheet: 1, from: 100, to: 10503, perGroup: 2, groups: 1,
                  solutions: 1, kind: 'gemischt'};
    const page = await browser.open(pageUrl + practiceFragment(wide),
                                    phone.width, phone.height);
    const first = await page.waitFor('the wide range\'s first exercise',
                                     shownExercise, [], 10000);
    await page.evaluate(() => {
      document.getElementById('practice-from').value = '-6';
      document.getElementById('practice-to').value = '6';
      document.getElementById('practice-new').click();
    });
    const next = await page.waitFor('a new set of -6..6', (before) => {
      const shown = document.querySelector('#practice-exercise .exercise');
      return shown && !shown.closest('[hidden]') &&
        shown.dataset.werte !== before && location.hash.includes('von=-6');
    }, [first.werte], 10000);
    assert.ok(next);
    await page.close();
  },

  // What no number holds reaches the core whole and is refused as such:
  // a NUL before more digits, a space inside a number, and a field of two
  // million characters, which the core's worker takes without harm.
  async 'fields that hold no number: a NUL, a space inside, two million digits'(
      browser) {
    const page = await browser.open(pageUrl + practiceFragment(practised),
                                    phone.width, phone.height);
    await page.waitFor('the first exercise', shownExercise);
    for (const [text, times] of [['2\u00007', 1], ['1 2', 1], ['9', 2000000]]) {
      await page.evaluate((typed, n) => {
        const form = document.querySelector(
          '.practice-step[data-schritt="1"]');
        form.querySelector('input[name=kollinear][value=ja]').checked = true;
        form.querySelector('input[name=k]').value = typed.repeat(n);
        const shown = form.querySelector('.practice-verdict');
        if (shown)
          delete shown.dataset.urteil;
        form.querySelector('[type=submit]').click();
      }, text, times);
      const verdict = await page.waitFor(`the verdict on ${text}`,
                                         verdictOf, [1]);
      assert.equal(verdict.urteil, 'unlesbar', `${text} x ${times}`);
    }
    assert.deepEqual(page.errors || [], [], 'errors in the page');
    await page.close();
  },

  async ['hint, a step\'s solution, answers that cannot be read, and ' +
         'the view at 390 px: no sideways scrolling, no WCAG A or AA fault'](
      browser) {
    const items = exercisesOf(practised);
    const page = await browser.open(pageUrl + practiceFragment(practised),
                                    phone.width, phone.height);
    await page.waitFor('the first exercise', shownExercise);
    const unread = await answer(page, 1, [['kollinear', 'ja'],
                                          ['k', 'zwei']]);
    assert.equal(unread.urteil, 'unlesbar');
    assert.match(unread.text, /„zwei“/);
    await page.evaluate(() => document.querySelector(
      '.practice-step[data-schritt="1"] button:not([type=submit])').click());
    await page.waitFor('the hint', () => document.querySelector(
      '.practice-step[data-schritt="1"] .practice-help-text')
      .textContent.startsWith('Tipp'));
    // The solution of step 1 opens step 2.
    await page.evaluate(() => [...document.querySelectorAll(
      '.practice-step[data-schritt="1"] button')]
      .find((b) => b.textContent === 'Lösung zeigen').click());
    await page.waitFor('step 2', () =>
      document.querySelector('.practice-step[data-schritt="2"]') !== null);
    for (const [s, fields] of rightAnswers(items[0]).entries()) {
      if (s > 0)
        assert.equal((await answer(page, s + 1, fields)).urteil, 'richtig');
    }
    await page.waitFor('the whole solution', () =>
      document.querySelector('.practice-solution .solution') !== null);
    const sideways = await page.evaluate(() =>
      [document.documentElement, document.getElementById('practice')]
        .filter((e) => e.scrollWidth > e.clientWidth + 1)
        .map((e) => `${e.id || e.tagName}: ${e.scrollWidth} > ${
          e.clientWidth}`));
    assert.deepEqual(sideways, []);
    const fieldType = await page.evaluate(() => getComputedStyle(
      document.querySelector('.practice-step input[name=r1], ' +
                             '.practice-step input[name=r]')).fontSize);
    assert.ok(parseFloat(fieldType) >= 16, fieldType);
    if (page.screenshot) {
      await page.screenshot(path.join(buildDir,
                                      `practice-${browser.name}.png`));
    }
    await page.inject(axeSource);
    const faults = await page.evaluate(async () => {
      const result = await window.axe.run(
        document.getElementById('practice'), {runOnly: {type: 'tag',
          values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa']}});
      return result.violations.map((v) => `${v.id}: ${
        v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
    });
    assert.deepEqual(faults, []);
    await page.close();
  },
});
