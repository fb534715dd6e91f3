// The page's sheet view in every engine: sheets opened by their fragment
// and held against what the native core draws for the same settings, each
// solution's written steps against the core's numbers, the printed A4
// pages, a mixed sheet's chosen positions and repeated numbers, ranges
// without a sheet and settings refused at once, what a link gets wrong, a
// long count stopped, a form made invalid while the core works, and the
// switch between the views.
//   GERADEN_WEB_DIR=build-web GERADEN_SHEET_DUMP=build/tests/sheet_dump \
//     node --test tests/web/sheet_view.test.mjs
// GERADEN_ENGINES=firefox,webkit picks engines, GERADEN_ONLY=text the
// cases whose names hold the text.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {mkdtempSync, readFileSync, rmSync} from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {after} from 'node:test';
import {defaultSheet, fragment, inEachEngine, mixedSheet, onlyLocal,
        openSheet, pageUrl, question, rulesVersion, setting, sheetShown,
        statusShows, waitForText} from './page.mjs';

const sheetDump = setting('GERADEN_SHEET_DUMP');
const scratch = mkdtempSync(path.join(os.tmpdir(), 'geraden-browser-'));
after(() => rmSync(scratch, {recursive: true, force: true}));

// The native core's total and sheet for the settings `s`, drawn by the
// rules `rules`: a mixed sheet's positions (letters of ipsw) and repeated
// numbers follow "gemischt".
function coreSheet(s, rules = rulesVersion) {
  const mixed = s.kind === 'gemischt';
  // The positions as the page passes them: a bit for each letter.
  const letters = (mixed && s.positions) || 'ipsw';
  const bits = [...'ipsw'].reduce(
    (sum, p, i) => sum + (letters.includes(p) ? 1 << i : 0), 0);
  const kind = [mixed ? 'gemischt' : 'identisch', bits,
                mixed && s.repeated ? 1 : 0, rules];
  const dumped = JSON.parse(execFileSync(sheetDump, [
    s.from, s.to, s.perGroup, s.groups, s.sheet, ...kind].map(String)));
  // Each exercise with the numbers of its solution beside the page's.
  dumped.sheet.groups.forEach((group, g) => group.forEach(
    (e, i) => Object.assign(e, dumped.solved[g][i])));
  return dumped;
}

// Runs in the page: what it shows of a sheet, its status line, and per
// group the hooks of its exercises and solutions.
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

// Exact fractions of whole numbers as BigInts, in lowest terms with a
// positive denominator.
function ratio(n, d) {
  const gcd = (a, b) => (b === 0n ? (a < 0n ? -a : a) : gcd(b, a % b));
  const g = gcd(n, d) * (d < 0n ? -1n : 1n);
  return [n / g, d / g];
}

// The data attributes of the worked solution of two planes whose shown
// numbers are `werte` (n d p v w), worked out again: E₂'s rows put into
// E₁ give a s + b t = c; 0 = 0 or 0 = c, or solved for t where b divides
// a and c, else for s, with α and β whole; g: q + free · m with q and m
// on E₁ and in E₂.
function twoPlanesSolved(werte) {
  const v = werte.split(' ').map(BigInt);
  const [n, d, p, x, w] = [v.slice(0, 3), v[3], v.slice(4, 7), v.slice(7, 10),
                           v.slice(10, 13)];
  const dot = (a, b) => a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
  const a = dot(n, x);
  const b = dot(n, w);
  const c = d - dot(n, p);
  const words = (list) => list.map(String).join(' ');
  const flat = a === 0n && b === 0n;
  const art = flat ? (c === 0n ? 'ebenen:identisch' : 'ebenen:parallel') :
    'ebenen:schneidend';
  const solved = {art, koeffizienten: words([a, b]), rechts: String(c)};
  if (flat)
    return solved;
  const byT = b !== 0n && ratio(a, b)[1] === 1n && ratio(c, b)[1] === 1n;
  const [divisor, other, y, z] = byT ? [b, a, w, x] : [a, b, x, w];
  const alpha = ratio(c, divisor);
  const beta = ratio(-other, divisor);
  assert.equal(alpha[1], 1n, `α of ${werte} whole`);
  assert.equal(beta[1], 1n, `β of ${werte} whole`);
  const q = p.map((pi, i) => pi + alpha[0] * y[i]);
  const m = z.map((zi, i) => zi + beta[0] * y[i]);
  // g lies in E₁ and in E₂, whose normal is x × w.
  const cross = [x[1] * w[2] - x[2] * w[1], x[2] * w[0] - x[0] * w[2],
                 x[0] * w[1] - x[1] * w[0]];
  assert.equal(dot(n, q), d);
  assert.equal(dot(n, m), 0n);
  assert.equal(dot(cross, q), dot(cross, p));
  assert.equal(dot(cross, m), 0n);
  return {...solved, aufgeloest: byT ? 't' : 's', alpha: String(alpha[0]),
          beta: String(beta[0]), punkt: words(q), richtung: words(m)};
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

// Fails unless the page `shown` (from readSheet) holds the core's sheet
// `core` for the settings `s`.
function expectCoreSheet(shown, core, s) {
  assert.equal(core.sheet.problem, '',
               `the core drew no sheet for ${fragment(s)}`);
  assert.equal(shown.groups.length, s.groups, 'one section per group');
  core.sheet.groups.forEach((group, g) => {
    const page = shown.groups[g];
    const hooks = group.map(expectedHooks);
    assert.equal(page.name, 'AB'[g], `the section of group ${'AB'[g]}`);
    assert.deepEqual(page.exercises, hooks.map((h) => h.exercise),
                     `group ${'AB'[g]} shows the core's exercises`);
    assert.deepEqual(page.solutions,
                     s.solutions ? hooks.map((h) => h.solution) : [],
                     `group ${'AB'[g]} shows the core's solutions`);
  });
}

// Texts of the pages of a PDF, one string per page.
function pdfPages(file) {
  const info = execFileSync('pdfinfo', [file], {encoding: 'utf8'});
  const pages = Number(/Pages:\s+(\d+)/.exec(info)[1]);
  const size = /Page size:\s+([\d.]+) x ([\d.]+) pts/.exec(info);
  assert.ok(Math.abs(size[1] - 595.3) < 2 && Math.abs(size[2] - 841.9) < 2,
            `the PDF is A4 portrait, not ${size[1]} x ${size[2]} pts`);
  const texts = [];
  for (let p = 1; p <= pages; p++) {
    texts.push(execFileSync('pdftotext', ['-f', p, '-l', p, '-layout', file,
                                          '-'].map(String),
                            {encoding: 'utf8'}));
  }
  return texts;
}

// The kinds of the pages of a sheet as it prints: E or L (exercises or
// Lösungen) and the group, one word per page. From the PDF where the
// engine prints one; otherwise from the page in its print view, where
// every sheet page but the last must end with a page break.
async function printedPages(browser, page, file) {
  const kind = (title) => title.startsWith('Kurzlösungen') ? 'K' :
    (title.startsWith('Lösungen') ? 'L' : 'E') +
    ((/Gruppe ([AB])/.exec(title) || [null, '?'])[1]);
  // The pages as the view lays them out, which print as they are.
  const laidOut = await page.evaluate(() => [...document.querySelectorAll(
    '#sheet-pages .page')].map((p) => p.querySelector('header').textContent
    .replace(/\s+/g, ' ').trim()));
  if (browser.prints) {
    await page.pdf(file);
    const texts = pdfPages(file);
    const kinds = texts.map((t) => kind(t.trim().split('\n')[0])).join(' ');
    assert.equal(kinds, laidOut.map(kind).join(' '),
                 'each page of the view printed on a page of its own');
    return {kinds, texts};
  }
  await page.printView();
  const pages = await page.evaluate(() => [...document.querySelectorAll(
    '#sheet-pages .page')].map((p) => ({
    title: p.querySelector('header').textContent.replace(/\s+/g, ' ').trim(),
    text: p.textContent,
    breaks: getComputedStyle(p).breakAfter === 'page' ||
      getComputedStyle(p).pageBreakAfter === 'always',
  })));
  assert.ok(pages.slice(0, -1).every((p) => p.breaks),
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
    assert.equal(clash, null, 'what runs into the footer' +
                 (printed ? ' in print' : ''));
  }
  await page.close();
}

// Runs in the page: how the pages of a sheet are filled. Where a part
// (a group's exercises or its solutions) runs on to another page, the
// first block there would not have fitted on the page before it, above its
// footer with a gap of up to 3 mm; each room to write lies within its
// exercise and its page. Gives what is wrong, and the kinds of rooms.
function pagesFilled() {
  const mm = 96 / 25.4;
  const faults = [];
  const rooms = [];
  const pages = [...document.querySelectorAll('#sheet-pages .page')];
  pages.forEach((page, p) => {
    const blocks = [...page.querySelectorAll('.exercise, .solution')];
    const footer = page.querySelector('footer').getBoundingClientRect();
    const box = page.getBoundingClientRect();
    if (blocks.length === 0) {
      faults.push(`page ${p + 1} is empty`);
      return;
    }
    for (const room of page.querySelectorAll('svg.room')) {
      rooms.push(room.dataset.platz);
      const at = room.getBoundingClientRect();
      const exercise = room.closest('.exercise').getBoundingClientRect();
      if (at.height < 2.9 * mm || at.bottom > exercise.bottom + 0.5 ||
          at.left < box.left || at.right > box.right ||
          room.querySelector('path').getAttribute('d') === '')
        faults.push(`the room to write on page ${p + 1}`);
    }
    const next = pages[p + 1];
    const following = next && next.querySelector('.exercise, .solution');
    if (!following || following.className !== blocks.at(-1).className ||
        next.parentNode !== page.parentNode)
      return;
    const last = blocks.at(-1);
    const below = last.getBoundingClientRect().bottom +
      parseFloat(getComputedStyle(last).marginBottom);
    if (below + following.getBoundingClientRect().height <=
        footer.top - 3 * mm)
      faults.push(`page ${p + 1} has room for the next block`);
  });
  return {faults, rooms};
}

// Runs in the page: the text of each solution and of each of its
// formulas, in the order of the sheet, without spaces and invisible
// operators.
function solutionTexts() {
  const bare = (e) => e.textContent.replace(/[\s\u2062]/g, '');
  return [...document.querySelectorAll('#sheet-pages .solution')].map(
    (e) => ({text: bare(e), formulas: [...e.querySelectorAll('math')]
      .map(bare)}));
}

// Texts without spaces, as a school writes them, for checking the page.
const minus = (v) => (v < 0 ? '\u2212' : '') + Math.abs(v);
const roman = ['I', 'II', 'III'];
// c times the variable `name`: 5r, r, −r.
const term = (c, name) => (c === 1 ? '' : c === -1 ? '\u2212' : minus(c)) +
  name;
// k times u⃗: u→, −u→, 2u→.
const multiple = (k) => term(k, 'u\u2192');

// The pieces of the text of the solution of the core's exercise `e` that
// carry its numbers: the conclusion of step 1, the point test's answer or
// the values of r and t, the check and S. How the elimination is written
// is the core's tests' to check.
function expectedPieces(e) {
  if (e.k !== undefined) {
    return [`kollinear(linearabhängig):w\u2192=${multiple(e.k)}.`,
            e.art === 'identisch' ? `Fürr=${minus(e.s)}liegtBaufg.` :
              'stimmennichtüberein:Bliegtnichtaufg.'];
  }
  const pieces = [
    'Esgibtkeinkmitw\u2192=k\u00b7u\u2192:',
    `Probein${roman[e.check]}mitr=${minus(e.r)}undt=${minus(e.t)}:`,
    e.left === e.right ? `${minus(e.left)}=${minus(e.right)}:` +
      'DieGleichungisterfüllt.' :
      `Widerspruch:${minus(e.left)}\u2260${minus(e.right)}.`,
  ];
  // Where equations I and II do not determine r and t, the solution says
  // so before it takes another pair.
  if (e.pair[0] !== 0 || e.pair[1] !== 1)
    pieces.push(['IundIIbestimmenrundtnicht',
                 'IundIIhabendieselbelinkeSeite',
                 'DielinkenSeitenvonIundIIunterscheidensichnurimVorzeichen']);
  if (e.point)
    pieces.push(`imPunktS(${e.point.map(minus).join('|')}).`);
  return pieces;
}

const countOfPages = () =>
  document.querySelectorAll('#sheet-pages .page').length;

// Runs in the page: puts the texts into the fields (id to text) one after
// another, as typed, and from then on records each status line shown and
// each change of the sheet's pages in window.shownSince.
function typeAndWatch(fields) {
  for (const [id, text] of fields) {
    const field = document.getElementById(id);
    field.value = text;
    field.dispatchEvent(new Event('input', {bubbles: true}));
  }
  const status = document.getElementById('sheet-status');
  const pages = document.getElementById('sheet-pages');
  const seen = window.shownSince = {statuses: [], pageChanges: 0};
  new MutationObserver(() => seen.statuses.push(status.textContent))
    .observe(status, {childList: true, characterData: true, subtree: true});
  new MutationObserver(() => seen.pageChanges++)
    .observe(pages, {childList: true, subtree: true});
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Runs in the page: the kinds of the exercises shown.
const artsShown = () => [...document.querySelectorAll(
  '#sheet-pages .exercise')].map((e) => e.dataset.art);

// Runs in the page: what the line above the status says, or null while
// it is hidden.
const noteShown = () => {
  const note = document.getElementById('sheet-note');
  return note.hidden ? null : note.textContent;
};

inEachEngine({
  async 'sheet: from its fragment, as the core draws it, twice the same'(
      browser) {
    // Without pictures, the solutions of a group fill one page.
    const plain = {...defaultSheet, picture: 'keins'};
    const core = coreSheet(defaultSheet);
    const first = await openSheet(browser, plain);
    const shown = await first.evaluate(readSheet);
    expectCoreSheet(shown, core, plain);
    assert.equal(shown.hash, fragment(plain), 'the fragment stays');
    assert.deepEqual(first.errors, [], 'errors in the page');
    assert.ok(onlyLocal(first.requests, pageUrl + fragment(plain)),
              `requests left the file: ${first.requests.join(' ')}`);
    // The footers name the sheet, the group and the page; the
    // Lösungsblatt says once under its heading what makes the sheet
    // again, and its solutions carry the exercises' numbers.
    const footers = await first.evaluate(() => [...document.querySelectorAll(
      '#sheet-pages section[data-gruppe="A"] .page')].map((page) => ({
      text: page.querySelector('footer').textContent,
      lines: [...page.querySelectorAll('p.line')].map((p) => p.textContent),
      numbers: [...page.querySelectorAll('.solution')]
        .map((e) => e.dataset.nummer),
    })));
    assert.deepEqual(footers.map((f) => f.text),
                     ['Blatt 4711, Gruppe A', 'Lösungen, Blatt 4711, Gruppe A'],
                     'the footers of group A');
    assert.deepEqual(footers.map((f) => f.lines),
                     [[], ['Blatt 4711 · Bereich \u22126 bis 6']],
                     'the lines under the headings');
    assert.deepEqual(footers.flatMap((f) => f.numbers),
                     core.sheet.groups[0].map((e) => String(e.number)),
                     'every number on the Lösungsblatt');
    await first.close();
    const second = await openSheet(browser, plain);
    assert.deepEqual(await second.evaluate(readSheet), shown,
                     'the same fragment gives the same sheet');
    await second.close();
  },

  async 'sheet: printed on A4, each group and Lösungsblatt on pages of its own'(
      browser) {
    // Without pictures, which have a test of their own, six solutions
    // fill one page.
    const page = await openSheet(browser, {...defaultSheet,
                                           picture: 'keins'});
    const file = path.join(scratch, `sheet-${browser.name}.pdf`);
    const {kinds, texts} = await printedPages(browser, page, file);
    await page.close();
    // Group A: its exercises, then its solutions; then group B. The six
    // exercises fill one page, their solutions another, in every engine.
    assert.equal(kinds, 'EA LA EB LB', 'pages of the printed sheet');
    texts.forEach((text, p) => {
      assert.ok(text.includes('Blatt 4711, Gruppe'),
                `page ${p + 1} names its sheet`);
      assert.ok(kinds.split(' ')[p][0] === 'L' ?
        !text.includes('Zeigen Sie') : !text.includes('Punktprobe'),
                `page ${p + 1} holds only exercises or only solutions`);
    });
    assert.ok(!texts.join('').includes('Neues Blatt'),
              'no controls on the printed pages');
  },

  // A sheet of a line and a plane: in each group every position twice,
  // group B's exercise i of the position of A's; each solution's values
  // are what the shown numbers give, (n·u) r = d − n·a and D = a + r u.
  async 'sheet: Gerade und Ebene, every position in each group, B as A'(
      browser) {
    const page = await openSheet(browser, {...defaultSheet,
                                           kind: 'gerade-ebene'});
    const shown = await page.evaluate(readSheet);
    // Its points lie in the range: no choice of how near.
    assert.ok(await page.evaluate(() =>
      document.getElementById('sheet-points').parentNode.hidden));
    // Under each solution E's piece and g, D marked where g crosses E and
    // lying on g's drawn strokes, whole or dashed behind E.
    const pictures = await page.evaluate(() =>
      [...document.querySelectorAll('#sheet-pages .solution')].map((s) => {
        const svg = s.querySelector('svg[data-bild]');
        const d = svg.querySelector('[data-punkt="D"]');
        const box = d && d.getBBox();
        return {
          art: s.dataset.art, areas: svg.querySelectorAll('polygon').length,
          punkt: d ? d.dataset.koordinaten : null,
          centre: box ? [box.x + box.width / 2, box.y + box.height / 2] : null,
          strokes: [...svg.querySelectorAll('line.line, line.hidden')]
            .map((l) => ['x1', 'y1', 'x2', 'y2'].map((a) =>
              +l.getAttribute(a))),
        };
      }));
    await page.close();
    for (const p of pictures) {
      assert.equal(p.areas, 1, `E drawn in ${p.art}`);
      assert.equal(p.punkt !== null, p.art === 'gerade-ebene:schneidend');
      if (p.centre) {
        const near = p.strokes.some(([x1, y1, x2, y2]) => {
          const [dx, dy] = [x2 - x1, y2 - y1];
          const t = ((p.centre[0] - x1) * dx + (p.centre[1] - y1) * dy) /
            (dx * dx + dy * dy);
          return t >= -0.01 && t <= 1.01 && Math.hypot(
            x1 + t * dx - p.centre[0], y1 + t * dy - p.centre[1]) <= 30;
        });
        assert.ok(near, `D on g: ${p.punkt}`);
      }
    }
    const arts = shown.groups.map((g) => g.exercises.map((e) => e.art));
    assert.equal(arts.length, 2);
    for (const group of arts) {
      for (const p of ['liegt', 'parallel', 'schneidend'])
        assert.equal(group.filter((a) => a === `gerade-ebene:${p}`).length,
                     2, `${p} in ${group}`);
    }
    assert.deepEqual(arts[1], arts[0], 'group B as group A');
    const dot = (x, y) => x[0] * y[0] + x[1] * y[1] + x[2] * y[2];
    shown.groups.forEach((g) => g.exercises.forEach((e, i) => {
      const v = e.werte.split(' ').map(Number);
      const [a, u, n, d] = [v.slice(0, 3), v.slice(3, 6), v.slice(6, 9), v[9]];
      const solution = g.solutions[i];
      assert.equal(Number(solution.koeffizient), dot(n, u), e.werte);
      assert.equal(Number(solution.rechts), d - dot(n, a), e.werte);
      if (e.art === 'gerade-ebene:schneidend') {
        const r = (d - dot(n, a)) / dot(n, u);
        assert.equal(Number(solution.r), r, e.werte);
        assert.equal(solution.punkt, a.map((x, j) => x + r * u[j]).join(' '));
      }
    }));
  },

  // Under each solution of a mixed sheet its Schrägbild at the printed
  // scale: measured from the origin's mark, each marked point lies where
  // the school's projection and the scale under the picture put it, x₁
  // runs at 225°; S lies on both drawn lines, and where skew lines seem to
  // cross, the rear one is broken.
  async 'sheet: the Schrägbild of each solution, measured in mm'(browser) {
    const page = await openSheet(browser, {...mixedSheet, groups: 1,
                                           perGroup: 8});
    const shown = await page.evaluate(() => {
      const mm = 96 / 25.4; // CSS pixels per millimetre, as printed
      return [...document.querySelectorAll('#sheet-pages .solution')]
        .map((solution) => {
          const svg = solution.querySelector('svg[data-bild]');
          const box = svg.getBoundingClientRect();
          const centre = (e) => {
            const r = e.getBoundingClientRect();
            return [(r.left + r.right) / 2 / mm, (r.top + r.bottom) / 2 / mm];
          };
          const lines = [...svg.querySelectorAll('line.line')].map((l) => {
            const r = l.getBoundingClientRect();
            // A stroke's ends from its attributes, in mm on the page.
            const k = box.width / svg.viewBox.baseVal.width / mm;
            const at = (x, y) => [box.left / mm + k * x, box.top / mm + k * y];
            return [at(+l.getAttribute('x1'), +l.getAttribute('y1')),
                    at(+l.getAttribute('x2'), +l.getAttribute('y2')),
                    r.width];
          });
          const axis = svg.querySelector('line.axis');
          return {
            art: solution.dataset.art,
            label: svg.getAttribute('aria-label'),
            scale: solution.querySelector('figcaption').textContent,
            widthMm: box.width / mm,
            viewWidth: svg.viewBox.baseVal.width,
            axis: ['x1', 'y1', 'x2', 'y2'].map((a) => +axis.getAttribute(a)),
            points: [...svg.querySelectorAll('[data-punkt]')].map((p) => ({
              name: p.dataset.punkt,
              at: p.dataset.koordinaten.split(' ').map(Number),
              centre: centre(p),
            })),
            lines,
          };
        });
    });
    await page.close();
    assert.equal(shown.length, 8);
    const units = {'1 LE = 1 cm': 10, '1 LE = 5 mm': 5, '1 LE = 2,5 mm': 2.5,
                   '1 LE = 2 mm': 2};
    const distance = (p, [a, b]) => {
      const [dx, dy] = [b[0] - a[0], b[1] - a[1]];
      const t = Math.max(0, Math.min(1, ((p[0] - a[0]) * dx +
                                         (p[1] - a[1]) * dy) /
                                        (dx * dx + dy * dy)));
      return Math.hypot(p[0] - a[0] - t * dx, p[1] - a[1] - t * dy);
    };
    for (const s of shown) {
      const unit = units[s.scale];
      assert.ok(unit, `a school's scale: ${s.scale}`);
      // Printed at its own size: a hundredth of a millimetre a unit.
      assert.ok(Math.abs(s.widthMm - s.viewWidth / 100) < 0.1, s.art);
      const [x1, y1, x2, y2] = s.axis;
      const angle = Math.atan2(-(y2 - y1), x2 - x1) * 180 / Math.PI;
      assert.ok(Math.abs((angle + 360) % 360 - 225) <= 1, `x₁ at ${angle}°`);
      const origin = s.points.find((p) => p.name === 'O');
      for (const p of s.points) {
        const [a, b, c] = p.at;
        const right = (b - a / 2) * unit;
        const up = (c - a / 2) * unit;
        assert.ok(Math.abs(p.centre[0] - origin.centre[0] - right) <= 0.3 &&
                  Math.abs(origin.centre[1] - p.centre[1] - up) <= 0.3,
                  `${p.name}(${p.at}) in ${s.art}`);
      }
      assert.ok(s.label.startsWith('Schrägbild'), s.label);
      if (s.art === 'schneidend') {
        const point = s.points.find((p) => p.name === 'S');
        assert.ok(point, 'S is marked');
        assert.ok(s.lines.length === 2 && s.lines.every(
          (l) => distance(point.centre, l) <= 0.3), 'S on both lines');
      }
      if (s.art === 'windschief') {
        // Two whole strokes only where the drawn lines do not meet.
        const [g, h] = [s.lines[0], s.lines[s.lines.length - 1]];
        const cross = (p, q, r) =>
          (q[0] - p[0]) * (r[1] - p[1]) - (q[1] - p[1]) * (r[0] - p[0]);
        const meet = s.lines.length === 2 &&
          cross(g[0], g[1], h[0]) * cross(g[0], g[1], h[1]) < 0 &&
          cross(h[0], h[1], g[0]) * cross(h[0], h[1], g[1]) < 0;
        assert.ok(!meet, 'skew lines seen crossing have a gap');
      }
    }
  },

  // On the printed A4 PDF, measured from the name of the origin: each
  // point's name stands where the projection and the printed scale put
  // the point, beside it as the picture sets every name but O's (2.5 mm
  // right and 2.7 mm up, O's 2.7 mm down), within 0.3 mm.
  async 'sheet: the Schrägbild printed to PDF, measured in mm'(browser) {
    if (!browser.prints)
      return;
    // One crossing exercise: its picture alone on the Lösungsblatt.
    const s = {...mixedSheet, groups: 1, perGroup: 1, positions: 's'};
    const page = await openSheet(browser, s);
    const shown = await page.evaluate(() => {
      const solution = document.querySelector('#sheet-pages .solution');
      return {
        scale: solution.querySelector('figcaption').textContent,
        points: [...solution.querySelectorAll('[data-punkt]')].map((p) =>
          [p.dataset.punkt, p.dataset.koordinaten.split(' ').map(Number)]),
      };
    });
    const file = path.join(scratch, `picture-${browser.name}.pdf`);
    await page.pdf(file);
    await page.close();
    const layout = execFileSync('pdftotext', ['-bbox', '-f', '2', '-l', '2',
                                              file, '-'], {encoding: 'utf8'});
    const mm = 25.4 / 72;
    const words = new Map();
    for (const [, x0, y0, x1, y1, word] of layout.matchAll(
      /<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)<\/word>/g)) {
      if (/^[OABS]$/.test(word)) {
        assert.ok(!words.has(word), `one name ${word} on the page`);
        words.set(word, [(+x0 + +x1) / 2 * mm, (+y0 + +y1) / 2 * mm]);
      }
    }
    const unit = {'1 LE = 1 cm': 10, '1 LE = 5 mm': 5, '1 LE = 2,5 mm': 2.5,
                  '1 LE = 2 mm': 2}[shown.scale];
    assert.ok(unit, shown.scale);
    const origin = words.get('O');
    assert.ok(origin, 'the origin named');
    for (const [name, [a, b, c]] of shown.points.filter(([n]) => n !== 'O')) {
      const at = words.get(name);
      assert.ok(at, `${name} printed`);
      // The names' heights cancel: both are set alike, 5.4 mm apart.
      const right = at[0] - origin[0];
      const up = origin[1] - at[1] - 5.4;
      assert.ok(Math.abs(right - (b - a / 2) * unit) <= 0.3 &&
                Math.abs(up - (c - a / 2) * unit) <= 0.3,
                `${name}(${a} | ${b} | ${c}): ${right.toFixed(2)} mm right, ` +
                `${up.toFixed(2)} mm up at ${shown.scale}`);
    }
  },

  // A sheet of two planes opened by its link: in each group every
  // position twice, group B's exercise i of the position of A's, the
  // core's exercises in the core's order; every value of each solution's
  // data attributes worked out again in exact fractions from data-werte
  // alone, and g checked to lie in both planes.
  async 'sheet: Zwei Ebenen, every position in each group, B as A'(browser) {
    const link = '#blatt=4711&von=-6&bis=6&anzahl=6&gruppen=2&loesungen=1' +
      '&art=ebenen&v=2';
    const page = await browser.open(pageUrl + link, 1000, 800);
    await page.waitFor('the sheet', sheetShown);
    const shown = await page.evaluate(readSheet);
    await page.close();
    const core = JSON.parse(execFileSync(sheetDump, [
      '-6', '6', '6', '2', '4711', 'ebenen']));
    assert.equal(shown.groups.length, 2);
    shown.groups.forEach((g, n) => {
      assert.equal(g.exercises.length, 6);
      assert.deepEqual(g.exercises.map((e) => e.werte),
                       core.solved[n].map((e) => e.values.join(' ')),
                       `group ${'AB'[n]} shows the core's exercises`);
    });
    const arts = shown.groups.map((g) => g.exercises.map((e) => e.art));
    for (const group of arts) {
      for (const p of ['identisch', 'parallel', 'schneidend'])
        assert.equal(group.filter((a) => a === `ebenen:${p}`).length, 2,
                     `${p} in ${group}`);
    }
    assert.deepEqual(arts[1], arts[0], 'group B as group A');
    shown.groups.forEach((g) => g.exercises.forEach((e, i) => {
      const solution = g.solutions[i];
      assert.deepEqual(solution, twoPlanesSolved(e.werte), e.werte);
      assert.equal(solution.art, e.art);
    }));
  },

  // Sheets of a plane's equation, in parameter form and by three points:
  // each number of the Lösungsblatt is what the shown numbers give, every
  // number in the range, group B's exercise i of the sizes of A's, and no
  // plane twice in a group.
  async 'sheet: Ebenengleichung, every number from the shown ones, B as A'(
      browser) {
    for (const given of ['', 'punkte']) {
      const s = {...defaultSheet, kind: 'ebene', given};
      const page = await openSheet(browser, s);
      const shown = await page.evaluate(readSheet);
      const form = await page.evaluate(() => {
        const hidden = (id) => document.getElementById(id).closest('[hidden]')
          !== null;
        return {given: document.getElementById('sheet-given').value,
                hidden: ['sheet-given', 'sheet-numbers', 'sheet-points',
                         'sheet-positions'].map(hidden)};
      });
      await page.close();
      // Repeated numbers and points are offered; positions and how near
      // points of intersection lie are not.
      assert.deepEqual(form, {given: given || 'parameterform',
                              hidden: [false, false, true, true]});
      assert.equal(shown.groups.length, 2);
      const inRange = (x) => Number.isInteger(x) && x >= -6 && x <= 6;
      const dot = (x, y) => x[0] * y[0] + x[1] * y[1] + x[2] * y[2];
      const plus = (x, y) => x.map((a, i) => a + y[i]);
      const minus = (x, y) => x.map((a, i) => a - y[i]);
      const gcd = (a, b) => b === 0 ? Math.abs(a) : gcd(b, a % b);
      const sizes = shown.groups.map((g) => g.exercises.map((e, i) => {
        assert.equal(e.art, 'ebene');
        assert.equal(e.gegeben, given || 'parameterform');
        const x = e.werte.split(' ').map(Number);
        assert.ok(x.every((a) => a !== 0 && inRange(a)), e.werte);
        const [p, second, third] = [x.slice(0, 3), x.slice(3, 6), x.slice(6)];
        const [v, w] = given ? [minus(second, p), minus(third, p)] :
          [second, third];
        const solution = g.solutions[i];
        const numbers = (key) => solution[key].split(' ').map(Number);
        if (given)
          assert.deepEqual(numbers('spannvektoren'), [...v, ...w], e.werte);
        const cross = [v[1] * w[2] - v[2] * w[1], v[2] * w[0] - v[0] * w[2],
                       v[0] * w[1] - v[1] * w[0]];
        const factor = gcd(gcd(cross[0], cross[1]), cross[2]);
        const n = cross.map((c) => c / factor);
        const d = dot(n, p);
        assert.deepEqual(numbers('kreuzprodukt'), cross, e.werte);
        assert.equal(Number(solution.faktor), factor, e.werte);
        assert.deepEqual(numbers('normale'), n, e.werte);
        assert.equal(Number(solution.rechts), d, e.werte);
        assert.ok([...v, ...w, ...n, d].every(inRange), e.werte);
        // The check with B, or with p + v unless its products leave 42.
        const fits = (point) => point.every((a, j) => Math.abs(a * n[j]) <= 42);
        const check = given || fits(plus(p, v)) ? plus(p, v) : plus(p, w);
        assert.deepEqual(numbers('probe'), check, e.werte);
        assert.equal(dot(n, check), d, e.werte);
        return {factor, zeros: n.filter((c) => c === 0).length,
                normal: Math.max(...n.map(Math.abs)), right: Math.abs(d),
                plane: (n.find((c) => c !== 0) > 0 ? [...n, d] :
                  [...n, d].map((c) => -c)).join(' ')};
      }));
      for (const group of sizes)
        assert.equal(new Set(group.map((e) => e.plane)).size, 6,
                     'no plane twice in a group');
      sizes[0].forEach((a, i) => {
        const b = sizes[1][i];
        assert.equal(b.factor === 1, a.factor === 1, `factor of ${i + 1}`);
        assert.ok(Math.abs(b.factor - a.factor) <=
                  Math.max(1, Math.floor(a.factor / 4)), `factor of ${i + 1}`);
        assert.equal(b.zeros, a.zeros, `zeros of ${i + 1}`);
        assert.ok(Math.abs(b.normal - a.normal) <= 1, `normal of ${i + 1}`);
        assert.ok(Math.abs(b.right - a.right) <= 1, `d of ${i + 1}`);
      });
    }
  },

  // The compact layout puts a group's eight exercises on one page, two to
  // a row and labelled a) to h); the answer key, one line per exercise
  // with the core's answer, follows both groups on a page of its own.
  async 'sheet: compact, with its answer key, a page for each'(browser) {
    const s = {...mixedSheet, sheet: 815, perGroup: 8, positions: 'sw',
               solutions: 'kurz', compact: true};
    const page = await openSheet(browser, s);
    const file = path.join(scratch, `compact-${browser.name}.pdf`);
    const {kinds} = await printedPages(browser, page, file);
    assert.equal(kinds, 'EA EB K', 'pages of the printed sheet');
    const shown = await page.evaluate(() => ({
      rows: [...document.querySelectorAll('#sheet-pages .exercise-row')]
        .map((row) => row.querySelectorAll('.exercise').length),
      labels: [...document.querySelectorAll('#sheet-pages .exercise h3')]
        .map((h) => h.textContent),
      key: [...document.querySelectorAll(
        '#sheet-pages section[data-teil="kurzloesungen"] .key-line')]
        .map((line) => ({art: line.dataset.art, text: line.textContent})),
    }));
    await page.close();
    assert.deepEqual(shown.rows, Array(8).fill(2), 'two exercises a row');
    assert.deepEqual(shown.labels, [...'abcdefghabcdefgh'].map((l) => l + ')'));
    const solved = coreSheet(s).solved.flat();
    assert.equal(shown.key.length, solved.length, 'a line per exercise');
    const plain = (text) => text.replace(/\s/g, '').replace(/\u2212/g, '-');
    shown.key.forEach((line, i) => {
      const e = solved[i];
      assert.equal(line.art, e.art, `line ${i + 1} of the key`);
      const text = plain(line.text);
      assert.ok(text.includes(`r=${e.r},t=${e.t}`), text);
      if (e.point)
        assert.ok(text.includes(`S(${e.point.join('|')})`), text);
    });
  },

  // The solutions after both groups' exercises, or alone; a sheet without
  // solutions prints its exercises whatever it asks.
  async 'sheet: the solutions printed after both groups, or alone'(browser) {
    const orders = [['loesungen-zuletzt', 1, 'EA EB LA LB'],
                    ['nur-loesungen', 1, 'LA LB'],
                    ['nur-loesungen', 0, 'EA EB']];
    for (const [order, solutions, expected] of orders) {
      const page = await openSheet(browser, {...defaultSheet, order, solutions,
                                             picture: 'keins'});
      const file = path.join(scratch, `order-${browser.name}.pdf`);
      const {kinds, texts} = await printedPages(browser, page, file);
      const parts = await page.evaluate(() => [...document.querySelectorAll(
        '#sheet-pages section')].map((section) =>
        `${section.dataset.teil || 'aufgaben'} ${section.dataset.gruppe}`));
      await page.close();
      assert.equal(kinds, expected, order);
      assert.deepEqual(parts, expected.split(' ').map((k) =>
        `${k[0] === 'L' ? 'loesungen' : 'aufgaben'} ${k[1]}`), order);
      texts.forEach((text) => assert.ok(!/Seite \d/.test(text), order));
    }
  },

  async 'sheet: printed with background graphics, the paper is white'(
      browser) {
    const page = await openSheet(browser, defaultSheet);
    if (!browser.prints) {
      // Where the engine does not print, what it would paint under the
      // page's margins.
      await page.printView();
      const paper = await page.evaluate(() => [
        getComputedStyle(document.documentElement).backgroundColor,
        getComputedStyle(document.documentElement).colorScheme]);
      assert.deepEqual(paper, ['rgb(255, 255, 255)', 'light']);
      await page.close();
      return;
    }
    const file = path.join(scratch, `background-${browser.name}.pdf`);
    await page.pdf(file, true);
    await page.close();
    // The first page at 20 dpi, as a plain RGB picture: every pixel of its
    // 20 mm margins is white.
    const picture = execFileSync('pdftoppm', ['-f', '1', '-l', '1', '-r', '20',
                                              file]);
    const header = /^P6\s+(\d+)\s+(\d+)\s+255\s/.exec(
      picture.subarray(0, 40).toString('latin1'));
    const [width, height] = [Number(header[1]), Number(header[2])];
    const pixels = picture.subarray(header[0].length);
    const margin = Math.floor(20 / 25.4 * 20) - 1;
    let darkest = 255;
    for (let y = 0; y < height; y++) {
      for (let x = 0; x < width; x++) {
        if (x >= margin && x < width - margin && y >= margin &&
            y < height - margin)
          continue;
        const at = 3 * (y * width + x);
        darkest = Math.min(darkest, pixels[at], pixels[at + 1],
                           pixels[at + 2]);
      }
    }
    assert.equal(darkest, 255, 'the darkest value in the margins');
  },

  async 'sheet: an exercise and a solution copied as plain text'(browser) {
    const page = await openSheet(browser, defaultSheet);
    // Runs in the page: the text a copy of the element `selector` gives.
    const copy = (selector) => {
      const range = document.createRange();
      range.selectNodeContents(document.querySelector(selector));
      const selection = document.getSelection();
      selection.removeAllRanges();
      selection.addRange(range);
      const event = new ClipboardEvent('copy', {
        clipboardData: new DataTransfer(), bubbles: true, cancelable: true});
      range.startContainer.dispatchEvent(event);
      return {text: event.clipboardData.getData('text/plain'),
              werte: document.querySelector('.exercise').dataset.werte};
    };
    const exercise = await page.evaluate(copy, '.exercise');
    const v = exercise.werte.split(' ').map(
      (value) => value.replace('-', '\u2212'));
    const line = (name, parameter, a, u) =>
      `${name}: x = (${a.join(' | ')}) + ${parameter} · (${u.join(' | ')})`;
    // The task stands once above the exercises.
    assert.equal(exercise.text, [
      'Aufgabe 1',
      line('g', 'r', v.slice(0, 3), v.slice(3, 6)),
      line('h', 't', v.slice(6, 9), v.slice(9, 12)),
    ].join('\n'));
    assert.deepEqual(await page.evaluate(() =>
      [...document.querySelectorAll('#sheet-pages section:first-child .task')]
        .map((p) => p.textContent)),
    ['Zeigen Sie, dass die Geraden g und h identisch sind.']);
    const solution = (await page.evaluate(copy, '.solution')).text;
    assert.doesNotMatch(solution, /[\u{1d400}-\u{1d7ff}]/u,
                        'no mathematical letters');
    assert.doesNotMatch(solution, /^\S{1,2}$/m, 'no lone token on a line');
    assert.match(solution, /^I: \S+ = .+\nII: .+\nIII: /m,
                 'the equations row by row');
    await page.close();
  },

  async 'sheet: on a phone, the preview\'s text is at least 12 px'(browser) {
    const page = await browser.open(pageUrl + fragment(mixedSheet), 390, 844);
    await page.waitFor('the sheet', sheetShown);
    // Runs in the page: the smallest text of the first page as drawn, its
    // font size times the zoom of the element and all around it. The
    // arrows over vectors' names are marks, not text.
    const smallest = await page.evaluate(() => {
      const sizes = [];
      const first = document.querySelector('#sheet-pages .page');
      const walker = document.createTreeWalker(first, NodeFilter.SHOW_TEXT);
      for (let text = walker.nextNode(); text; text = walker.nextNode()) {
        if (text.textContent.trim() === '' ||
            text.parentElement.matches('mover > :last-child'))
          continue;
        let size = parseFloat(getComputedStyle(text.parentElement).fontSize);
        for (let e = text.parentElement; e; e = e.parentElement)
          size *= parseFloat(getComputedStyle(e).zoom) || 1;
        sizes.push(size);
      }
      return Math.min(...sizes);
    });
    assert.ok(smallest >= 12, `the smallest text: ${smallest} px`);
    await page.close();
  },

  async 'sheet: no exercise or solution runs into the footer'(browser) {
    const identical = {sheet: 17, from: -8, to: 8, perGroup: 30, groups: 2,
                       solutions: 1, kind: 'identisch'};
    const mixed = {...identical, kind: 'gemischt'};
    const sheets = [
      identical, mixed,
      {...identical, perGroup: 7, room: 'linien', roomHeight: 6},
      {...mixed, perGroup: 5, groups: 1, room: 'kaestchen', roomHeight: 15},
      {...mixed, perGroup: 9, room: 'kaestchen', roomHeight: 3,
       title: 'Lange Überschrift für die Klasse 11b',
       line: 'Abgabe am Freitag'},
    ];
    for (const s of sheets) {
      const page = await openSheet(browser, s);
      const shown = await page.evaluate(pagesFilled);
      assert.deepEqual(shown.rooms, s.room ?
        Array(s.perGroup * s.groups).fill(s.room) : [],
                       `room to write under each exercise: ${fragment(s)}`);
      assert.deepEqual(shown.faults, [], `the pages of ${fragment(s)}`);
      await expectNoClash(page);
    }
  },

  async 'sheet: the teacher\'s title and line as text, footers on one line'(
      browser) {
    const cases = [
      {...defaultSheet, title: '<b>&amp; Geraden</b>', line: 'Klasse <i>11b'},
      {...mixedSheet, from: 1000, to: 1100, perGroup: 6, positions: 'psw',
       repeated: true},
    ];
    for (const s of cases) {
      const page = await openSheet(browser, s);
      const shown = await page.evaluate(() => {
        const sections = [...document.querySelectorAll('#sheet-pages section')];
        const footers = [...document.querySelectorAll('#sheet-pages footer')];
        return {
          hash: location.hash,
          field: document.getElementById('sheet-title').value,
          markup: document.querySelectorAll('#sheet-pages b, #sheet-pages i')
            .length,
          titles: sections.map((section) => {
            const heading = section.querySelector('.page h2');
            return [heading.textContent, heading.dataset.titel];
          }),
          lines: sections.map((section) => {
            const line = section.querySelector('.page:first-child p.line');
            return line && line.textContent;
          }),
          // A footer's text on one line, and all of it seen. (WebKit gives
          // no boxes of the text of pages out of sight, but the footer's.)
          footers: footers.map((footer) => {
            const style = getComputedStyle(footer);
            return {text: footer.textContent,
                    lines: Math.round((footer.clientHeight -
                      parseFloat(style.paddingTop)) /
                      parseFloat(style.lineHeight)),
                    whole: footer.scrollWidth <= footer.clientWidth};
          }),
        };
      });
      // Typed into the form, the texts and the room go into the fragment.
      const typed = {title: 'A & B #1', line: '', room: 'linien',
                     roomHeight: 4};
      await page.evaluate((fields) => {
        for (const [id, text] of fields) {
          const field = document.getElementById(id);
          field.value = text;
          field.dispatchEvent(new Event('input', {bubbles: true}));
        }
      }, [['sheet-title', typed.title], ['sheet-line', typed.line],
          ['sheet-room', typed.room],
          ['sheet-room-height', String(typed.roomHeight)]]);
      await page.waitFor('the typed settings in the address',
                         (f) => location.hash === f,
                         [fragment({...s, ...typed})]);
      await page.close();
      const title = s.title || (s.kind === 'gemischt' ?
        'Gegenseitige Lage von Geraden' : 'Identische Geraden im Raum');
      assert.equal(shown.hash, fragment(s), 'the fragment keeps the texts');
      assert.equal(shown.field, s.title || '', 'the title in the form');
      assert.equal(shown.markup, 0, 'markup of the texts');
      assert.deepEqual(shown.titles, [[title, title], [title, title]],
                       'each group\'s first page has the title');
      assert.deepEqual(shown.lines, [s.line || null, s.line || null],
                       'the second line');
      for (const footer of shown.footers) {
        assert.deepEqual([footer.lines, footer.whole], [1, true],
                         `one whole line: ${footer.text}`);
        // No footer names the exercises' numbers or the range.
        assert.ok(!/Nr\.|Bereich/.test(footer.text), footer.text);
      }
    }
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
          // A row is as tall as a line of digits, so a bracket may reach
          // a little above and below it; its middle stays inside.
          const at = part.getBoundingClientRect();
          const middle = (at.top + at.bottom) / 2;
          if (at.left < box.left - 1 || at.right > box.right + 1 ||
              middle < box.top || middle > box.bottom)
            return `${part.textContent} of ${cell.textContent}`;
        }
      }
      return cells.length === 0 ? 'no equations' : null;
    });
    await page.close();
    assert.equal(stray, null, 'out of its cell');
  },

  async 'sheet: a long title wraps beside "Gruppe A"'(browser) {
    const title = 'Übungsblatt zur gegenseitigen Lage von Geraden im Raum ' +
      'für den Leistungskurs Mathematik der Jahrgangsstufe 12, zweites ' +
      'Halbjahr';
    const page = await openSheet(browser, {...defaultSheet, groups: 2, title});
    const placed = await page.evaluate(() => {
      const header = document.querySelector('#sheet-pages .page header');
      const heading = header.querySelector('h2').getBoundingClientRect();
      const group = header.querySelector('.group').getBoundingClientRect();
      return {lines: heading.height, group: group.top - heading.top,
              beside: group.left >= heading.right - 1};
    });
    await page.close();
    assert.ok(placed.beside && placed.group < placed.lines / 2,
              JSON.stringify(placed));
  },

  async 'mixed sheet: from its fragment, as the core draws it, printed'(
      browser) {
    const core = coreSheet(mixedSheet);
    const page = await openSheet(browser, mixedSheet);
    const shown = await page.evaluate(readSheet);
    expectCoreSheet(shown, core, mixedSheet);
    const arts = new Set(core.sheet.groups.flat().map((e) => e.art));
    assert.equal(arts.size, 4, `all four positions: ${[...arts].join(' ')}`);
    assert.equal(shown.hash, fragment(mixedSheet), 'the fragment stays');
    const file = path.join(scratch, `mixed-${browser.name}.pdf`);
    const {kinds, texts} = await printedPages(browser, page, file);
    assert.deepEqual(page.errors, [], 'errors in the page');
    await page.close();
    assert.match(kinds, /^(EA )+(LA )+(EB )+(LB )*LB$/,
                 'pages of the printed mixed sheet');
    assert.ok(texts[0].includes('Untersuchen Sie die gegenseitige Lage'),
              'the task of a mixed sheet');
    assert.ok(texts[kinds.split(' ').indexOf('LA')].includes('gemischt'),
              'the Lösungsblatt says the sheet is mixed');
  },

  async 'mixed sheet: every solution written out with the core\'s numbers'(
      browser) {
    // The second sheet has solutions that pass over I and II.
    const items = [];
    const solutions = [];
    for (const s of [mixedSheet, {...mixedSheet, groups: 1, sheet: 10}]) {
      items.push(...coreSheet(s).sheet.groups.flat());
      const page = await openSheet(browser, s);
      solutions.push(...await page.evaluate(solutionTexts));
      await page.close();
    }
    assert.equal(solutions.length, items.length, 'one solution per exercise');
    items.forEach((e, n) => {
      const {text, formulas} = solutions[n];
      // A piece of several wordings is written in one of them.
      for (const piece of expectedPieces(e)) {
        assert.ok([].concat(piece).some((one) => text.includes(one)),
                  `solution ${n + 1} (${e.art}) writes ${piece}: ${text}`);
      }
      // Terms as a school writes them: no 1r or −1t, no r · 5.
      for (const formula of formulas) {
        const odd = /(^|[^\d])1[rtk]|[rtk]\u00b7\d/.exec(formula);
        assert.equal(odd && odd[0], null, `solution ${n + 1}: ${formula}`);
      }
    });
    assert.ok(items.some((e) => e.pair && (e.pair[0] !== 0 || e.pair[1] !== 1)),
              'a solution passes over I and II');
  },

  async 'mixed sheet: a range without some positions says which'(browser) {
    const page = await openSheet(browser, {...mixedSheet, from: -11, to: 1,
                                           perGroup: 5, groups: 1});
    const text = await page.evaluate(() =>
      document.getElementById('sheet-status').textContent);
    assert.ok(text.includes('gibt es weder identische noch echt parallele ' +
                            'Geraden'), `the sentence: ${text}`);
    const arts = await page.evaluate(() => [...document.querySelectorAll(
      '#sheet-pages .exercise')].map((e) => e.dataset.art));
    assert.ok(arts.length === 5 && arts.every((a) => a === 'schneidend' ||
                                                     a === 'windschief'),
              `the exercises: ${arts.join(' ')}`);
    await page.close();
  },

  async 'mixed sheet: only the chosen positions, at least one'(browser) {
    const s = {...mixedSheet, perGroup: 6, groups: 1, positions: 'sw'};
    const core = coreSheet(s);
    const page = await openSheet(browser, s);
    const shown = await page.evaluate(readSheet);
    expectCoreSheet(shown, core, s);
    assert.deepEqual([...new Set(await page.evaluate(artsShown))].sort(),
                     ['schneidend', 'windschief'], 'the positions shown');
    assert.equal(shown.hash, fragment(s), 'the fragment keeps the choice');
    assert.ok(shown.status.includes('(nur schneidend, windschief)'),
              `the status: ${shown.status}`);
    // Without any position the form says what is missing.
    await page.evaluate(() => {
      for (const id of ['sheet-gemischt-s', 'sheet-gemischt-w']) {
        const box = document.getElementById(id);
        box.checked = false;
        box.dispatchEvent(new Event('input', {bubbles: true}));
      }
    });
    await page.waitFor('what is missing', statusShows,
                       ['Wählen Sie mindestens eine Lage.']);
    await page.close();
  },

  async 'mixed sheet: without identical lines, no count to wait for'(
      browser) {
    // The range takes minutes to count; a mixed sheet without identical
    // lines numbers none and so is drawn at once.
    const page = await openSheet(browser, defaultSheet);
    await page.evaluate(() => {
      document.getElementById('sheet-gemischt-i').checked = false;
    });
    await page.evaluate(typeAndWatch, [
      ['sheet-kind', 'gemischt'], ['sheet-count', '4'],
      ['sheet-from', '100'], ['sheet-to', '10503']]);
    const statuses = await page.evaluate(() => window.shownSince.statuses);
    await page.waitFor('the sheet', (text) => document.getElementById(
      'sheet-status').textContent.startsWith(text), ['Blatt 4711, gemischt']);
    assert.ok(!statuses.some((text) => text.includes('gezählt')),
              `the statuses: ${statuses.join(' | ')}`);
    await page.close();
  },

  async 'mixed sheet: on screen before a slow count, numbered or not after'(
      browser) {
    // The range takes minutes to count; its mixed sheet shows at once,
    // the same exercises as the core draws, and waits only for the
    // numbers of its identical ones. Stopped, they stay without one.
    const s = {...mixedSheet, from: 100, to: 10503, perGroup: 4, groups: 1};
    const page = await browser.open(pageUrl + fragment(s));
    await page.waitFor('the sheet and the count for its numbers', () =>
      document.querySelector('#sheet-pages .exercise') &&
      document.getElementById('sheet-status').textContent
        .includes('für ihre Nummern gezählt'));
    const shown = await page.evaluate(readSheet);
    const exercises = shown.groups[0].exercises;
    assert.ok(exercises.some((e) => e.art === 'identisch'),
              'identical lines on the sheet');
    assert.ok(exercises.every((e) => e.nummer === undefined),
              'no numbers before the count');
    await page.click('#sheet-stop');
    await page.waitFor('the sentence', statusShows,
                       ['stehen ohne Nummer auf dem Blatt']);
    const after = await page.evaluate(readSheet);
    assert.deepEqual(after.groups, shown.groups, 'the sheet stays');
    assert.ok(after.status.startsWith('Blatt 4711, gemischt'),
              `the status: ${after.status}`);
    await page.close();
  },

  async 'mixed sheet: small ranges with repeated numbers, else the hint'(
      browser) {
    const s = {...mixedSheet, from: -3, to: 3, perGroup: 6, groups: 1,
               repeated: true};
    const core = coreSheet(s);
    const page = await openSheet(browser, s);
    const shown = await page.evaluate(readSheet);
    expectCoreSheet(shown, core, s);
    assert.equal(shown.hash, fragment(s), 'the fragment keeps the choice');
    await page.close();
    const different = await browser.open(pageUrl + fragment(
      {...s, repeated: false}));
    await different.waitFor('the hint', statusShows,
                            ['„Zahlen: dürfen sich wiederholen“']);
    assert.equal(await different.evaluate(countOfPages), 0, 'pages shown');
    await different.close();
  },

  async 'mixed sheet: beyond the numbering limit, identical ones unnumbered'(
      browser) {
    const s = {...mixedSheet, from: -11, to: 11, perGroup: 4, groups: 1};
    const core = coreSheet(s);
    assert.equal(core.total.state, 'limit', 'the range passes the limit');
    const page = await openSheet(browser, s);
    const shown = await page.evaluate(readSheet);
    expectCoreSheet(shown, core, s);
    assert.ok(shown.status.includes('Identische Geraden gibt es hier mehr ' +
                                    'als 3\u202f000\u202f000; sie stehen ' +
                                    'ohne Nummer auf dem Blatt.'),
              `the status: ${shown.status}`);
    await page.close();
  },

  async 'sheet: settings without a sheet are refused at once, with why'(
      browser) {
    const lowerAbove = 'Die untere Grenze liegt über der oberen.';
    const tooWide = (range) => `Der Bereich ${range} reicht zu weit: ` +
      'Gemischte Blätter gibt es für Bereiche innerhalb von ' +
      '\u22121\u202f000\u202f000 bis 1\u202f000\u202f000.';
    const cases = [
      [{from: 6, to: -6, kind: 'identisch'}, lowerAbove],
      [{from: 6, to: -6, kind: 'gemischt'}, lowerAbove],
      [{from: 1000, to: 1004000, kind: 'gemischt'},
       tooWide('1000 bis 1\u202f004\u202f000')],
      [{from: -1000001, to: 0, kind: 'gemischt'},
       tooWide('\u22121\u202f000\u202f001 bis 0')],
    ];
    const page = await openSheet(browser, defaultSheet);
    for (const [changed, reason] of cases) {
      // The reason is there as soon as the core has read the settings,
      // with no count or draw to wait for.
      await page.evaluate((fields) => {
        for (const [id, text] of fields) {
          const field = document.getElementById(id);
          field.value = text;
          field.dispatchEvent(new Event('input', {bubbles: true}));
        }
      }, [['sheet-kind', changed.kind], ['sheet-from', String(changed.from)],
          ['sheet-to', String(changed.to)]]);
      await page.waitFor('the reason', statusShows, [reason], 2000);
      const shown = await page.evaluate(() => {
        return {
          status: document.getElementById('sheet-status').textContent,
          stopHidden: document.getElementById('sheet-stop').hidden,
          pages: document.querySelectorAll('#sheet-pages .page').length,
          hash: location.hash,
        };
      });
      assert.deepEqual(shown, {status: reason, stopHidden: true, pages: 0,
                               hash: fragment({...defaultSheet, ...changed})},
                       JSON.stringify(changed));
    }
    await page.close();
    // So does a link.
    const link = await browser.open(pageUrl + fragment(
      {...mixedSheet, from: 6, to: -6}));
    await link.waitFor('the reason', statusShows, [lowerAbove]);
    await link.close();
  },

  async 'sheet: a link of older rules or with wrong settings says so'(
      browser) {
    const withoutVersion = fragment(defaultSheet).replace(/&v=\d+$/, '');
    // A value out of range gives the nearest allowed one, which the form
    // and the address show; one not understood, the default.
    const most = {...defaultSheet, perGroup: 30};
    // A link without a version is drawn by the oldest rules kept, 2.
    const cases = [
      [withoutVersion, 'Dieser Link stammt aus einer früheren Version der ' +
       'Seite: Das Blatt wurde nach den neuen Regeln gezogen und kann vom ' +
       'damaligen abweichen.', defaultSheet,
       fragment(defaultSheet).replace(/&v=\d+$/, '&v=2'), 2],
      [fragment(defaultSheet).replace('anzahl=6', 'anzahl=31'),
       'Im Link außerhalb der Grenzen: „anzahl=31“ (stattdessen 30).', most,
       fragment(most)],
      [fragment(defaultSheet).replace('anzahl=6', 'anzahl=1e9'),
       'Im Link nicht verstanden: „anzahl=1e9“ (stattdessen 6).',
       defaultSheet, fragment(defaultSheet)],
    ];
    for (const [link, note, s, hash, rules] of cases) {
      const page = await browser.open(pageUrl + link);
      await page.waitFor('the sheet', sheetShown);
      const shown = await page.evaluate(readSheet);
      expectCoreSheet(shown, coreSheet(s, rules), s);
      assert.equal(await page.evaluate(noteShown), note, link);
      assert.equal(shown.hash, hash,
                   'the address, of these rules and settings');
      assert.equal(await page.evaluate(() =>
        document.getElementById('sheet-count').value), String(s.perGroup),
                   'the form');
      assert.ok(await page.evaluate(() =>
        document.getElementById('sheet-mixed').hidden),
                'no settings of mixed sheets for identical ones');
      // A setting changed is no longer the link's.
      await page.evaluate(() => {
        const field = document.getElementById('sheet-number');
        field.value = '815';
        field.dispatchEvent(new Event('input', {bubbles: true}));
      });
      assert.equal(await page.evaluate(noteShown), null, 'after a change');
      await page.close();
    }
  },

  // A mixed sheet of rules 2 stays one of rules 2 when a setting changes,
  // and "Neues Blatt" draws one of the newest rules.
  async 'sheet: a link of rules 2 keeps them until a new sheet is drawn'(
      browser) {
    const old = fragment(mixedSheet).replace(/&v=\d+$/, '&v=2');
    const page = await browser.open(pageUrl + old, 1000, 800);
    await page.waitFor('the sheet', sheetShown);
    assert.equal(await page.evaluate(() => location.hash), old);
    await page.evaluate(() => {
      const field = document.getElementById('sheet-title');
      field.value = 'Test';
      field.dispatchEvent(new Event('input', {bubbles: true}));
    });
    await page.waitFor('the title in the address', () =>
      location.hash.includes('titel=Test'));
    assert.match(await page.evaluate(() => location.hash), /&v=2$/);
    await page.evaluate(() => document.getElementById('sheet-new').click());
    await page.waitFor('a new sheet of the newest rules', (v) =>
      location.hash.endsWith(`&v=${v}`), [rulesVersion]);
    await page.close();
  },

  // The links that geraden-blatt reads too (tests/sheet_link_test.cpp),
  // with the settings the form must show and the fragment written back.
  async 'sheet: the shared table of links, read as geraden-blatt reads them'(
      browser) {
    const table = readFileSync(new URL('../data/sheet_links.tsv',
                                       import.meta.url), 'utf8')
      .trimEnd().split('\n').slice(1);
    for (const row of table) {
      const [link, ...expected] = row.split('\t');
      const written = expected.pop();
      const page = await browser.open(pageUrl + link.slice(link.indexOf('#')));
      // The form is filled at once, from the settings the core read.
      await page.waitFor('the form filled and the fragment written back',
                         (w) => location.hash === w &&
                           document.getElementById('sheet-number').value !==
                             '', [written]);
      const form = await page.evaluate(() => {
        const value = (id) => document.getElementById(id).value;
        // The positions of the kind, or of the kind practised where the
        // kind has no choice of them.
        const positions = document.getElementById('sheet-positions');
        const choice = (art) =>
          positions.querySelector(`[data-art="${CSS.escape(art)}"]`);
        const boxes = choice(value('sheet-kind')) ||
          choice(positions.dataset.practised);
        return [value('sheet-number'), value('sheet-from'), value('sheet-to'),
                value('sheet-kind'), value('sheet-count'),
                value('sheet-groups'), value('sheet-solutions'),
                value('sheet-test'),
                [...boxes.querySelectorAll('input')]
                  .filter((box) => box.checked).map((box) => box.value)
                  .join(''),
                value('sheet-numbers'), value('sheet-given'), value('sheet-room'),
                value('sheet-room-height'), value('sheet-title'),
                value('sheet-line')];
      });
      assert.deepEqual(form, expected, link);
      await page.close();
    }
  },

  async 'sheet: for a test, student pages name no sheet, solutions give points'(
      browser) {
    const s = {...mixedSheet, sheet: 815, perGroup: 3, groups: 2, test: 1};
    const page = await openSheet(browser, s);
    const pages = await page.evaluate(() =>
      [...document.querySelectorAll('#sheet-pages .page')].map((p) => ({
        solutions: p.querySelector('.solution') !== null,
        text: p.textContent})));
    assert.ok(pages.some((p) => p.solutions) &&
              pages.some((p) => !p.solutions));
    for (const p of pages) {
      if (p.solutions) {
        assert.match(p.text, /Blatt 815/);
        assert.match(p.text, /Bewertung: \(1\) 2 BE/);
      } else {
        for (const named of ['815', 'Bereich', '#blatt', 'Bewertung'])
          assert.ok(!p.text.includes(named), `${named} in: ${p.text}`);
      }
    }
    // The sum of each group under the heading of its Lösungsblatt, below
    // the settings that make the sheet again.
    const lines = await page.evaluate(() => [...document.querySelectorAll(
      '#sheet-pages .page')].map((p) => [...p.querySelectorAll('p.line')]
      .map((line) => line.textContent)).filter((l) => l.length > 0));
    assert.equal(lines.length, 2, 'lines under two headings');
    for (const [settings, points] of lines) {
      assert.equal(settings, 'Blatt 815 · Bereich \u22126 bis 6 · gemischt');
      assert.match(points, /^Erwartungshorizont: zusammen \d+ BE$/);
    }
    assert.equal(await page.evaluate(() =>
      document.getElementById('sheet-test').value), '1');
    assert.equal(await page.evaluate(() => location.hash), fragment(s));
    await page.close();
  },

  async 'sheet: the footers number the pages of each part from 1'(browser) {
    for (const s of [mixedSheet, {...mixedSheet, sheet: 815, test: 1}]) {
      const page = await openSheet(browser, s);
      const pages = await page.evaluate(() => [...document.querySelectorAll(
        '#sheet-pages .page')].map((p) => ({
        group: p.parentNode.dataset.gruppe,
        solutions: p.querySelector('h2').textContent.startsWith('Lösungen'),
        footer: p.querySelector('footer').textContent})));
      await page.close();
      // The pages of each part, a group's exercises or its solutions.
      const parts = [];
      pages.forEach((p, n) => {
        const before = pages[n - 1];
        if (!before || before.group !== p.group ||
            before.solutions !== p.solutions)
          parts.push([]);
        parts[parts.length - 1].push(p);
      });
      assert.equal(parts.length, 4, `${fragment(s)}: the parts`);
      for (const part of parts) {
        const {group, solutions} = part[0];
        const words = solutions ? `Lösungen, Blatt ${s.sheet}, Gruppe ${group}` :
          s.test ? `Gruppe ${group}` : `Blatt ${s.sheet}, Gruppe ${group}`;
        assert.deepEqual(part.map((p) => p.footer), part.length === 1 ?
          [words] : part.map((p, n) => `${words}, Seite ${n + 1} von ` +
                             `${part.length}`), fragment(s));
      }
      assert.ok(parts.every((part) => part.length > 1),
                `${fragment(s)}: every part on more than one page`);
    }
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
    assert.equal(await page.evaluate(() => location.hash), fragment(changed),
                 'the fragment follows the setting');
    await page.close();
  },

  async 'sheet: Back shows the sheet before, the bare address the start'(
      browser) {
    const page = await browser.open(pageUrl + fragment(defaultSheet));
    await page.waitFor('the sheet', sheetShown);
    const sheetOf = () => ({
      hash: location.hash,
      number: document.getElementById('sheet-number').value,
      status: document.getElementById('sheet-status').textContent,
      onSheet: !document.getElementById('sheet').hidden,
    });
    const shownNow = async () => {
      await page.waitFor('the sheet', sheetShown);
      return page.evaluate(sheetOf);
    };
    const newSheet = async (before) => {
      await page.evaluate(() => document.getElementById('sheet-new').click());
      await page.waitFor('a new sheet', (hash) => location.hash !== hash,
                         [before.hash]);
      return shownNow();
    };
    const back = async (from) => {
      await page.evaluate(() => history.back());
      await page.waitFor('the address before', (hash) =>
        location.hash !== hash, [from.hash]);
    };
    const first = await shownNow();
    const second = await newSheet(first);
    const third = await newSheet(second);
    assert.notEqual(second.number, third.number, 'two new sheets');
    await back(third);
    const again = await shownNow();
    assert.deepEqual(again, second, 'Back after two new sheets: the first');
    assert.ok(again.status.startsWith(`Blatt ${second.number}:`),
              again.status);
    await back(second);
    assert.deepEqual(await shownNow(), first, 'and then the linked one');
    // Typing into a field is one entry, however many keys.
    await page.evaluate(() => {
      const field = document.getElementById('sheet-number');
      field.focus();
      for (const text of ['8', '81', '815']) {
        field.value = text;
        field.dispatchEvent(new Event('input', {bubbles: true}));
      }
    });
    await page.waitFor('sheet 815', () => document.getElementById(
      'sheet-status').textContent.startsWith('Blatt 815:'));
    await back(await page.evaluate(sheetOf));
    assert.deepEqual(await shownNow(), first, 'Back before the typing');
    // An address without a sheet shows the start, which the bare address
    // opens with, and so does one the page does not know.
    for (const bare of ['', '#foo']) {
      await page.evaluate((hash) => { location.hash = hash; }, bare);
      await page.waitFor('the start', () =>
        document.getElementById('sheet').hidden &&
        !document.getElementById('start').hidden);
      assert.equal(await page.evaluate(() => location.hash), '', bare);
    }
    await page.close();
  },

  async 'sheet: "Link kopieren" copies the address, or selects it'(
      browser) {
    const page = await browser.open(pageUrl + fragment(defaultSheet));
    await page.waitFor('the sheet', sheetShown);
    // The clipboard as the page sees it: one that takes the text, and
    // none at all.
    for (const clipboard of [true, false]) {
      const said = await page.evaluate((withClipboard) => {
        window.copiedLink = null;
        Object.defineProperty(navigator, 'clipboard', {
          configurable: true,
          value: withClipboard ? {
            writeText: (text) => {
              window.copiedLink = text;
              return Promise.resolve();
            },
          } : undefined,
        });
        document.getElementById('sheet-copied').textContent = '';
        document.getElementById('sheet-copy-link').click();
        return new Promise((resolve) => setTimeout(resolve, 50)).then(() => {
          const field = document.getElementById('sheet-link');
          return {said: document.getElementById('sheet-copied').textContent,
                  copied: window.copiedLink, href: location.href,
                  field: field.hidden ? null : field.value,
                  selected: field.hidden ? null :
                    field.value.slice(field.selectionStart,
                                      field.selectionEnd)};
        });
      }, clipboard);
      if (clipboard) {
        assert.equal(said.copied, said.href, 'the link on the clipboard');
        assert.equal(said.said, 'Link kopiert');
        assert.equal(said.field, null, 'no field');
      } else {
        assert.equal(said.field, said.href, 'the link in its field');
        assert.equal(said.selected, said.href, 'selected');
        assert.match(said.said, /^Link (kopiert|markiert)/);
      }
    }
    await page.close();
  },

  async 'sheet: too few exercises, then the largest sheet'(browser) {
    const s = {sheet: 3, from: 1, to: 12, perGroup: 6, groups: 2,
               solutions: 0};
    const page = await browser.open(pageUrl + fragment(s));
    await page.waitFor('the offer', () =>
      !document.getElementById('sheet-largest').hidden);
    const [reason, offer] = await page.evaluate(() => [
      document.getElementById('sheet-status').textContent,
      document.getElementById('sheet-largest').textContent]);
    assert.ok(reason.includes('nur 6 wesentlich verschiedene'),
              `the reason: ${reason}`);
    assert.equal(offer, 'Blatt mit 3 Aufgaben je Gruppe erstellen',
                 'the offer');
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
      [5, -5, 'Die untere Grenze liegt über der oberen.'],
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
      assert.equal(await page.evaluate(countOfPages), 0,
                   `pages of the sheet for ${from}..${to}`);
      await page.close();
    }
  },

  async 'sheet: an empty range names the nearest with exercises, and opens it'(
      browser) {
    const nearestShown = () =>
      !document.getElementById('sheet-nearest').hidden;
    for (const kind of [defaultSheet, mixedSheet]) {
      const s = {...kind, from: -3, to: 3};
      const page = await browser.open(pageUrl + fragment(s));
      await page.waitFor(`the nearest range for ${s.kind}`, nearestShown);
      const [status, button] = await page.evaluate(() => [
        document.getElementById('sheet-status').textContent,
        document.getElementById('sheet-nearest').textContent]);
      assert.ok(status.endsWith(
        'Der nächste Bereich mit Aufgaben: \u22126 bis 6.'), status);
      assert.equal(button, 'Bereich \u22126 bis 6 öffnen');
      await page.click('#sheet-nearest');
      await page.waitFor('its sheet', sheetShown);
      const opened = {...s, from: -6, to: 6};
      assert.equal(await page.evaluate(() => location.hash), fragment(opened),
                   s.kind);
      expectCoreSheet(await page.evaluate(readSheet), coreSheet(opened),
                      opened);
      await page.close();
    }
  },

  async 'sheet: a long count shows progress and can be stopped'(browser) {
    const page = await browser.open(pageUrl + fragment(
      {...defaultSheet, from: 100, to: 10503}));
    await page.waitFor('the progress line', statusShows, ['werden gezählt']);
    await page.click('#sheet-stop');
    await page.waitFor('the sentence', statusShows, ['abgebrochen']);
    assert.equal(await page.evaluate(countOfPages), 0,
                 'pages of a sheet from part of a range');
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

  async 'sheet: a form made invalid shows nothing asked for before it'(
      browser) {
    const message = 'Die Grenzen des Bereichs sind ganze Zahlen.';
    const fieldOf = {sheet: 'sheet-number', from: 'sheet-from',
                     to: 'sheet-to'};
    const typed = (settings) => Object.entries(settings).map(
      ([name, value]) => [fieldOf[name], String(value)]);
    // The page opens `first`; then the form asks for `asked` and at once
    // loses the bound `cleared`. A count of -9..9 takes less time than one
    // of -10..10.
    const cases = [
      {running: 'count', first: {...defaultSheet, sheet: 7, from: -10,
                                 to: 10},
       asked: {from: -9, to: 9}, cleared: 'from'},
      {running: 'draw', first: defaultSheet, asked: {sheet: 815},
       cleared: 'to'},
    ];
    for (const {running, first, asked, cleared} of cases) {
      const started = Date.now();
      const page = await openSheet(browser, first);
      // Longer than the count and draw of `first`.
      const firstTook = Date.now() - started;
      await page.evaluate(typeAndWatch, [...typed(asked), [fieldOf[cleared],
                                                           '']]);
      await sleep(firstTook);
      const shown = await page.evaluate(() => ({
        status: document.getElementById('sheet-status').textContent,
        problem: document.getElementById('sheet-message').classList
          .contains('problem'),
        stopHidden: document.getElementById('sheet-stop').hidden,
        seen: window.shownSince,
      }));
      assert.deepEqual(shown, {
        status: message, problem: true, stopHidden: true,
        seen: {statuses: shown.seen.statuses.filter((t) => t === message),
               pageChanges: 0},
      }, `while the form is invalid during a ${running}`);
      // Valid again: the sheet the form asks for.
      const wanted = {...first, ...asked};
      await page.evaluate(typeAndWatch,
                          typed({[cleared]: wanted[cleared]}));
      await page.waitFor(`sheet ${wanted.sheet} after the ${running}`,
                         (text) => document.getElementById('sheet-status')
                           .textContent.startsWith(text),
                         [`Blatt ${wanted.sheet}:`]);
      expectCoreSheet(await page.evaluate(readSheet), coreSheet(wanted),
                      wanted);
      assert.equal(await page.evaluate(() => location.hash),
                   fragment(wanted), `the fragment after the ${running}`);
      await page.close();
    }
  },

  async 'views: switch by button, the program starts when first shown'(
      browser) {
    const page = await openSheet(browser, defaultSheet);
    // The page's markup holds the program's first words; the program
    // itself has not started.
    const program = () => ({
      status: document.getElementById('status').textContent,
      output: document.getElementById('output').textContent,
    });
    const before = await page.evaluate(program);
    assert.equal(before.status, '', 'the program waits until its view is shown');
    assert.ok(before.output.endsWith(question), 'its first words');
    await page.click('#show-program');
    await waitForText(page, question);
    const after = await page.evaluate(program);
    assert.equal(after.status, 'Das Programm läuft.');
    assert.equal(after.output, before.output, 'its first words, once');
    assert.equal(await page.evaluate(() => location.hash), '#programm',
                 'the program view\'s fragment');
    await page.click('#show-sheet');
    await page.waitFor('the sheet view\'s fragment',
                       () => location.hash.startsWith('#blatt='));
    await page.waitFor('the sheet', sheetShown);
    await page.close();
  },
});
