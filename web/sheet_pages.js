'use strict';
// The pages of a worksheet as they print on A4: the exercises of each
// group, with room to write if chosen, then its Lösungsblatt, with the
// lines and the steps of each solution in MathML, each page filled with as
// many as its height holds. Everything shown comes from the core's answer;
// this file only writes it down.
const sheetPages = (function () {
  const MATHML = 'http://www.w3.org/1998/Math/MathML';
  const MINUS = '\u2212';
  const DOT = '\u00b7';
  const THEREFORE = '\u21d2';
  // The invisible times between a number and its variable, as in 5r.
  const TIMES = '\u2062';
  const EQUATIONS = ['I', 'II', 'III'];
  const TITLES = {
    identisch: 'Identische Geraden im Raum',
    gemischt: 'Gegenseitige Lage von Geraden',
  };
  const TASKS = {
    identisch: 'Zeigen Sie, dass die Geraden g und h identisch sind.',
    gemischt: 'Untersuchen Sie die gegenseitige Lage der Geraden g und h. ' +
      'Berechnen Sie gegebenenfalls die Koordinaten des Schnittpunkts.',
  };

  // Numbers as a German text shows them: a real minus sign, and thin
  // spaces between groups of three digits in large ones.
  function shown(value) {
    let digits = String(Math.abs(value));
    if (digits.length > 4)
      digits = digits.replace(/\B(?=(\d{3})+$)/g, '\u202f');
    return (value < 0 ? MINUS : '') + digits;
  }

  // --- MathML ---

  function math(tag, children, className) {
    const made = document.createElementNS(MATHML, tag);
    if (className)
      made.setAttribute('class', className);
    (children || []).forEach(function (child) {
      made.append(typeof child === 'string' ? document.createTextNode(child)
                                            : child);
    });
    return made;
  }

  function mo(text) { return math('mo', [text]); }
  function mi(text) { return math('mi', [text]); }
  function mtext(text) { return math('mtext', [text]); }

  function mn(value) {
    if (value < 0)
      return math('mrow', [mo(MINUS), math('mn', [String(-value)])]);
    return math('mn', [String(value)]);
  }

  // A number as a factor or summand: negative ones in brackets.
  function bracketed(value) {
    if (value >= 0)
      return mn(value);
    return math('mrow', [mo('('), mn(value), mo(')')]);
  }

  // A fraction [numerator, denominator] in lowest terms.
  function fraction(q) {
    if (q[1] === 1)
      return mn(q[0]);
    const quotient = math('mfrac', [mn(Math.abs(q[0])), mn(q[1])]);
    return q[0] < 0 ? math('mrow', [mo(MINUS), quotient]) : quotient;
  }

  // `content` in a box of the given height and depth. Firefox makes a
  // token as tall as its font's ascent and descent, the other engines as
  // its ink, so that rows of equations and lines with an arrowed name came
  // out a third taller in Firefox, and a sheet took more pages there; in
  // boxes of their own size they are alike everywhere.
  function fixedBox(content, height, depth) {
    const box = math('mpadded', [content]);
    box.setAttribute('height', height);
    box.setAttribute('depth', depth);
    return box;
  }

  // The arrow may reach above the box, into the line's leading.
  function arrowed(name) {
    const arrow = mo('\u2192');
    arrow.setAttribute('stretchy', 'false');
    return fixedBox(math('mover', [mi(name), arrow]), '0.7em', '0.25em');
  }

  // Firefox spaces table rows by the rowspacing attribute, the others by
  // the cells' padding: no rowspacing makes both look alike.
  function mathTable(rows, className) {
    const made = math('mtable', rows, className);
    made.setAttribute('rowspacing', '0');
    return made;
  }

  // A column vector of terms, each a line of digits and letters.
  function vectorOf(cells) {
    return mathTable(cells.map(function (cell) {
      return math('mtr', [math('mtd', [fixedBox(math('mrow', cell), '0.72em',
                                                '0.05em')])]);
    }), 'vector');
  }

  function vector(values) {
    return vectorOf(values.map(function (value) {
      return [mn(value)];
    }));
  }

  // What a screen reader says for a formula where it cannot read MathML:
  // "Vektor x" for an arrowed name, a column vector as its components
  // between brackets, apart by semicolons (a comma between numbers would
  // be heard as a decimal comma), and equations row by row.
  const SPOKEN = {'\u00b7': 'mal', '\u21d2': 'also', '\u21d4': 'gleichwertig',
                  '\u2260': 'ungleich', '\u2192': '', '\u2062': ''};

  function spoken(node) {
    const parts = Array.prototype.map.call(node.children, spoken);
    switch (node.localName) {
    case 'mo':
      return node.textContent in SPOKEN ? SPOKEN[node.textContent]
                                        : node.textContent;
    case 'mi': case 'mn': case 'mtext':
      return node.textContent;
    case 'mover':
      return 'Vektor ' + parts[0];
    case 'mfrac':
      return parts[0] + '/' + parts[1];
    case 'mtable':
      return node.getAttribute('class') === 'vector' ?
        'Spaltenvektor (' + parts.join('; ') + ')' : parts.join('; ');
    case 'mrow':
      // A sign and its number stay together: "−4", not "− 4".
      if (parts.length === 2 && parts[0] === MINUS)
        return MINUS + parts[1];
    }
    return parts.filter(Boolean).join(' ').replace(/\( | \)| :/g,
                                                   function (gap) {
      return gap.trim();
    });
  }

  // A formula: its MathML and what is said for it.
  function formula(content, display) {
    const made = math('math', [content]);
    if (display)
      made.setAttribute('display', 'block');
    made.setAttribute('alttext', spoken(made));
    return made;
  }

  // A formula as plain text, as a copy takes it where MathML does not go:
  // "g: x = (−4 | 6 | −6) + r · (5 | −5 | 4)", a fraction as 1/2, and
  // equations row by row. The letters stay plain, not mathematical italic.
  function written(node) {
    switch (node.localName) {
    case 'mo':
      return node.textContent === TIMES ? '' : node.textContent;
    case 'mi': case 'mn': case 'mtext':
      return node.textContent;
    case 'mover':
      return node.firstElementChild ? written(node.firstElementChild) : '';
    }
    const parts = Array.prototype.map.call(node.children, written);
    switch (node.localName) {
    case 'mfrac':
      return parts.join('/');
    case 'mtable':
      return node.getAttribute('class') === 'vector' ?
        '(' + parts.join(' | ') + ')' : parts.join('\n');
    case 'mtr':
      return parts.filter(Boolean).join(' ');
    }
    // A sign and its number, and a number and its variable (apart by the
    // invisible times), stay together: "−4", "5r".
    let text = '';
    Array.prototype.forEach.call(node.children, function (child, n) {
      const glued = n === 0 || parts[n - 1] === MINUS && n === 1 ||
        child.previousElementSibling.textContent === TIMES ||
        child.textContent === TIMES;
      text += (glued ? '' : ' ') + parts[n];
    });
    return text.replace(/\( | \)| :/g, function (gap) {
      return gap.trim();
    });
  }

  // The plain text of what `range` holds of the pages: formulas written
  // out, each heading, paragraph and formula of a block on a line of its
  // own.
  function plainText(range) {
    const lines = [''];
    const blocks = /^(div|p|h2|h3|header|footer|section)$/;
    (function walk(node) {
      if (node.nodeType === Node.TEXT_NODE) {
        lines[lines.length - 1] += node.textContent.replace(/\s+/g, ' ');
        return;
      }
      if (node.localName === 'math') {
        const text = written(node).split('\n');
        if (node.getAttribute('display') === 'block')
          lines.push(...text, '');
        else
          lines[lines.length - 1] += text.join('; ');
        return;
      }
      const block = node.nodeType === Node.ELEMENT_NODE &&
        blocks.test(node.localName);
      if (block)
        lines.push('');
      node.childNodes.forEach(walk);
      if (block)
        lines.push('');
    })(range.cloneContents());
    return lines.map(function (line) { return line.trim(); })
      .filter(Boolean).join('\n');
  }

  function block(children) {
    return formula(math('mrow', children), true);
  }

  function inline(children) {
    return formula(math('mrow', children), false);
  }

  function lineOf(name, parameter, point, direction) {
    return block([mi(name), mo(':'), arrowed('x'), mo('='), vector(point),
                  mo('+'), mi(parameter), mo(DOT), vector(direction)]);
  }

  // Rows of equations, each row a list of cells of MathML. A row without
  // a fraction is as tall as a line of digits and letters, in every
  // engine; one with a fraction as tall as its cells, and apart from the
  // next.
  function equations(rows) {
    const made = mathTable(rows.map(function (cells) {
      const contents = cells.map(function (cell) {
        return math('mrow', cell);
      });
      const flat = contents.every(function (content) {
        return content.getElementsByTagName('mfrac').length === 0;
      });
      return math('mtr', contents.map(function (content) {
        return math('mtd', [flat ? fixedBox(content, '0.72em', '0.05em')
                                 : content]);
      }), flat ? undefined : 'fraction');
    }), 'equations');
    made.setAttribute('columnalign', 'right left left left');
    return formula(made, true);
  }

  // --- Exercises and solutions ---

  function element(tag, className, children) {
    const made = document.createElement(tag);
    if (className)
      made.className = className;
    (children || []).forEach(function (child) { made.append(child); });
    return made;
  }

  function p(children) {
    return element('p', null, children);
  }

  function pointText(name, values) {
    return name + '(' + values.map(shown).join('\u2009|\u2009') + ')';
  }

  function parts(item) {
    const v = item.values;
    return {a: v.slice(0, 3), u: v.slice(3, 6), b: v.slice(6, 9),
            w: v.slice(9, 12)};
  }

  function exerciseBlock(kind, item, place) {
    const x = parts(item);
    const made = element('div', 'exercise', [
      element('h3', null, ['Aufgabe ' + place]),
      p([TASKS[kind]]),
      element('div', 'lines', [lineOf('g', 'r', x.a, x.u),
                               lineOf('h', 't', x.b, x.w)]),
    ]);
    if (item.number)
      made.dataset.nummer = item.number;
    made.dataset.art = item.art;
    made.dataset.werte = item.values.join(' ');
    return made;
  }

  // --- Terms as a school writes them ---

  // A sum of terms, each {c} for a number, {c, name} for c times a
  // variable, written 5r, r, −r, never 1r, or {c, value} for c times a
  // number put in for a variable, written 5 · 2, 5 · (−2), or without the
  // factor where c is 1 or −1. Each term after the first brings its sign
  // as the operator; terms with c = 0 drop out.
  function sum(terms) {
    const nodes = [];
    terms.filter(function (term) { return term.c !== 0; })
      .forEach(function (term, index) {
        // The first term carries its own sign, the others their operator.
        const sign = index === 0 && term.c < 0 ? [mo(MINUS)] : [];
        if (index > 0)
          nodes.push(mo(term.c < 0 ? MINUS : '+'));
        const size = Math.abs(term.c);
        const factor = index === 0 ? mn(term.c) : mn(size);
        if (term.name !== undefined) {
          nodes.push(size === 1 ? math('mrow', sign.concat([mi(term.name)]))
                                : math('mrow', [factor, mo(TIMES),
                                                mi(term.name)]));
        } else if (term.value !== undefined) {
          const put = index === 0 && term.c === 1 ? mn(term.value)
                                                   : bracketed(term.value);
          nodes.push(size === 1 ? math('mrow', sign.concat([put]))
                                : math('mrow', [factor, mo(DOT), put]));
        } else {
          nodes.push(factor);
        }
      });
    return nodes.length > 0 ? nodes : [mn(0)];
  }

  // An equation of the linear system, [r, t, right].
  function systemSum(e) {
    return sum([{c: e[0], name: 'r'}, {c: e[1], name: 't'}]);
  }

  // The name of an equation, upright: I, II, III.
  function named(row) {
    return mtext(EQUATIONS[row]);
  }

  // "3 · I − 2 · II": equations with their factors, a factor 1 left out.
  function combination(rows, factors, subtract) {
    const nodes = [];
    rows.forEach(function (row, n) {
      if (n > 0)
        nodes.push(mo(subtract ? MINUS : '+'));
      if (factors[n] !== 1)
        nodes.push(mn(factors[n]), mo(DOT));
      nodes.push(named(row));
    });
    return nodes;
  }

  // w⃗ = k u⃗ as a school writes it: u⃗, −u⃗, 2u⃗.
  function multipleOfU(k) {
    const u = arrowed('u');
    if (k === 1)
      return [u];
    if (k === -1)
      return [math('mrow', [mo(MINUS), u])];
    return [math('mrow', [mn(k), mo(TIMES), u])];
  }

  // A variable in running text, italic as in the formulas.
  function variable(name) {
    return inline([mi(name)]);
  }

  // "r = 2" in running text.
  function valueOf(name, value) {
    return inline([mi(name), mo('='), mn(value)]);
  }

  // A row of a table of equations: the equation's name, then its cells.
  function labelled(label, cells) {
    return [label.concat([mo(':')])].concat(cells);
  }

  // Cells "⇒ …" for each further step of a row.
  function thenCells(steps) {
    return steps.map(function (step) {
      return [mo(THEREFORE)].concat(step);
    });
  }

  // Step 1: is w a multiple of u? Each equation w_i = k u_i gives its k.
  function directionStep(item) {
    const x = parts(item);
    const kollinear = item.k !== undefined;
    const table = equations(item.steps.factors.map(function (row) {
      const i = row.row;
      return labelled([named(i)], [
        [mn(x.w[i]), mo('=')].concat(sum([{c: x.u[i], name: 'k'}])),
      ].concat(thenCells([[mi('k'), mo('='), fraction(row.k)]])));
    }));
    const asked = function () {
      return inline([arrowed('w'), mo('='), mi('k'), mo(DOT), arrowed('u')]);
    };
    const conclusion = kollinear ?
      p(['Die Richtungsvektoren sind kollinear (linear abhängig): ',
         inline([arrowed('w'), mo('=')].concat(multipleOfU(item.k))), '.']) :
      p(['Es gibt kein ', variable('k'), ' mit ', asked(),
         ': Die Richtungsvektoren sind nicht kollinear.']);
    return [
      p(['(1) Richtungsvektoren: ',
         element('span', 'together', [asked(), '?'])]),
      table, conclusion];
  }

  // Step 2 for kollinear directions: the point test of B on g, each
  // equation b_i = a_i + u_i r solved for r.
  function pointStep(item) {
    const x = parts(item);
    const table = equations(item.steps.points.map(function (row) {
      const i = row.row;
      // Where u_i is 1, r follows at once, in the column of r.
      const middle = x.u[i] === 1 ? [] : [mo(THEREFORE)].concat(
        sum([{c: x.u[i], name: 'r'}]), [mo('='), mn(row.difference)]);
      return labelled([named(i)], [
        [mn(x.b[i]), mo('=')].concat(sum([{c: x.a[i]},
                                          {c: x.u[i], name: 'r'}])),
        middle,
      ].concat(thenCells([[mi('r'), mo('='), mn(row.r)]])));
    }));
    const onLine = item.art === 'identisch';
    return [
      p(['(2) Punktprobe mit ' + pointText('B', x.b) + ':']), table,
      p(onLine ? ['Für ', valueOf('r', item.pointR[0]), ' liegt B auf g.'] :
                 ['Die Werte von ', variable('r'), ' stimmen nicht überein: ' +
                  'B liegt nicht auf g.']),
    ];
  }

  // Step 2 for other directions, its first half: a + r u = b + t w in
  // its three equations, each brought into the form of a linear system.
  function systemStep(item) {
    const x = parts(item);
    const system = item.steps.system;
    const components = equations([0, 1, 2].map(function (i) {
      return labelled([named(i)], [
        sum([{c: x.a[i]}, {c: x.u[i], name: 'r'}]).concat(
          [mo('=')], sum([{c: x.b[i]}, {c: x.w[i], name: 't'}])),
      ]);
    }));
    const sorted = equations([0, 1, 2].map(function (i) {
      return labelled([named(i)], [
        systemSum(system[i]).concat([mo('='), mn(system[i][2])]),
      ]);
    }));
    return [
      p(['(2) Gleichsetzen: ',
         inline([arrowed('a'), mo('+'), mi('r'), mo(DOT), arrowed('u'),
                 mo('='), arrowed('b'), mo('+'), mi('t'), mo(DOT),
                 arrowed('w')])]),
      components,
      p(['Geordnet als lineares Gleichungssystem:']),
      sorted,
    ];
  }

  // Step 2 for other directions, its second half: a pair passed over,
  // the elimination and the substitution.
  function solvingStep(item) {
    const steps = item.steps;
    const system = steps.system;
    const made = [];
    if (steps.passed) {
      // "3 · (2r − 4t) = 2 · (3r − 6t)": the same left side twice.
      const rows = steps.passed.rows;
      const times = steps.passed.times;
      const left = function (n) {
        return (times[n] === 1 ? [] : [mn(times[n]), mo(DOT)]).concat(
          [mo('(')], systemSum(system[rows[n]]), [mo(')')]);
      };
      made.push(p([EQUATIONS[rows[0]] + ' und ' + EQUATIONS[rows[1]] +
                   ' bestimmen ', variable('r'), ' und ', variable('t'),
                   ' nicht, denn ihre Koeffizienten sind proportional: ',
                   inline(left(0).concat([mo('=')], left(1))), '.']));
    }
    const e = steps.elimination;
    const kept = e.eliminated === 'r' ? 't' : 'r';
    const sought = e.eliminated;
    const rows = [];
    e.rows.forEach(function (row, n) {
      if (e.factors[n] !== 1) {
        rows.push(labelled([mn(e.factors[n]), mo(DOT), named(row)], [
          systemSum(e.scaled[n]).concat([mo('='), mn(e.scaled[n][2])])]));
      }
    });
    const keptFactor = kept === 'r' ? e.combined[0] : e.combined[1];
    rows.push(labelled(combination(e.rows, e.factors, e.subtract), [
      systemSum(e.combined).concat([mo('='), mn(e.combined[2])]),
    ].concat(keptFactor === 1 ? [] :
             thenCells([[mi(kept), mo('='), mn(e.value)]]))));
    const pair = e.rows.slice().sort();
    made.push(p([variable(e.eliminated), ' aus ' + EQUATIONS[pair[0]] +
                 ' und ' + EQUATIONS[pair[1]] + ' eliminieren:']),
              equations(rows));
    const s = steps.substitution;
    const used = system[s.row];
    const soughtFactor = sought === 'r' ? used[0] : used[1];
    const put = {c: sought === 'r' ? used[1] : used[0], value: e.value};
    const soughtTerm = {c: soughtFactor, name: sought};
    const substituted = (sought === 'r' ? [soughtTerm, put]
                                        : [put, soughtTerm]);
    const further = [sum([{c: soughtFactor, name: sought}])
      .concat([mo('='), mn(s.rest)])];
    if (soughtFactor !== 1)
      further.push([mi(sought), mo('='), mn(s.value)]);
    made.push(p([valueOf(kept, e.value), ' in ' + EQUATIONS[s.row] +
                 ' einsetzen:']),
              equations([[sum(substituted).concat([mo('='), mn(used[2])])]
                .concat(thenCells(further))]));
    return made;
  }

  // Step 2 for other directions, the check of r and t in the third
  // equation.
  function checkStep(item) {
    const x = parts(item);
    const made = [];
    const c = item.check;
    made.push(p(['Probe in ' + EQUATIONS[c] + ' mit ', valueOf('r', item.r),
                 ' und ', valueOf('t', item.t), ':']),
              equations([
                [sum([{c: x.a[c]}, {c: x.u[c], value: item.r}])
                  .concat([mo('='), mn(item.left)])],
                [sum([{c: x.b[c]}, {c: x.w[c], value: item.t}])
                  .concat([mo('='), mn(item.right)])],
              ]));
    made.push(p(item.left === item.right ?
      [inline([mn(item.left), mo('='), mn(item.right)]),
       ': Die Gleichung ist erfüllt.'] :
      ['Widerspruch: ', inline([mn(item.left), mo('\u2260'),
                                mn(item.right)]), '.']));
    return made;
  }

  // Step 3: the answer, for intersecting lines with r put into g.
  function answerStep(item) {
    const x = parts(item);
    switch (item.art) {
    case 'identisch':
      return [p(['(3) Also sind g und h identisch.'])];
    case 'parallel':
      return [p(['(3) Also sind g und h echt parallel.'])];
    case 'windschief':
      return [p(['(3) g und h sind windschief: Die Richtungsvektoren sind ' +
                 'nicht kollinear, und es gibt keinen gemeinsamen Punkt.'])];
    }
    const products = item.steps.products;
    return [
      p(['(3) ', valueOf('r', item.r), ' in g einsetzen: ',
         inline([arrowed('OS'), mo('='), vector(x.a), mo('+'),
                 bracketed(item.r), mo(DOT), vector(x.u), mo('='),
                 vectorOf([0, 1, 2].map(function (i) {
                   return sum([{c: x.a[i]}, {c: products[i]}]);
                 })),
                 mo('='), vector(item.point)])]),
      p(['g und h schneiden sich im Punkt ' + pointText('S', item.point) +
         '.']),
    ];
  }

  function solutionBlock(item, place) {
    const kollinear = item.k !== undefined;
    // Side by side: for kollinear directions step 1 and the rest; for the
    // others step 1 and the linear system, below them its solution and the
    // check, and then step 3 across the whole width.
    const rows = kollinear ?
      [[directionStep(item), pointStep(item).concat(answerStep(item))]] :
      [[directionStep(item), systemStep(item)],
       [solvingStep(item), checkStep(item)], [answerStep(item)]];
    const made = element('div', 'solution', [
      element('h3', null, ['Aufgabe ' + place])].concat(rows.map(
      function (cells) {
        return element('div', kollinear ? 'steps' : 'steps crossing',
                       cells.map(function (cell) {
                         return element('div', null, cell);
                       }));
      })));
    if (item.number)
      made.dataset.nummer = item.number;
    made.dataset.art = item.art;
    if (kollinear) {
      made.dataset.k = item.k;
      if (item.art === 'identisch')
        made.dataset.s = item.pointR[0];
    } else {
      made.dataset.r = item.r;
      made.dataset.t = item.t;
      if (item.point)
        made.dataset.punkt = item.point.join(' ');
    }
    return made;
  }

  // --- Room to write ---

  // Ruled lines 8 mm apart, or squares of 5 mm (Kästchen), across the
  // width of a page's text, in light grey: a picture of lines, not a
  // background, so that it prints where backgrounds do not.
  const SVG = 'http://www.w3.org/2000/svg';
  const ROOM_STEPS = {linien: 8, kaestchen: 5};
  const TEXT_WIDTH = 170;

  function roomBlock(room, height) {
    const step = ROOM_STEPS[room];
    const tall = height * 10;
    const lines = [];
    for (let y = room === 'linien' ? step : 0; y <= tall; y += step)
      lines.push('M0 ' + y + 'H' + TEXT_WIDTH);
    if (room === 'kaestchen') {
      for (let x = 0; x <= TEXT_WIDTH; x += step)
        lines.push('M' + x + ' 0V' + tall);
    }
    const path = document.createElementNS(SVG, 'path');
    path.setAttribute('d', lines.join(''));
    const made = document.createElementNS(SVG, 'svg');
    made.setAttribute('class', 'room');
    made.setAttribute('viewBox', '0 0 ' + TEXT_WIDTH + ' ' + tall);
    made.setAttribute('preserveAspectRatio', 'none');
    made.setAttribute('aria-hidden', 'true');
    made.setAttribute('data-platz', room);
    made.style.height = height + 'cm';
    made.append(path);
    return made;
  }

  // --- Pages ---

  function rangeText(s) {
    return shown(s.from) + ' bis ' + shown(s.to);
  }

  const POSITION_NAMES = {i: 'identisch', p: 'echt parallel', s: 'schneidend',
                          w: 'windschief'};

  // What makes the sheet of the settings `s` again, for the footer of
  // each of its pages.
  function sheetText(s, group) {
    let text = 'Blatt ' + shown(s.sheet) + ' · Bereich ' + rangeText(s);
    if (s.kind === 'gemischt') {
      const choices = [];
      if (s.positions && s.positions !== 'ipsw') {
        choices.push([...s.positions].map(function (p) {
          return POSITION_NAMES[p];
        }).join(', '));
      }
      if (s.repeated)
        choices.push('Zahlen wiederholt');
      text += ' · gemischt' + (choices.length > 0 ?
        ' (' + choices.join('; ') + ')' : '');
    }
    return text + (group ? ' · Gruppe ' + group : '');
  }

  // The numbers of the exercises solved on a page of solutions, each
  // `{item, place}`, out of `total`; '' where none has one.
  function numbersText(s, total, solved) {
    const numbered = solved.filter(function (one) { return one.item.number; });
    if (numbered.length === 0)
      return '';
    if (s.kind === 'identisch') {
      return ' · Nr. ' + numbered.map(function (one) {
        return shown(one.item.number);
      }).join(', ') + ' von ' + shown(total);
    }
    return ' · identische: ' + numbered.map(function (one) {
      return one.place + ': Nr. ' + shown(one.item.number);
    }).join(', ') + ' von ' + shown(total);
  }

  // What the names of the solutions stand for, once above a group's
  // exercises.
  function namesBlock() {
    return element('p', 'names', [
      inline([mi('g'), mo(':'), arrowed('x'), mo('='), arrowed('a'), mo('+'),
              mi('r'), mo(DOT), arrowed('u')]),
      ' mit Stützvektor ', inline([arrowed('a')]), ' und Richtungsvektor ',
      inline([arrowed('u')]), '; ',
      inline([mi('h'), mo(':'), arrowed('x'), mo('='), arrowed('b'), mo('+'),
              mi('t'), mo(DOT), arrowed('w')]),
      ' mit Stützvektor ', inline([arrowed('b')]), ' (Stützpunkt B) und ' +
      'Richtungsvektor ', inline([arrowed('w')]), '.',
    ]);
  }

  function pageHeader(title, group, teachers) {
    const heading = element('h2', null, [title]);
    if (teachers !== undefined)
      heading.dataset.titel = teachers;
    return element('header', null, [
      heading, element('span', 'group', [group ? 'Gruppe ' + group : '']),
    ]);
  }

  // A page's text ends this far above its footer, so that a block laid
  // out to the last pixel on screen cannot touch the footer where print
  // rounds its lines a little differently.
  const FOOTER_GAP = 2 * 96 / 25.4;

  // Where the blocks of each part would stand on its pages, read from a
  // page of each that is laid out but never seen: each part's `top` (what
  // its first page begins with, the header first), then all its blocks,
  // and a footer. The probes are A4 pages at their true size, whatever
  // the preview's scale; all is measured from the header's top, in CSS
  // pixels.
  function measure(parts) {
    const probes = parts.map(function (part) {
      return element('div', 'page measuring', part.top.concat(
        part.blocks, [element('footer', null, ['Blatt'])]));
    });
    document.body.append.apply(document.body, probes);
    parts.forEach(function (part, n) {
      const header = part.top[0];
      const origin = header.getBoundingClientRect().top;
      const at = function (e) {
        const box = e.getBoundingClientRect();
        return {top: box.top - origin, bottom: box.bottom - origin};
      };
      const below = header.getBoundingClientRect().bottom - origin +
        parseFloat(getComputedStyle(header).marginBottom);
      part.firstStart = part.blocks.length > 0 ? at(part.blocks[0]).top
                                               : below;
      part.start = below;
      part.limit = at(probes[n].lastChild).top - FOOTER_GAP;
      part.places = part.blocks.map(at);
    });
    probes.forEach(function (probe) { probe.remove(); });
  }

  // The blocks of a measured part, page by page: on each as many as its
  // height holds, and at least one.
  function pagesOf(part) {
    const pages = [];
    let first = 0;
    let start = part.firstStart;
    part.blocks.forEach(function (block, i) {
      const bottom = start + part.places[i].bottom - part.places[first].top;
      if (i > first && bottom > part.limit) {
        pages.push(part.blocks.slice(first, i));
        first = i;
        start = part.start;
      }
    });
    pages.push(part.blocks.slice(first));
    return pages;
  }

  // Footers stay on one line: a long one (many large numbers, a mixed
  // sheet's settings) is set smaller, measured on a page as the others,
  // with some room to spare for a preview's scale, at which text is not
  // always exactly as wide.
  function fitFooters(footers) {
    const probe = element('div', 'page measuring', footers);
    document.body.append(probe);
    footers.forEach(function (footer) {
      if (footer.scrollWidth > footer.clientWidth) {
        const size = parseFloat(getComputedStyle(footer).fontSize);
        footer.style.fontSize = (size * footer.clientWidth /
                                 footer.scrollWidth * 0.95).toFixed(2) + 'px';
      }
    });
    probe.remove();
  }

  // The pages of a part, its blocks measured: the first page begins with
  // the part's `top`, every other one with a header of its own.
  function makePages(part) {
    const laidOut = pagesOf(part);
    let place = 0;
    return laidOut.map(function (blocks, index) {
      const page = element('div', 'page', index === 0 ? part.top :
                           [pageHeader(part.title, part.group)]);
      page.append.apply(page, blocks);
      const solved = blocks.map(function () {
        place += 1;
        return {item: part.items[place - 1], place: place};
      });
      page.append(element('footer', null, [part.footer(solved) +
        (laidOut.length > 1 ? ' · Seite ' + shown(index + 1) + ' von ' +
         shown(laidOut.length) : '')]));
      return page;
    });
  }

  // The worked solution of step `step` (1, 2, 3) of an exercise, as its
  // Lösungsblatt writes it.
  function stepSolution(item, step) {
    if (step === 1)
      return directionStep(item);
    if (step === 3)
      return answerStep(item);
    return item.k !== undefined ? pointStep(item) :
      systemStep(item).concat(solvingStep(item), checkStep(item));
  }

  return {
    shown: shown,
    rangeText: rangeText,
    // One exercise, its steps' solutions and its whole solution, for the
    // practice view.
    exercise: exerciseBlock,
    stepSolution: stepSolution,
    solution: solutionBlock,

    // A copy of a selection in the pages: their plain text, not one token
    // of a formula a line in mathematical letters, as engines copy MathML.
    copied: function (event) {
      const selection = document.getSelection();
      if (!selection || selection.isCollapsed || !event.clipboardData)
        return;
      const texts = [];
      for (let i = 0; i < selection.rangeCount; ++i)
        texts.push(plainText(selection.getRangeAt(i)));
      event.clipboardData.setData('text/plain', texts.join('\n'));
      event.preventDefault();
    },

    // Shows in `container` the sheet of the settings `s`, one section per
    // group: `total` the range's number of identical exercises, `groups`
    // the core's.
    show: function (container, s, total, groups) {
      const kind = s.kind;
      const title = s.title || TITLES[kind];
      const room = s.room && s.room !== 'keiner' ? s.room : null;
      const parts = [];
      const sections = groups.map(function (items, g) {
        const group = s.groups > 1 ? 'AB'[g] : null;
        const section = element('section');
        section.dataset.gruppe = 'AB'[g];
        section.setAttribute('aria-label', group ? 'Gruppe ' + group
                                                 : 'Arbeitsblatt');
        const first = [pageHeader(title, group, title)];
        if (s.line)
          first.push(element('p', 'line', [s.line]));
        first.push(element('div', 'who', [
          element('span', null, ['Name:']),
          element('span', null, ['Klasse:']),
          element('span', null, ['Datum:']),
        ]), namesBlock());
        const sheet = sheetText(s, group);
        parts.push({section: section, title: title, group: group,
                    items: items, top: first,
                    blocks: items.map(function (item, i) {
                      const made = exerciseBlock(kind, item, i + 1);
                      if (room)
                        made.append(roomBlock(room, s.roomHeight));
                      return made;
                    }),
                    footer: function () { return sheet; }});
        if (s.solutions) {
          const solutionsTitle = 'Lösungen: ' + title;
          parts.push({section: section, title: solutionsTitle, group: group,
                      items: items,
                      top: [pageHeader(solutionsTitle, group)],
                      blocks: items.map(function (item, i) {
                        return solutionBlock(item, i + 1);
                      }),
                      footer: function (solved) {
                        return 'Lösungen · ' + sheet +
                          numbersText(s, total, solved);
                      }});
        }
        return section;
      });
      measure(parts);
      const pages = [];
      parts.forEach(function (part) {
        const made = makePages(part);
        part.section.append.apply(part.section, made);
        pages.push.apply(pages, made);
      });
      // Measured apart from their pages, then given back to them.
      const footers = pages.map(function (page) { return page.lastChild; });
      fitFooters(footers);
      pages.forEach(function (page, n) { page.append(footers[n]); });
      container.replaceChildren.apply(container, sections);
    },
  };
})();
