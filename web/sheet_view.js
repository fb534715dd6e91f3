'use strict';
// The worksheet view, and the choice between the two views. The settings
// live in the address's fragment (#blatt=4711&von=-6&bis=6&anzahl=6&
// gruppen=2&loesungen=1, and &art=gemischt for mixed sheets), so a link
// brings a sheet back. The core counts a range and draws its sheets in a
// worker of its own (web/sheet_worker.js); this view asks, says what it
// is waiting for, and has web/sheet_pages.js lay out the answer.
(function () {
  var LIMIT = 3000000;          // the most exercises a range may have
  var VALUE_LIMIT = 1000000;    // mixed sheets: the largest magnitude
  var shown = sheetPages.shown;
  var rangeText = sheetPages.rangeText;

  var field = function (id) { return document.getElementById(id); };
  var programView = field('program');
  var sheetView = field('sheet');
  var showProgram = field('show-program');
  var showSheet = field('show-sheet');
  var form = field('sheet-settings');
  var from = field('sheet-from');
  var to = field('sheet-to');
  var kind = field('sheet-kind');
  var count = field('sheet-count');
  var groups = field('sheet-groups');
  var solutions = field('sheet-solutions');
  var number = field('sheet-number');
  var message = field('sheet-message');
  var status = field('sheet-status');
  var stop = field('sheet-stop');
  var largest = field('sheet-largest');
  var pages = field('sheet-pages');

  var worker = null;      // the core's worker, while it lives
  var busy = null;        // what the worker is on: {type, key, started}
  var totals = new Map(); // "from,to": the core's answer for a whole count
  var latest = 0;         // id of the request whose answer is wanted
  var wanted = null;      // the settings of that request
  var ticker = 0;

  function whole(text, low, high) {
    if (!/^[+-]?\d+$/.test(String(text).trim()))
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
      kind: kind.value,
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
    kind.value = s.kind;
    count.value = s.perGroup;
    groups.value = String(s.groups);
    solutions.value = String(s.solutions);
  }

  function fragmentOf(s) {
    return '#blatt=' + s.sheet + '&von=' + s.from + '&bis=' + s.to +
      '&anzahl=' + s.perGroup + '&gruppen=' + s.groups +
      '&loesungen=' + s.solutions + (s.kind === 'gemischt' ? '&art=gemischt'
                                                            : '');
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
      kind: params.get('art') === 'gemischt' ? 'gemischt' : 'identisch',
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
    worker = workerStart.sheetCore();
    worker.listen(answered, function () {
      endWorker();
      say('Beim Rechnen ist ein Fehler aufgetreten. Ändern Sie eine ' +
          'Einstellung, um es noch einmal zu versuchen.', true);
    });
  }

  function endWorker() {
    if (worker)
      worker.stop();
    worker = null;
    idle();
  }

  function idle() {
    busy = null;
    clearInterval(ticker);
    stop.hidden = true;
  }

  // Hands `request` to the worker and notes what it is on; the progress
  // line appears only when the answer takes a moment.
  function ask(request, key) {
    ensureWorker();
    busy = {type: request.type, key: key, started: Date.now(), counted: 0};
    worker.post(request);
    clearInterval(ticker);
    ticker = setInterval(showProgress, 250);
  }

  function keyOf(s) {
    return s.from + ',' + s.to;
  }

  function say(text, problem) {
    status.textContent = text;
    message.classList.toggle('problem', !!problem);
    largest.hidden = true;
  }

  function request(s) {
    wanted = s;
    var id = ++latest;
    var key = keyOf(s);
    var total = totals.get(key);
    // A count of this range runs on; anything else the worker is on is
    // of no use any more.
    if (busy && !(busy.type === 'count' && busy.key === key && !total))
      endWorker();
    if (!total) {
      pages.replaceChildren();
      if (!busy) {
        ask({type: 'count', id: id, lower: s.from, upper: s.to,
             limit: LIMIT}, key);
      }
      showProgress();
      return;
    }
    if (s.kind === 'gemischt')
      drawMixed(s, total, id);
    else
      drawIdentical(s, total, id);
  }

  function showProgress() {
    if (!busy || !wanted)
      return;
    var elapsed = Date.now() - busy.started;
    var seconds = Math.floor(elapsed / 1000);
    var time = seconds > 0 ? ' (' + seconds + ' s)' : '';
    if (busy.type === 'count') {
      say('Die Aufgaben im Bereich ' + rangeText(wanted) + ' werden ' +
          'gezählt: bisher ' + shown(busy.counted) + time + ' …');
    } else if (elapsed >= 250) {
      say('Die Aufgaben werden gezogen' + (busy.counted > 0 ?
        ': ' + shown(busy.counted) + ' Versuche' : '') + time + ' …');
    } else {
      return;
    }
    stop.hidden = false;
  }

  function answered(event) {
    var reply = event.data;
    if (reply.type === 'progress') {
      if (busy) {
        busy.counted = reply.counted;
        showProgress();
      }
      return;
    }
    var key = busy ? busy.key : null;
    idle();
    if (reply.type === 'count') {
      totals.set(key, reply.answer);
      if (wanted && keyOf(wanted) === key)
        request(wanted);
    } else if (reply.id === latest && reply.type === 'sheet') {
      showIdenticalSheet(wanted, reply.answer);
    } else if (reply.id === latest && reply.type === 'mixed') {
      showMixed(wanted, reply.answer);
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

  function noSheet(text) {
    pages.replaceChildren();
    say(text, true);
  }

  function drawIdentical(s, total, id) {
    if (total.state === 'limit') {
      noSheet('Der Bereich ' + rangeText(s) + ' hat mehr als ' +
              shown(LIMIT) + ' Aufgaben (gezählt: ' + shown(total.count) +
              '). Für ein Blatt muss die genaue Anzahl bekannt sein; wählen ' +
              'Sie bitte einen kleineren Bereich, etwa ' + shown(-10) +
              ' bis 10.');
      return;
    }
    if (total.count === 0) {
      noSheet('Im Bereich ' + rangeText(s) + ' gibt es keine Aufgabe. ' +
              reasons[total.reason]);
      return;
    }
    ask({type: 'sheet', id: id, lower: s.from, upper: s.to,
         total: total.count, perGroup: s.perGroup, groups: s.groups,
         sheet: s.sheet}, keyOf(s));
  }

  function drawMixed(s, total, id) {
    if (Math.max(Math.abs(s.from), Math.abs(s.to)) > VALUE_LIMIT &&
        s.from <= s.to) {
      noSheet('Gemischte Blätter gibt es für Bereiche innerhalb von ' +
              shown(-VALUE_LIMIT) + ' bis ' + shown(VALUE_LIMIT) + '.');
      return;
    }
    ask({type: 'mixed', id: id, lower: s.from, upper: s.to,
         identicalTotal: total.state === 'exact' ? total.count : -1,
         perGroup: s.perGroup, groups: s.groups, sheet: s.sheet}, keyOf(s));
  }

  // Offers the largest sheet the range can make.
  function offer(s, most) {
    if (most < 1)
      return;
    largest.textContent = 'Blatt mit ' + most +
      (most === 1 ? ' Aufgabe' : ' Aufgaben') +
      (s.groups === 2 ? ' je Gruppe' : '') + ' erstellen';
    largest.dataset.anzahl = most;
    largest.hidden = false;
  }

  function exerciseCount(n) {
    return n + (n === 1 ? ' Aufgabe' : ' Aufgaben');
  }

  function showIdenticalSheet(s, sheet) {
    var total = totals.get(keyOf(s)).count;
    if (sheet.problem === 'too_few') {
      noSheet('Der Bereich ' + rangeText(s) + ' hat ' + shown(total) +
              ' Aufgaben, aber nur ' + shown(sheet.distinct) + ' wesentlich ' +
              'verschiedene (jede kommt in allen sechs Reihenfolgen ihrer ' +
              'Zeilen vor). Ein Blatt mit ' + s.perGroup * s.groups +
              ' verschiedenen Aufgaben ist daher nicht möglich.');
      offer(s, sheet.largest);
      return;
    }
    if (sheet.problem !== 'none') {
      noSheet('Diese Einstellungen ergeben kein Blatt.');
      return;
    }
    say('Blatt ' + s.sheet + ': ' + (s.groups === 2 ? 'je Gruppe ' : '') +
        exerciseCount(s.perGroup) + ' aus ' + shown(total) + ' im Bereich ' +
        rangeText(s) + '.');
    pages.replaceChildren.apply(pages, sheetPages.layOut(s, total,
                                                         sheet.groups));
  }

  var positionNames = ['identische', 'echt parallele', 'sich schneidende',
                       'windschiefe'];

  // Which positions a range lacks, in one sentence, or ''.
  function missingPositions(s, sheet, total) {
    var missing = [];
    sheet.positions.forEach(function (held, p) {
      if (!held)
        missing.push(positionNames[p]);
    });
    if (missing.length === 0)
      return '';
    var text = missing.length === 1 ? missing[0] :
      missing.slice(0, -1).join(', ') + ' und ' + missing[missing.length - 1];
    var why = !sheet.positions[0] && total.state === 'limit' ?
      ' (identische gibt es mehr als ' + shown(LIMIT) + ', zu viele, um ' +
      'sie zu nummerieren)' : '';
    return ' Im Bereich ' + rangeText(s) + ' gibt es keine ' + text +
      ' Geraden mit schönen Zahlen' + why + '; das Blatt enthält die ' +
      'anderen Lagen.';
  }

  function showMixed(s, sheet) {
    var total = totals.get(keyOf(s));
    var problems = {
      values_too_large: 'Gemischte Blätter gibt es für Bereiche innerhalb ' +
        'von ' + shown(-VALUE_LIMIT) + ' bis ' + shown(VALUE_LIMIT) + '.',
      no_position: 'Im Bereich ' + rangeText(s) + ' gibt es keine Aufgabe: ' +
        'Jede zeigt zwölf verschiedene ganze Zahlen außer der Null, und so ' +
        'viele hat der Bereich nicht.',
      too_few: 'Der Bereich ' + rangeText(s) + ' hat nur ' +
        shown(Math.floor(total.count / 6)) + ' wesentlich verschiedene ' +
        'identische Aufgaben, zu wenige für ihren Anteil an diesem Blatt.',
      bad_settings: 'Diese Einstellungen ergeben kein Blatt.',
    };
    if (sheet.problem !== 'none') {
      noSheet(problems[sheet.problem] || problems.bad_settings);
      if (sheet.problem === 'too_few')
        offer(s, sheet.largest);
      return;
    }
    say('Blatt ' + s.sheet + ', gemischt: ' +
        (s.groups === 2 ? 'je Gruppe ' : '') + exerciseCount(s.perGroup) +
        ' im Bereich ' + rangeText(s) + '.' +
        missingPositions(s, sheet, total));
    pages.replaceChildren.apply(pages, sheetPages.layOut(
      s, total.state === 'exact' ? total.count : 0, sheet.groups));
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
    var counting = busy && busy.type === 'count';
    endWorker();
    noSheet(counting ?
      'Das Zählen wurde abgebrochen. Ein Blatt braucht die genaue Anzahl ' +
      'aller Aufgaben des Bereichs, damit jede die gleiche Chance hat; ' +
      'wählen Sie einen kleineren Bereich oder ändern Sie eine ' +
      'Einstellung, um neu zu zählen.' :
      'Das Ziehen wurde abgebrochen. Ändern Sie eine Einstellung, um es ' +
      'noch einmal zu versuchen.');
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
  if (!openFragment())
    showView(false);
})();
