'use strict';
// The core's formulas and paragraphs drawn in MathML, each formula with
// what a screen reader says for it, and a copy of them as plain text. The
// core writes every word and decides every formula; this file only knows
// how to draw the tree it sends (see the core's paragraphs_json.h).
const mathWalker = (function () {
  const MATHML = 'http://www.w3.org/1998/Math/MathML';
  const MINUS = '\u2212';
  // The invisible times between a number and its variable, as in 5r.
  const TIMES = '\u2062';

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

  function mn(value) {
    if (value < 0)
      return math('mrow', [mo(MINUS), math('mn', [String(-value)])]);
    return math('mn', [String(value)]);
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
    return fixedBox(math('mover', [math('mi', [name]), arrow]), '0.7em',
                    '0.25em');
  }

  // Firefox spaces table rows by the rowspacing attribute, the others by
  // the cells' padding: no rowspacing makes both look alike.
  function mathTable(rows, className) {
    const made = math('mtable', rows, className);
    made.setAttribute('rowspacing', '0');
    return made;
  }

  // A column vector, each component a line of digits and letters.
  function column(rows) {
    return mathTable(rows.map(function (component) {
      return math('mtr', [math('mtd', [fixedBox(draw(component), '0.72em',
                                                '0.05em')])]);
    }), 'vector');
  }

  // Rows of equations. A row without a fraction is as tall as a line of
  // digits and letters, in every engine; one with a fraction as tall as
  // its cells, and apart from the next.
  function system(rows) {
    const made = mathTable(rows.map(function (cells) {
      const contents = cells.slice(1).map(draw);
      const flat = contents.every(function (content) {
        return content.getElementsByTagName('mfrac').length === 0;
      });
      return math('mtr', contents.map(function (content) {
        return math('mtd', [flat ? fixedBox(content, '0.72em', '0.05em')
                                 : content]);
      }), flat ? undefined : 'fraction');
    }), 'equations');
    made.setAttribute('columnalign', 'right left left left');
    return made;
  }

  // One node of the core's tree as MathML.
  function draw(node) {
    if (typeof node === 'number')
      return mn(node);
    if (typeof node === 'string')
      return math('mi', [node]);
    const rest = node.slice(1);
    switch (node[0]) {
    case 'i':
      return math('msub', [math('mi', [rest[0]]), mn(rest[1])]);
    case 'v':
      return arrowed(rest[0]);
    case 'l':
      return math('mtext', [rest[0]]);
    case 'o':
      return mo(rest[0]);
    case 'f':
      return math('mfrac', rest.map(draw));
    case 'c':
      return column(rest);
    case 's':
      return system(rest);
    }
    return math('mrow', rest.map(draw));
  }

  // What a screen reader says for a formula where it cannot read MathML:
  // "Vektor x" for an arrowed name, a column vector as its components
  // between brackets, apart by semicolons (a comma between numbers would
  // be heard as a decimal comma), and equations row by row.
  const SPOKEN = {'\u00b7': 'mal', '\u00d7': 'kreuz', '\u21d2': 'also',
                  '\u21d4': 'gleichwertig',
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
    case 'msub':
      return parts[0] + parts[1];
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
  function formula(node, display) {
    const made = math('math', [draw(node)]);
    if (display)
      made.setAttribute('display', 'block');
    made.setAttribute('alttext', spoken(made));
    return made;
  }

  function element(tag, className, children) {
    const made = document.createElement(tag);
    if (className)
      made.className = className;
    (children || []).forEach(function (child) { made.append(child); });
    return made;
  }

  // The pieces of running text: words, formulas, and pieces kept on one
  // line.
  function running(pieces) {
    return pieces.map(function (piece) {
      if (typeof piece === 'string')
        return piece;
      if (piece.t)
        return element('span', 'together', running(piece.t));
      return formula(piece.f || piece.w, false);
    });
  }

  // A paragraph of the core as HTML: its running text in paragraphs, each
  // formula of its own after them as a block.
  function paragraph(pieces, className) {
    const made = [];
    let text = [];
    const endText = function () {
      if (text.length > 0)
        made.push(element('p', className, running(text)));
      text = [];
    };
    pieces.forEach(function (piece) {
      if (piece.d) {
        endText();
        made.push(formula(piece.d, true));
      } else {
        text.push(piece);
      }
    });
    endText();
    return made;
  }

  // A list of the core's paragraphs as HTML.
  function paragraphs(list, className) {
    return [].concat.apply([], list.map(function (one) {
      return paragraph(one.pieces, className);
    }));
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
    case 'msub':
      // x₁, in the digits below the line that plain text has.
      return parts[0] + parts[1].replace(/[0-9]/g, function (digit) {
        return String.fromCharCode(0x2080 + Number(digit));
      });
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

  // The plain text of what `range` holds: formulas written out, each
  // heading, paragraph and formula of a block on a line of its own.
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

  return {
    // An HTML element of a class, with its children.
    element: element,
    // A formula of the core on a line of its own.
    block: function (node) { return formula(node, true); },
    paragraphs: paragraphs,

    // A copy of a selection: its plain text, not one token of a formula a
    // line in mathematical letters, as engines copy MathML.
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
  };
})();
