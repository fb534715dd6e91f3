'use strict';
// The pages of a worksheet as they print on A4: the exercises of each
// group, then its Lösungsblatt, with the lines and the steps of each
// solution in MathML. Everything shown comes from the core's answer; this
// file only writes it down.
const sheetPages = (function () {
  const EXERCISES_PER_PAGE = {identisch: 6, gemischt: 5};
  const SOLUTIONS_PER_PAGE = {identisch: 4, gemischt: 3};
  const MATHML = 'http://www.w3.org/1998/Math/MathML';
  const MINUS = '\u2212';
  const DOT = '\u00b7';
  const THEREFORE = '\u21d2';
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

  function arrowed(name) {
    const arrow = mo('\u2192');
    arrow.setAttribute('stretchy', 'false');
    return math('mover', [mi(name), arrow]);
  }

  // Firefox spaces table rows by the rowspacing attribute, the others by
  // the cells' padding: no rowspacing makes both look alike.
  function mathTable(rows, className) {
    const made = math('mtable', rows, className);
    made.setAttribute('rowspacing', '0');
    return made;
  }

  function vector(values) {
    return mathTable(values.map(function (value) {
      return math('mtr', [math('mtd', [mn(value)])]);
    }), 'vector');
  }

  // What a screen reader says for a formula where it cannot read MathML:
  // "Vektor x" for an arrowed name, a column vector as its components
  // between brackets, apart by semicolons (a comma between numbers would
  // be heard as a decimal comma), and equations row by row.
  const SPOKEN = {'\u00b7': 'mal', '\u21d2': 'also', '\u2192': ''};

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

  // Rows of equations, each row a list of cells of MathML.
  function equations(rows) {
    const made = mathTable(rows.map(function (cells) {
      return math('mtr', cells.map(function (cell) {
        return math('mtd', [math('mrow', cell)]);
      }));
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

  // Step 1: is w a multiple of u? Each component gives its k.
  function directionStep(item) {
    const x = parts(item);
    const parallel = item.k !== undefined;
    const rows = parallel ? [0, 1, 2] : item.unequal;
    const table = equations(rows.map(function (i) {
      return [[mn(x.w[i]), mo('='), mi('k'), mo(DOT), bracketed(x.u[i])],
              [mo(THEREFORE)], [mi('k'), mo('='), fraction(item.quotients[i])]];
    }));
    const conclusion = parallel ?
      p(['Also ', inline([arrowed('w'), mo('='), mn(item.k), mo(DOT),
                          arrowed('u')]),
         ': Die Richtungsvektoren sind parallel.']) :
      p(['Die Werte von k sind verschieden: Die Richtungsvektoren sind ' +
         'nicht parallel.']);
    return element('div', null, [
      p(['(1) Richtungsvektoren: ',
         inline([arrowed('w'), mo('='), mi('k'), mo(DOT), arrowed('u')]),
         '?']),
      table, conclusion]);
  }

  // Step 2 for parallel directions: the point test of B on g.
  function pointStep(item) {
    const x = parts(item);
    const table = equations([0, 1, 2].map(function (i) {
      return [[mn(x.b[i]), mo('='), mn(x.a[i]), mo('+'), mi('r'), mo(DOT),
               bracketed(x.u[i])],
              [mo(THEREFORE)], [mi('r'), mo('='), mn(item.pointR[i])]];
    }));
    const onLine = item.art === 'identisch';
    return [
      p(['(2) Punktprobe mit ' + pointText('B', x.b) + ':']), table,
      p([onLine ? 'Für r = ' + shown(item.pointR[0]) + ' liegt B auf g.' :
                  'Die Werte von r sind verschieden: B liegt nicht auf g.']),
    ];
  }

  // Step 2 for other directions: a + r*u = b + t*w, solved from a pair
  // of its equations and checked in the third.
  function crossingStep(item) {
    const x = parts(item);
    const table = equations([0, 1, 2].map(function (i) {
      return [[mtext(EQUATIONS[i] + ':')],
              [mn(x.a[i]), mo('+'), mi('r'), mo(DOT), bracketed(x.u[i]),
               mo('='), mn(x.b[i]), mo('+'), mi('t'), mo(DOT),
               bracketed(x.w[i])]];
    }));
    const c = item.check;
    const check = [mn(x.a[c]), mo('+'), bracketed(item.r), mo(DOT),
                 bracketed(x.u[c]), mo('='), mn(item.left)];
    const other = [mn(x.b[c]), mo('+'), bracketed(item.t), mo(DOT),
                 bracketed(x.w[c]), mo('='), mn(item.right)];
    const holds = item.left === item.right;
    return [
      p(['(2) Gleichsetzen: ',
         inline([arrowed('a'), mo('+'), mi('r'), mo(DOT), arrowed('u'),
                 mo('='), arrowed('b'), mo('+'), mi('t'), mo(DOT),
                 arrowed('w')])]),
      table,
      p(['Aus ' + EQUATIONS[item.pair[0]] + ' und ' + EQUATIONS[item.pair[1]] +
         ': r = ' + shown(item.r) + ', t = ' + shown(item.t) + '. Probe in ' +
         EQUATIONS[c] + ':']),
      equations([[check], [other]]),
      p([holds ? shown(item.left) + ' = ' + shown(item.right) +
                 ': Die Gleichung ist erfüllt.' :
                 shown(item.left) + ' \u2260 ' + shown(item.right) +
                 ': Widerspruch, es gibt keinen Schnittpunkt.']),
    ];
  }

  const ANSWERS = {
    identisch: function () { return 'Also sind g und h identisch.'; },
    parallel: function () { return 'Also sind g und h echt parallel.'; },
    schneidend: function (item) {
      return 'Also schneiden sich g und h im Punkt ' +
        pointText('S', item.point) + '.';
    },
    windschief: function () { return 'Also sind g und h windschief.'; },
  };

  function solutionBlock(item, place) {
    const second = item.k !== undefined ? pointStep(item)
                                         : crossingStep(item);
    const made = element('div', 'solution', [
      element('h3', null, ['Aufgabe ' + place]),
      element('div', 'steps', [
        directionStep(item),
        element('div', null, second.concat([
          p(['(3) ' + ANSWERS[item.art](item)])])),
      ]),
    ]);
    if (item.number)
      made.dataset.nummer = item.number;
    made.dataset.art = item.art;
    if (item.k !== undefined) {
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

  // --- Pages ---

  function chunks(list, size) {
    const result = [];
    for (let i = 0; i < list.length; i += size)
      result.push(list.slice(i, i + size));
    return result;
  }

  function rangeText(s) {
    return shown(s.from) + ' bis ' + shown(s.to);
  }

  // What the footer of every page of a group says, so that anyone can
  // make the same sheet again.
  function footerText(s, total, group, items, solutions) {
    const numbers = items.filter(function (item) { return item.number; })
      .map(function (item) { return item.number; });
    const text = (solutions ? 'Lösungen · ' : '') + 'Blatt ' + s.sheet +
      ' · Bereich ' + rangeText(s) + (group ? ' · Gruppe ' + group : '');
    if (s.kind === 'identisch')
      return text + ' · Aufgaben ' + numbers.join(', ') + ' von ' +
        shown(total);
    return text + ' · gemischt' + (numbers.length > 0 ?
      ' · identische: ' + numbers.join(', ') + ' von ' + shown(total) : '');
  }

  // The pages of one part (a group's exercises, or its solutions).
  function addPages(section, title, group, items, perPage, makeBlock,
                    footer, withNames) {
    const pageParts = chunks(items, perPage);
    pageParts.forEach(function (part, index) {
      const page = element('div', 'page', [element('header', null, [
        element('h2', null, [title]),
        element('span', 'group', [group ? 'Gruppe ' + group : '']),
      ])]);
      if (withNames && index === 0) {
        page.append(element('div', 'who', [
          element('span', null, ['Name:']),
          element('span', null, ['Klasse:']),
          element('span', null, ['Datum:']),
        ]));
      }
      part.forEach(function (item, i) {
        page.append(makeBlock(item, index * perPage + i + 1));
      });
      page.append(element('footer', null, [
        footer + (pageParts.length > 1 ? ' · Seite ' + (index + 1) +
                  ' von ' + pageParts.length : '')]));
      section.append(page);
    });
  }

  return {
    shown: shown,
    rangeText: rangeText,

    // The sections of a sheet, one per group: `s` the settings, `total`
    // the range's number of identical exercises, `groups` the core's.
    layOut: function (s, total, groups) {
      const kind = s.kind;
      return groups.map(function (items, g) {
        const group = s.groups > 1 ? 'AB'[g] : null;
        const section = element('section');
        section.dataset.gruppe = 'AB'[g];
        section.setAttribute('aria-label', group ? 'Gruppe ' + group
                                                 : 'Arbeitsblatt');
        addPages(section, TITLES[kind], group, items, EXERCISES_PER_PAGE[kind],
                 exerciseBlock.bind(null, kind),
                 footerText(s, total, group, items, false), true);
        if (s.solutions) {
          addPages(section, 'Lösungen: ' + TITLES[kind], group, items,
                   SOLUTIONS_PER_PAGE[kind], solutionBlock,
                   footerText(s, total, group, items, true), false);
        }
        return section;
      });
    },
  };
})();
