'use strict';
// The worksheet view, and the choice between the two views. The settings
// live in the address's fragment (#blatt=4711&von=-6&bis=6&anzahl=6&
// gruppen=2&loesungen=1), so a link brings a sheet back. The core counts a
// range and draws its sheets in a worker of its own (web/sheet_worker.js);
// this view only asks and lays out what it answers, on A4 pages as they
// will print.
(function () {
  var LIMIT = 3000000;          // the most exercises a range may have
  var EXERCISES_PER_PAGE = 6;
  var SOLUTIONS_PER_PAGE = 4;
  var MATHML = 'http://www.w3.org/1998/Math/MathML';
  var MINUS = '\u2212';

  var field = function (id) { return document.getElementById(id); };
  var programView = field('program');
  var sheetView = field('sheet');
  var showProgram = field('show-program');
  var showSheet = field('show-sheet');
  var form = field('sheet-settings');
  var from = field('sheet-from');
  var to = field('sheet-to');
  var count = field('sheet-count');
  var groups = field('sheet-groups');
  var solutions = field('sheet-solutions');
  var number = field('sheet-number');
  var message = field('sheet-message');
  var status = field('sheet-status');
  var stop = field('sheet-stop');
  var largest = field('sheet-largest');
  var pages = field('sheet-pages');

  var coreUrl = null;
  var worker = null;
  var counting = null;    // {key, started}: the count the worker is on
  var totals = new Map(); // "from,to": the core's answer for a whole count
  var latest = 0;         // id of the request whose answer is wanted
  var wanted = null;      // the settings of that request
  var ticker = 0;

  // Numbers as a German text shows them: a real minus sign, and thin
  // spaces between groups of three digits in large ones.
  function shown(value) {
    var digits = String(Math.abs(value));
    if (digits.length > 4)
      digits = digits.replace(/\B(?=(\d{3})+$)/g, '\u202f');
    return (value < 0 ? MINUS : '') + digits;
  }

  function whole(text, low, high) {
    if (!/^[+-]?\d+$/.test(text.trim()))
      return null;
    var value = Number(text);
    return value >= low && value <= high ? value : null;
  }

  function randomSheetNumber() {
    return 1 + Math.floor(Math.random() * 999999);
  }

  // --- Settings, the form and the fragment ---

  function readForm() {
    var s = {
      sheet: whole(number.value, 1, 999999),
      from: whole(from.value, -2147483648, 2147483647),
      to: whole(to.value, -2147483648, 2147483647),
      perGroup: whole(count.value, 1, 30),
      groups: Number(groups.value),
      solutions: Number(solutions.value),
    };
    if (s.sheet === null)
      return {problem: 'Die Blattnummer ist eine ganze Zahl von 1 bis 999999.'};
    if (s.from === null || s.to === null)
      return {problem: 'Die Grenzen des Bereichs sind ganze Zahlen.'};
    if (s.perGroup === null)
      return {problem: 'Je Gruppe sind es 1 bis 30 Aufgaben.'};
    return s;
  }

  function fillForm(s) {
    number.value = s.sheet;
    from.value = s.from;
    to.value = s.to;
    count.value = s.perGroup;
    groups.value = String(s.groups);
    solutions.value = String(s.solutions);
  }

  function fragmentOf(s) {
    return '#blatt=' + s.sheet + '&von=' + s.from + '&bis=' + s.to +
      '&anzahl=' + s.perGroup + '&gruppen=' + s.groups +
      '&loesungen=' + s.solutions;
  }

  // The settings of a fragment, where it names a sheet; a setting it lacks
  // or gets wrong keeps its default.
  function settingsOf(fragment) {
    var params = new URLSearchParams(fragment.replace(/^#/, ''));
    if (!params.has('blatt'))
      return null;
    var get = function (name, low, high, otherwise) {
      var value = whole(params.get(name) || '', low, high);
      return value === null ? otherwise : value;
    };
    return {
      sheet: get('blatt', 1, 999999, randomSheetNumber()),
      from: get('von', -2147483648, 2147483647, -6),
      to: get('bis', -2147483648, 2147483647, 6),
      perGroup: get('anzahl', 1, 30, 6),
      groups: get('gruppen', 1, 2, 1),
      solutions: get('loesungen', 0, 1, 1),
    };
  }

  function addressWithout() {
    return location.href.split('#')[0];
  }

  // --- Talking to the core ---

  function ensureWorker() {
    if (worker)
      return;
    if (coreUrl === null) {
      coreUrl = URL.createObjectURL(new Blob(
        [field('sheet-core-code').textContent], {type: 'text/javascript'}));
    }
    worker = new Worker(coreUrl);
    worker.onmessage = answered;
    worker.onerror = function () {
      endWorker();
      say('Beim Rechnen ist ein Fehler aufgetreten. Ändern Sie eine ' +
          'Einstellung, um es noch einmal zu versuchen.', true);
    };
  }

  function endWorker() {
    if (worker)
      worker.terminate();
    worker = null;
    counting = null;
    clearInterval(ticker);
    stop.hidden = true;
  }

  function keyOf(s) {
    return s.from + ',' + s.to;
  }

  function rangeText(s) {
    return shown(s.from) + ' bis ' + shown(s.to);
  }

  function say(text, problem) {
    status.textContent = text;
    message.classList.toggle('problem', !!problem);
    largest.hidden = true;
  }

  function request(s) {
    wanted = s;
    var id = ++latest;
    var total = totals.get(keyOf(s));
    if (total) {
      drawOrExplain(s, total, id);
      return;
    }
    if (counting && counting.key !== keyOf(s))
      endWorker();
    pages.replaceChildren();
    if (!counting) {
      ensureWorker();
      counting = {key: keyOf(s), started: Date.now(), counted: 0};
      worker.postMessage({type: 'count', id: id, lower: s.from, upper: s.to,
                          limit: LIMIT});
      clearInterval(ticker);
      ticker = setInterval(showProgress, 1000);
    }
    showProgress();
    stop.hidden = false;
  }

  function showProgress() {
    if (!counting)
      return;
    var seconds = Math.floor((Date.now() - counting.started) / 1000);
    say('Die Aufgaben im Bereich ' + rangeText(wanted) + ' werden gezählt: ' +
        'bisher ' + shown(counting.counted) +
        (seconds > 0 ? ' (' + seconds + ' s)' : '') + ' …');
  }

  function answered(event) {
    var reply = event.data;
    if (reply.type === 'progress') {
      if (counting) {
        counting.counted = reply.counted;
        showProgress();
      }
    } else if (reply.type === 'count') {
      var key = counting ? counting.key : null;
      counting = null;
      clearInterval(ticker);
      stop.hidden = true;
      if (key === null)
        return;
      totals.set(key, reply.answer);
      if (wanted && keyOf(wanted) === key)
        drawOrExplain(wanted, reply.answer, latest);
    } else if (reply.type === 'sheet' && reply.id === latest) {
      showSheetOrProblem(wanted, reply.answer);
    }
  }

  var reasons = {
    empty_range: 'Die untere Grenze ist größer als die obere, der Bereich ' +
      'ist also leer.',
    too_few_values: 'Jede Aufgabe zeigt zwölf verschiedene ganze Zahlen ' +
      'außer der Null, und so viele hat der Bereich nicht.',
    no_factor: 'Der Bereich hat höchstens eine positive Zahl: Der Faktor k ' +
      'zwischen den Richtungsvektoren kann weder 2 oder mehr sein noch ' +
      'negativ, denn dann bräuchte es drei positive Werte.',
    values_too_large: 'Die Zahlen des Bereichs sind alle positiv und so ' +
      'groß, dass ein Richtungsvektor und sein Vielfaches (oder der ' +
      'Aufpunkt von h) nicht zusammen in den Bereich passen.',
    none: 'Die Suche hat alle Möglichkeiten durchgesehen und keine ' +
      'gefunden, bei der alle zwölf Zahlen verschieden sind und im ' +
      'Bereich liegen.',
  };

  function drawOrExplain(s, total, id) {
    if (total.state === 'limit') {
      pages.replaceChildren();
      say('Der Bereich ' + rangeText(s) + ' hat mehr als ' + shown(LIMIT) +
          ' Aufgaben (gezählt: ' + shown(total.count) + '). Für ein Blatt ' +
          'muss die genaue Anzahl bekannt sein; wählen Sie bitte einen ' +
          'kleineren Bereich, etwa ' + shown(-10) + ' bis 10.', true);
      return;
    }
    if (total.count === 0) {
      pages.replaceChildren();
      say('Im Bereich ' + rangeText(s) + ' gibt es keine Aufgabe. ' +
          reasons[total.reason], true);
      return;
    }
    ensureWorker();
    worker.postMessage({type: 'sheet', id: id, lower: s.from, upper: s.to,
                        total: total.count, perGroup: s.perGroup,
                        groups: s.groups, sheet: s.sheet});
  }

  function showSheetOrProblem(s, sheet) {
    var total = totals.get(keyOf(s)).count;
    if (sheet.problem === 'too_few') {
      pages.replaceChildren();
      var asked = s.perGroup * s.groups;
      say('Der Bereich ' + rangeText(s) + ' hat ' + shown(total) +
          ' Aufgaben, aber nur ' + shown(sheet.distinct) + ' wesentlich ' +
          'verschiedene (jede kommt in allen sechs Reihenfolgen ihrer Zeilen ' +
          'vor). Ein Blatt mit ' + asked + ' verschiedenen Aufgaben ist ' +
          'daher nicht möglich.', true);
      if (sheet.largest > 0) {
        largest.textContent = 'Blatt mit ' + sheet.largest +
          (sheet.largest === 1 ? ' Aufgabe' : ' Aufgaben') +
          (s.groups === 2 ? ' je Gruppe' : '') + ' erstellen';
        largest.dataset.anzahl = sheet.largest;
        largest.hidden = false;
      }
      return;
    }
    if (sheet.problem !== 'none') {
      say('Diese Einstellungen ergeben kein Blatt.', true);
      return;
    }
    say('Blatt ' + s.sheet + ': ' + (s.groups === 2 ? 'je Gruppe ' : '') +
        s.perGroup + (s.perGroup === 1 ? ' Aufgabe' : ' Aufgaben') +
        ' aus ' + shown(total) + ' im Bereich ' + rangeText(s) + '.');
    layOut(s, total, sheet);
  }

  // --- MathML ---

  function math(tag, children, className) {
    var element = document.createElementNS(MATHML, tag);
    if (className)
      element.setAttribute('class', className);
    (children || []).forEach(function (child) {
      element.append(typeof child === 'string' ? document.createTextNode(child)
                                               : child);
    });
    return element;
  }

  function mo(text) { return math('mo', [text]); }
  function mi(text) { return math('mi', [text]); }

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

  function arrowed(name) {
    var arrow = mo('\u2192');
    arrow.setAttribute('stretchy', 'false');
    return math('mover', [mi(name), arrow]);
  }

  function vector(values) {
    return math('mtable', values.map(function (value) {
      return math('mtr', [math('mtd', [mn(value)])]);
    }), 'vector');
  }

  function lineOf(name, parameter, point, direction) {
    var equation = math('math', [math('mrow', [
      mi(name), mo(':'), arrowed('x'), mo('='), vector(point), mo('+'),
      mi(parameter), mo('\u00b7'), vector(direction)])]);
    equation.setAttribute('display', 'block');
    return equation;
  }

  // Rows of equations, each row a list of cells of MathML.
  function equations(rows) {
    var table = math('mtable', rows.map(function (cells) {
      return math('mtr', cells.map(function (cell) {
        return math('mtd', [math('mrow', cell)]);
      }));
    }), 'equations');
    table.setAttribute('columnalign', 'right left left');
    var block = math('math', [table]);
    block.setAttribute('display', 'block');
    return block;
  }

  function inline(children) {
    return math('math', [math('mrow', children)]);
  }

  // --- The sheet ---

  function element(tag, className, children) {
    var made = document.createElement(tag);
    if (className)
      made.className = className;
    (children || []).forEach(function (child) { made.append(child); });
    return made;
  }

  function pointText(values) {
    return values.map(shown).join('\u2009|\u2009');
  }

  function exerciseBlock(item, place) {
    var v = item.values;
    var block = element('div', 'exercise', [
      element('h3', null, ['Aufgabe ' + place]),
      element('p', null, ['Zeigen Sie, dass die Geraden g und h identisch ' +
                          'sind.']),
      element('div', 'lines', [
        lineOf('g', 'r', v.slice(0, 3), v.slice(3, 6)),
        lineOf('h', 't', v.slice(6, 9), v.slice(9, 12)),
      ]),
    ]);
    block.dataset.nummer = item.number;
    block.dataset.werte = v.join(' ');
    return block;
  }

  function solutionBlock(item, place) {
    var v = item.values;
    var a = v.slice(0, 3), u = v.slice(3, 6), b = v.slice(6, 9);
    var w = v.slice(9, 12);
    var rows = [0, 1, 2];
    var directions = equations(rows.map(function (i) {
      return [[mn(w[i]), mo('='), mi('k'), mo('\u00b7'), bracketed(u[i])],
              [mo('\u21d2')], [mi('k'), mo('='), mn(item.k)]];
    }));
    var point = equations(rows.map(function (i) {
      return [[mn(b[i]), mo('='), mn(a[i]), mo('+'), mi('r'),
               mo('\u00b7'), bracketed(u[i])],
              [mo('\u21d2')], [mi('r'), mo('='), mn(item.s)]];
    }));
    var block = element('div', 'solution', [
      element('h3', null, ['Aufgabe ' + place]),
      element('div', 'steps', [
        element('div', null, [
          element('p', null, ['(1) Richtungsvektoren: ',
                              inline([arrowed('w'), mo('='), mi('k'),
                                      mo('\u00b7'), arrowed('u')]), '?']),
          directions,
          element('p', null, ['Also ', inline([arrowed('w'), mo('='),
                                               mn(item.k), mo('\u00b7'),
                                               arrowed('u')]),
                              ': Die Richtungen sind parallel.']),
        ]),
        element('div', null, [
          element('p', null, ['(2) Punktprobe mit B(' + pointText(b) +
                              '):']),
          point,
          element('p', null, ['Für r = ' + shown(item.s) +
                              ' liegt B auf g.']),
          element('p', null, ['(3) Also sind g und h identisch.']),
        ]),
      ]),
    ]);
    block.dataset.nummer = item.number;
    block.dataset.k = item.k;
    block.dataset.s = item.s;
    return block;
  }

  function chunks(list, size) {
    var result = [];
    for (var i = 0; i < list.length; i += size)
      result.push(list.slice(i, i + size));
    return result;
  }

  function footerText(s, total, group, items, solutionsPage) {
    return (solutionsPage ? 'Lösungen · ' : '') + 'Blatt ' + s.sheet +
      ' · Bereich ' + rangeText(s) + (group ? ' · Gruppe ' + group : '') +
      ' · Aufgaben ' + items.map(function (item) { return item.number; })
        .join(', ') + ' von ' + shown(total);
  }

  // The pages of one part (a group's exercises, or its solutions).
  function addPages(section, title, group, items, perPage, makeBlock,
                    footer, withNames) {
    var parts = chunks(items, perPage);
    parts.forEach(function (part, index) {
      var head = element('header', null, [
        element('h2', null, [title]),
        element('span', 'group', [group ? 'Gruppe ' + group : '']),
      ]);
      var page = element('div', 'page', [head]);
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
        footer + (parts.length > 1 ? ' · Seite ' + (index + 1) + ' von ' +
                  parts.length : '')]));
      section.append(page);
    });
  }

  // Shrinks the preview of the A4 pages to the width of the view.
  function fitPreview() {
    var style = getComputedStyle(pages);
    var room = pages.clientWidth - parseFloat(style.paddingLeft) -
      parseFloat(style.paddingRight);
    var a4 = 210 * 96 / 25.4;
    pages.style.setProperty('--preview-scale',
                            String(Math.min(1, room / a4)));
  }

  function layOut(s, total, sheet) {
    var sections = sheet.groups.map(function (items, g) {
      var group = s.groups === 2 ? 'AB'[g] : null;
      var section = element('section');
      section.dataset.gruppe = 'AB'[g];
      section.setAttribute('aria-label', group ? 'Gruppe ' + group
                                               : 'Arbeitsblatt');
      addPages(section, 'Identische Geraden im Raum', group, items,
               EXERCISES_PER_PAGE, exerciseBlock,
               footerText(s, total, group, items, false), true);
      if (s.solutions)
        addPages(section, 'Lösungen: Identische Geraden im Raum', group,
                 items, SOLUTIONS_PER_PAGE, solutionBlock,
                 footerText(s, total, group, items, true), false);
      return section;
    });
    pages.replaceChildren.apply(pages, sections);
  }

  // --- Views ---

  function update() {
    var s = readForm();
    if (s.problem) {
      say(s.problem, true);
      return;
    }
    history.replaceState(null, '', addressWithout() + fragmentOf(s));
    request(s);
  }

  function showView(sheet) {
    programView.hidden = sheet;
    sheetView.hidden = !sheet;
    showProgram.setAttribute('aria-pressed', String(!sheet));
    showSheet.setAttribute('aria-pressed', String(sheet));
    document.body.className = sheet ? 'show-sheet' : 'show-program';
    if (sheet) {
      fitPreview();
      if (number.value === '')
        number.value = randomSheetNumber();
      update();
    } else {
      history.replaceState(null, '', addressWithout());
      terminalView.shown();
    }
  }

  function openFragment() {
    var s = settingsOf(location.hash);
    if (s === null)
      return false;
    fillForm(s);
    showView(true);
    return true;
  }

  form.addEventListener('input', update);
  form.addEventListener('submit', function (event) { event.preventDefault(); });
  field('sheet-new').addEventListener('click', function () {
    number.value = randomSheetNumber();
    update();
  });
  field('sheet-print').addEventListener('click', function () {
    window.print();
  });
  stop.addEventListener('click', function () {
    endWorker();
    pages.replaceChildren();
    say('Das Zählen wurde abgebrochen. Ein Blatt braucht die genaue Anzahl ' +
        'aller Aufgaben des Bereichs, damit jede die gleiche Chance hat; ' +
        'wählen Sie einen kleineren Bereich oder ändern Sie eine ' +
        'Einstellung, um neu zu zählen.', true);
  });
  largest.addEventListener('click', function () {
    count.value = largest.dataset.anzahl;
    update();
    count.focus();
  });
  showProgram.addEventListener('click', function () { showView(false); });
  showSheet.addEventListener('click', function () { showView(true); });
  window.addEventListener('hashchange', openFragment);
  window.addEventListener('resize', fitPreview);
  fitPreview();
  if (!openFragment())
    showView(false);
})();
