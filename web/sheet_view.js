'use strict';
// The worksheet view: the settings' form, and the sheet that the core draws
// for them. The core counts a range and draws its sheets in a worker of its
// own (web/sheet_worker.js); this view asks, says what it is waiting for,
// and has the layout (web/sheet_pages.js) lay out the answer. Made from the
// view's elements and what it uses: `startCore` starts a core's worker
// (web/worker_start.js), `settings` reads and writes the settings
// (web/sheet_settings.js), `limits` are the core's (sheetLimits), and
// `showFragment` puts the settings' fragment into the address.
function sheetView(elements, uses) {
  const {form, from, to, kind, count, groups, solutions, number, message,
         status, stop, largest, pages, newSheet, printSheet} = elements;
  const {startCore, layout, settings, limits, showFragment} = uses;
  const shown = layout.shown;
  const rangeText = layout.rangeText;

  let worker = null;        // the core's worker, while it lives
  let busy = null;          // what the worker is on: {type, key, started}
  const totals = new Map(); // "from,to": the core's answer for a whole count
  let latest = 0;           // id of the request whose answer is wanted
  let wanted = null;        // its settings; null while the form is invalid
  let ticker = 0;

  // The form's fields are held to the core's limits.
  number.min = limits.firstSheetNumber;
  number.max = limits.lastSheetNumber;
  count.min = limits.fewestPerGroup;
  count.max = limits.mostPerGroup;

  // --- Settings and the form ---

  function readForm() {
    return settings.ofForm({
      sheet: number.value, from: from.value, to: to.value, kind: kind.value,
      perGroup: count.value, groups: groups.value,
      solutions: solutions.value,
    });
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

  // --- Talking to the core ---

  function ensureWorker() {
    if (worker)
      return;
    worker = startCore();
    worker.listen(answered, function () {
      endWorker();
      // While the form is invalid, its message stays.
      if (wanted) {
        say('Beim Rechnen ist ein Fehler aufgetreten. Ändern Sie eine ' +
            'Einstellung, um es noch einmal zu versuchen.', true);
      }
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
    const id = ++latest;
    const key = keyOf(s);
    const total = totals.get(key);
    // A count of this range runs on; anything else the worker is on is
    // of no use any more.
    if (busy && !(busy.type === 'count' && busy.key === key && !total))
      endWorker();
    if (!total) {
      pages.replaceChildren();
      if (!busy) {
        ask({type: 'count', id: id, lower: s.from, upper: s.to,
             limit: limits.numberedExerciseLimit}, key);
      }
      showProgress();
      return;
    }
    if (s.kind === 'gemischt')
      drawMixed(s, total, id);
    else
      drawIdentical(s, total, id);
  }

  // An invalid form asks for nothing, so no answer asked for before it may
  // show. A running count goes on unseen, as its total is kept for when
  // the form asks for that range again; a draw is of no use any more.
  function askNothing() {
    wanted = null;
    ++latest;
    if (busy && busy.type !== 'count')
      endWorker();
    stop.hidden = true;
  }

  function showProgress() {
    if (!busy || !wanted)
      return;
    const elapsed = Date.now() - busy.started;
    const seconds = Math.floor(elapsed / 1000);
    const time = seconds > 0 ? ' (' + seconds + ' s)' : '';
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
    const reply = event.data;
    if (reply.type === 'progress') {
      if (busy) {
        busy.counted = reply.counted;
        showProgress();
      }
      return;
    }
    const key = busy ? busy.key : null;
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

  const reasons = {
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
              shown(limits.numberedExerciseLimit) + ' Aufgaben (gezählt: ' +
              shown(total.count) + '). Für ein Blatt muss die genaue ' +
              'Anzahl bekannt sein; wählen Sie bitte einen kleineren ' +
              'Bereich, etwa ' + shown(-10) + ' bis 10.');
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

  function mixedRangeText() {
    return 'Gemischte Blätter gibt es für Bereiche innerhalb von ' +
      shown(-limits.positionValueLimit) + ' bis ' +
      shown(limits.positionValueLimit) + '.';
  }

  function drawMixed(s, total, id) {
    if (Math.max(Math.abs(s.from), Math.abs(s.to)) >
        limits.positionValueLimit && s.from <= s.to) {
      noSheet(mixedRangeText());
      return;
    }
    ask({type: 'mixed', id: id, lower: s.from, upper: s.to,
         identicalTotal: total.state === 'exact' ? total.count : -1,
         perGroup: s.perGroup, groups: s.groups, sheet: s.sheet,
         positions: 15, repeated: false}, keyOf(s));
  }

  // Offers the largest sheet the range can make.
  function offer(s, most) {
    if (most < 1)
      return;
    largest.textContent = 'Blatt mit ' + most +
      (most === 1 ? ' Aufgabe' : ' Aufgaben') +
      (s.groups > 1 ? ' je Gruppe' : '') + ' erstellen';
    largest.dataset.anzahl = most;
    largest.hidden = false;
  }

  function exerciseCount(n) {
    return n + (n === 1 ? ' Aufgabe' : ' Aufgaben');
  }

  function showIdenticalSheet(s, sheet) {
    const total = totals.get(keyOf(s)).count;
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
    say('Blatt ' + s.sheet + ': ' + (s.groups > 1 ? 'je Gruppe ' : '') +
        exerciseCount(s.perGroup) + ' aus ' + shown(total) + ' im Bereich ' +
        rangeText(s) + '.');
    pages.replaceChildren.apply(pages, layout.layOut(s, total,
                                                     sheet.groups));
  }

  const positionNames = ['identische', 'echt parallele', 'sich schneidende',
                         'windschiefe'];

  // Which positions a range lacks, in one sentence, or ''.
  function missingPositions(s, sheet, total) {
    const missing = [];
    sheet.positions.forEach(function (held, p) {
      if (!held)
        missing.push(positionNames[p]);
    });
    if (missing.length === 0)
      return '';
    const text = missing.length === 1 ? missing[0] :
      missing.slice(0, -1).join(', ') + ' und ' + missing[missing.length - 1];
    const why = !sheet.positions[0] && total.state === 'limit' ?
      ' (identische gibt es mehr als ' +
      shown(limits.numberedExerciseLimit) + ', zu viele, um ' +
      'sie zu nummerieren)' : '';
    return ' Im Bereich ' + rangeText(s) + ' gibt es keine ' + text +
      ' Geraden mit schönen Zahlen' + why + '; das Blatt enthält die ' +
      'anderen Lagen.';
  }

  function showMixed(s, sheet) {
    const total = totals.get(keyOf(s));
    const problems = {
      values_too_large: mixedRangeText(),
      no_position: 'Im Bereich ' + rangeText(s) + ' gibt es keine Aufgabe: ' +
        'Jede zeigt zwölf verschiedene ganze Zahlen außer der Null, und so ' +
        'viele hat der Bereich nicht.',
      too_few: 'Der Bereich ' + rangeText(s) + ' hat nur ' +
        shown(Math.floor(total.count / limits.rowOrders)) +
        ' wesentlich verschiedene identische Aufgaben, zu wenige für ' +
        'ihren Anteil an diesem Blatt.',
      bad_settings: 'Diese Einstellungen ergeben kein Blatt.',
    };
    if (sheet.problem !== 'none') {
      noSheet(problems[sheet.problem] || problems.bad_settings);
      if (sheet.problem === 'too_few')
        offer(s, sheet.largest);
      return;
    }
    say('Blatt ' + s.sheet + ', gemischt: ' +
        (s.groups > 1 ? 'je Gruppe ' : '') + exerciseCount(s.perGroup) +
        ' im Bereich ' + rangeText(s) + '.' +
        missingPositions(s, sheet, total));
    pages.replaceChildren.apply(pages, layout.layOut(
      s, total.state === 'exact' ? total.count : 0, sheet.groups));
  }

  // Shrinks the preview of the A4 pages to the width of the view.
  function fitPreview() {
    const style = getComputedStyle(pages);
    const room = pages.clientWidth - parseFloat(style.paddingLeft) -
      parseFloat(style.paddingRight);
    const a4 = 210 * 96 / 25.4;
    pages.style.setProperty('--preview-scale',
                            String(Math.min(1, room / a4)));
  }

  // --- The view ---

  function update() {
    const s = readForm();
    if (s.problem) {
      askNothing();
      say(s.problem, true);
      return;
    }
    showFragment(settings.fragmentOf(s));
    request(s);
  }

  form.addEventListener('input', update);
  form.addEventListener('submit', function (event) { event.preventDefault(); });
  newSheet.addEventListener('click', function () {
    number.value = settings.randomSheetNumber();
    update();
  });
  printSheet.addEventListener('click', function () {
    window.print();
  });
  stop.addEventListener('click', function () {
    const counting = busy && busy.type === 'count';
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
  window.addEventListener('resize', fitPreview);

  return {
    // Puts the settings `s` into the form.
    fill: fillForm,
    // Called whenever the view is shown: the sheet of the form's settings,
    // on a sheet number of chance when it has none yet.
    shown: function () {
      fitPreview();
      if (number.value === '')
        number.value = settings.randomSheetNumber();
      update();
    },
  };
}
