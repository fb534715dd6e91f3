'use strict';
// The worksheet view: the settings' form, and the sheet that the core draws
// for them. The core counts a range and draws its sheets in a worker of its
// own (web/sheet_worker.js); this view asks, says what it is waiting for,
// and has the layout (web/sheet_pages.js) lay out the answer, its formulas
// drawn by `walker` (web/math_walker.js). Made from the view's elements
// and what it uses: `startCore` starts a core's worker
// (web/worker_start.js), `settings` has the core read the form's settings
// (web/sheet_settings.js), `limits` are the core's (sheetLimits), and
// `showFragment(fragment, push)` puts the settings' fragment into the
// address, as a new entry of the history where `push`. Among the
// elements, `mixed` holds the settings that only some kinds have (the
// options of `kind` say which with data-zahlen and data-gegeben),
// `positions` the checkboxes of each kind with a choice of positions (in
// a span with its data-art, and data-punkte where it offers how near
// points lie), and `note` says what a link's settings came to.
function sheetView(elements, uses) {
  const {form, from, to, kind, count, groups, solutions, test, mixed,
         positions, numbers, number, message, note, status, stop, largest,
         pages, newSheet, printSheet, nearest} = elements;
  // Whether a point of intersection may lie far outside the range, how a
  // plane is given, and the label of the positions.
  const {points, given, positionsLabel} = elements;
  // The teacher's title and second line, the room to write, the compact
  // layout, and what is printed in which order; where the Schrägbild
  // stands, and whether grid squares lie behind it.
  const {title, line, room, roomHeight, arrangement, order} = elements;
  const {picture, grid} = elements;
  // The buttons that save the sheet as LaTeX and as Moodle XML.
  const {latex, moodle} = elements;
  const {startCore, layout, walker, settings, limits, showFragment} = uses;
  const shown = layout.shown;
  const rangeText = layout.rangeText;

  let worker = null;        // the core's worker, while it lives
  let busy = null;          // what the worker is on: {type, key, started}
  const totals = new Map(); // "from,to": the core's answer for a whole count
  let latest = 0;           // id of the request whose answer is wanted
  let wanted = null;        // its settings; null while the form is invalid
  let ticker = 0;
  let formsRead = 0;        // id of the form's latest reading by the core
  let pushWanted = false;   // whether that reading adds a history entry
  let waitingFile = null;   // the download asked for before the sheet was done
  // The rules the sheet on screen was drawn by: a change of its settings
  // keeps them, a new sheet takes the newest.
  let rules = limits.sheetRulesVersion;
  let unnumbered = false;   // the mixed sheet on screen lacks its numbers,
                            // as its count was stopped

  // The form's fields are held to the core's limits, and start from its
  // defaults.
  number.min = limits.firstSheetNumber;
  number.max = limits.lastSheetNumber;
  count.min = limits.fewestPerGroup;
  count.max = limits.mostPerGroup;
  roomHeight.min = limits.lowestRoomHeight;
  roomHeight.max = limits.highestRoomHeight;
  from.value = limits.usualLowerBound;
  to.value = limits.usualUpperBound;
  count.value = limits.usualPerGroup;
  groups.value = String(limits.usualGroups);
  solutions.value = String(limits.usualSolutions);
  roomHeight.value = limits.usualRoomHeight;

  // --- Settings and the form ---

  // The checkboxes of the positions of the chosen kind, or where it has no
  // choice of them, those of the kind practised, which the core reads for
  // it and which stay as they are for a switch to that kind.
  function choiceOf(art) {
    return positions.querySelector(`[data-art="${CSS.escape(art)}"]`);
  }
  function positionBoxes() {
    const choice = choiceOf(kind.value) ||
      choiceOf(positions.dataset.practised);
    return [...choice.querySelectorAll('input')];
  }

  // The form's fields by the names of a link's settings.
  function formFields() {
    return {
      blatt: number.value, von: from.value, bis: to.value, art: kind.value,
      anzahl: count.value, gruppen: groups.value, loesungen: solutions.value,
      klassenarbeit: test.value, layout: arrangement.value,
      druck: order.value, bild: picture.value, raster: grid.value,
      lagen: positionBoxes().filter((box) => box.checked)
        .map((box) => box.value).join(''),
      zahlen: numbers.value, punkte: points.value, gegeben: given.value,
      platz: room.value,
      hoehe: roomHeight.value, v: String(rules),
      titel: title.value, zeile: line.value,
    };
  }

  function showNote(text) {
    note.textContent = text;
    note.hidden = text === '';
  }

  // Puts the settings `s` into the form, and `linkNote` under it.
  function fillForm(s, linkNote) {
    number.value = s.sheet;
    from.value = s.from;
    to.value = s.to;
    kind.value = s.kind;
    count.value = s.perGroup;
    groups.value = String(s.groups);
    solutions.value = s.answerKey ? 'kurz' : String(s.solutions);
    test.value = String(s.test);
    arrangement.value = s.compact ? 'kompakt' : 'normal';
    order.value = s.order;
    picture.value = s.picture;
    grid.value = String(s.grid);
    for (const box of positionBoxes())
      box.checked = s.positions.includes(box.value);
    numbers.value = s.repeated ? 'wiederholt' : 'verschieden';
    points.value = s.farPoints ? 'weit' : 'nah';
    given.value = s.byPoints ? 'punkte' : 'parameterform';
    rules = s.version;
    title.value = s.title;
    line.value = s.line;
    room.value = s.room;
    roomHeight.value = s.roomHeight;
    showNote(linkNote || '');
  }

  // --- Talking to the core ---

  const coreFailed = 'Beim Rechnen ist ein Fehler aufgetreten. Ändern Sie ' +
    'eine Einstellung, um es noch einmal zu versuchen.';

  function ensureWorker() {
    if (worker)
      return;
    worker = startCore();
    worker.listen(answered, function () {
      endWorker();
      // While the form is invalid, its message stays.
      if (wanted)
        say(coreFailed, true);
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
    pages.removeAttribute('aria-busy');
    clearInterval(ticker);
    stop.hidden = true;
  }

  // Hands `request` to the worker and notes what it is on; the progress
  // line appears only when the answer takes a moment.
  function ask(request, key) {
    ensureWorker();
    busy = {type: request.type, key: key, started: Date.now(), counted: 0};
    // What is on screen is about to change: a sheet about to get its
    // numbers, or one about to give way to the next.
    pages.setAttribute('aria-busy', 'true');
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
    nearest.hidden = true;
  }

  // Asks the core for the nearest range around that of the settings `s`
  // that has exercises of their kind, to offer it.
  function askNearest(s) {
    ask({type: 'nearest', id: latest, fragment: s.fragment}, keyOf(s));
  }

  // Names the range `range` ({lower, upper}, or {} for none near) after
  // the reason on screen, with a button that opens it.
  function offerNearest(range) {
    if (range.lower === undefined)
      return;
    const text = rangeText({from: range.lower, to: range.upper});
    status.textContent += ' Der nächste Bereich mit Aufgaben: ' + text + '.';
    nearest.textContent = 'Bereich ' + text + ' öffnen';
    nearest.dataset.von = range.lower;
    nearest.dataset.bis = range.upper;
    nearest.hidden = false;
  }

  // What a sheet needs of its range's count, the core says (`counts`):
  // "first", the exact count before it can be drawn; "numbers", a sheet
  // drawn the same whether or not the range was counted, the count only
  // numbering some exercises, so that it is drawn at once and again with
  // their numbers once they are counted, which takes long in some wide
  // ranges; "none", a sheet drawn without it, at once.
  const uncounted = {count: 0, state: 'uncounted'};

  // The status line of the sheet on screen, which a count for its numbers
  // adds to.
  let sheetStatus = '';

  // The total that a sheet of the settings `s` is drawn with, once known.
  function totalOf(s) {
    return s.counts === 'none' ? uncounted : totals.get(keyOf(s));
  }

  function request(s) {
    wanted = s;
    const id = ++latest;
    const key = keyOf(s);
    const total = totalOf(s);
    // A count of this range runs on for a sheet that needs it first;
    // anything else the worker is on is of no use any more.
    if (busy && !(busy.type === 'count' && busy.key === key && !total &&
                  s.counts === 'first'))
      endWorker();
    if (!total && s.counts !== 'first') {
      draw(s, uncounted, id);
      return;
    }
    if (!total) {
      pages.replaceChildren();
      if (!busy) {
        ask({type: 'count', id: id, lower: s.from, upper: s.to,
             limit: limits.numberedExerciseLimit}, key);
      }
      showProgress();
      return;
    }
    draw(s, total, id);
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
    if (!busy || !wanted || busy.type === 'nearest' ||
        busy.type === 'document')
      return;
    const elapsed = Date.now() - busy.started;
    const seconds = Math.floor(elapsed / 1000);
    const time = seconds > 0 ? ' (' + seconds + ' s)' : '';
    const file = waitingFile ?
      ' Die Datei folgt, sobald das Blatt fertig ist.' : '';
    if (busy.type === 'count' && wanted.counts === 'numbers') {
      say(sheetStatus + ' Die identischen Aufgaben werden für ihre ' +
          'Nummern gezählt: bisher ' + shown(busy.counted) + time + ' …' +
          file);
    } else if (busy.type === 'count') {
      say((wanted.counts === 'numbers' ? 'Die identischen Aufgaben' :
        'Die Aufgaben') + ' im Bereich ' + rangeText(wanted) +
        ' werden gezählt: bisher ' + shown(busy.counted) + time + ' …' +
        file);
    } else if (elapsed >= 250 || file) {
      say('Die Aufgaben werden gezogen' + (busy.counted > 0 ?
        ': ' + shown(busy.counted) + ' Versuche' : '') + time + ' …' + file);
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
    } else if (reply.id === latest && reply.type === 'nearest') {
      offerNearest(reply.answer);
    } else if (reply.id === latest && reply.type === 'document') {
      save(reply);
    } else if (reply.id === latest && reply.type === 'sheet') {
      showSheet(wanted, reply.answer);
      if (reply.answer.problem === '' && !totalOf(wanted)) {
        ask({type: 'count', id: latest, lower: wanted.from,
             upper: wanted.to, limit: limits.numberedExerciseLimit},
            keyOf(wanted));
      }
    }
    saveWaitingFile();
  }

  function noSheet(text) {
    pages.replaceChildren();
    say(text, true);
  }

  // Sheets are drawn with the range's total as counted so far; the core
  // says why a range gives none.
  function draw(s, total, id) {
    ask({type: 'sheet', id: id, fragment: s.fragment, count: total.count,
         state: total.state}, keyOf(s));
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

  // Shows the core's `sheet` of the settings `s`, with its status line;
  // or why there is none, and what the core offers instead.
  function showSheet(s, sheet) {
    if (sheet.problem) {
      noSheet(sheet.problem);
      if (sheet.offer === 'fewer')
        offer(s, sheet.largest);
      else if (sheet.offer === 'nearest')
        askNearest(s);
      return;
    }
    unnumbered = false;
    sheetStatus = sheet.status;
    say(sheetStatus);
    layout.show(pages, s, sheet);
  }

  // Shrinks the preview of the A4 pages to the width of the view. Where
  // that would take the smallest text (the footer's 9 pt) below 12 px, the
  // preview reflows the pages' content at its own size instead; print
  // stays A4.
  function fitPreview() {
    const style = getComputedStyle(pages);
    const room = pages.clientWidth - parseFloat(style.paddingLeft) -
      parseFloat(style.paddingRight);
    const a4 = 210 * 96 / 25.4;
    const scale = Math.min(1, room / a4);
    const reflow = scale * 9 * 96 / 72 < 12;
    pages.classList.toggle('reflow', reflow);
    pages.style.setProperty('--preview-scale', String(reflow ? 1 : scale));
  }

  // --- Downloads ---

  // The sheet on screen as the core writes it, for the teacher's LaTeX or
  // the school's Moodle: the file is made in the page, from a Blob, and
  // nothing leaves it.
  const files = {
    latex: {format: 1, ending: '.tex', type: 'application/x-tex'},
    moodle: {format: 2, ending: '.xml', type: 'application/xml'},
  };

  function download(kind) {
    if (!wanted || pages.childElementCount === 0) {
      say('Erst wenn ein Blatt zu sehen ist, kann es heruntergeladen ' +
          'werden.', true);
      return;
    }
    if (busy) {
      // The file follows once the sheet is done, from the sheet the core
      // keeps: nothing is counted or drawn for it a second time.
      waitingFile = kind;
      showProgress();
      return;
    }
    ask({type: 'document', id: latest, format: files[kind].format,
         fragment: wanted.fragment, unnumbered: unnumbered}, keyOf(wanted));
  }

  // Saves the file asked for while the sheet was not yet done, once it is;
  // none where the settings gave no sheet.
  function saveWaitingFile() {
    const kind = waitingFile;
    if (!kind || busy)
      return;
    waitingFile = null;
    if (wanted && pages.childElementCount > 0)
      download(kind);
  }

  function save(reply) {
    const file = Object.values(files).find((f) => f.format === reply.format);
    if (!reply.answer) {
      say('Diese Einstellungen ergeben kein Blatt.', true);
      return;
    }
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([reply.answer],
                                             {type: file.type}));
    link.download = 'arbeitsblatt-' + wanted.sheet + file.ending;
    document.body.append(link);
    link.click();
    link.remove();
    // The browser has the file once the click is handled.
    setTimeout(function () { URL.revokeObjectURL(link.href); }, 60000);
  }

  // --- The view ---

  // Shows the sheet of the form's settings and puts them into the
  // address: as a new entry of the history where `push`, else in place of
  // the one there.
  function update(push) {
    // A file asked for is one of the sheet before the change.
    waitingFile = null;
    // Each setting of a kind shows only for the kinds that have it: the
    // positions, how near points lie, repeated numbers, planes by points.
    const option = kind.selectedOptions[0];
    const offers = option ? option.dataset : {};
    const choice = choiceOf(kind.value);
    mixed.hidden = !choice && !offers.zahlen && !offers.gegeben;
    positionsLabel.hidden = positions.hidden = !choice;
    points.parentNode.hidden = !(choice && choice.dataset.punkte);
    numbers.parentNode.hidden = !offers.zahlen;
    given.parentNode.hidden = !offers.gegeben;
    for (const choice of positions.querySelectorAll('[data-art]'))
      choice.hidden = choice.dataset.art !== kind.value;
    roomHeight.disabled = room.value === 'keiner';
    const asked = ++formsRead;
    // An edit that a later one overtakes still adds its entry.
    pushWanted = pushWanted || push;
    // The sheet on screen is about to change, or to give way.
    pages.setAttribute('aria-busy', 'true');
    settings.ofForm(formFields()).then(function (read) {
      // A later edit has asked again.
      if (asked !== formsRead)
        return;
      const pushed = pushWanted;
      pushWanted = false;
      if (read.problem) {
        askNothing();
        say(read.problem, true);
        if (!busy)
          pages.removeAttribute('aria-busy');
        return;
      }
      showFragment(read.settings.fragment, pushed);
      request(read.settings);
    }, function () {
      if (asked === formsRead) {
        say(coreFailed, true);
        if (!busy)
          pages.removeAttribute('aria-busy');
      }
    });
  }

  // The field being edited: while the teacher types into one field, its
  // address replaces the one before, so that Back goes to the sheet before
  // the edit, not to each keystroke's. Leaving the field ends the edit.
  let editing = null;

  // A setting the teacher changes: what the link said no longer applies.
  // A new sheet, another field, or the same one after leaving it, adds an
  // entry to the history.
  function changed(event) {
    const field = event ? event.target : null;
    const push = field === null || field !== editing;
    editing = field;
    showNote('');
    update(push);
  }

  form.addEventListener('input', changed);
  form.addEventListener('focusout', function () { editing = null; });
  form.addEventListener('submit', function (event) { event.preventDefault(); });
  newSheet.addEventListener('click', function () {
    number.value = settings.randomSheetNumber();
    rules = limits.sheetRulesVersion;
    changed(null);
  });
  printSheet.addEventListener('click', function () {
    window.print();
  });
  latex.addEventListener('click', function () { download('latex'); });
  moodle.addEventListener('click', function () { download('moodle'); });
  stop.addEventListener('click', function () {
    const counting = busy && busy.type === 'count';
    const mixedSheet = wanted && wanted.counts === 'numbers';
    endWorker();
    if (counting && mixedSheet) {
      say(sheetStatus + ' Das Zählen wurde abgebrochen; die identischen ' +
          'Aufgaben stehen ohne Nummer auf dem Blatt.');
      unnumbered = true;
      saveWaitingFile();
      return;
    }
    waitingFile = null;
    noSheet(counting ?
      'Das Zählen wurde abgebrochen. Ein Blatt braucht die genaue Anzahl ' +
      'aller identischen Aufgaben des Bereichs, damit jede die gleiche ' +
      'Chance hat; wählen Sie einen kleineren Bereich oder ändern Sie eine ' +
      'Einstellung, um neu zu zählen.' :
      'Das Ziehen wurde abgebrochen. Ändern Sie eine Einstellung, um es ' +
      'noch einmal zu versuchen.');
  });
  largest.addEventListener('click', function () {
    count.value = largest.dataset.anzahl;
    changed(null);
    count.focus();
  });
  nearest.addEventListener('click', function () {
    from.value = nearest.dataset.von;
    to.value = nearest.dataset.bis;
    changed(null);
    from.focus();
  });
  window.addEventListener('resize', fitPreview);
  pages.addEventListener('copy', walker.copied);

  return {
    // Marks the sheet on screen as about to change, while an address is
    // read whose sheet may be another.
    pending: function () {
      pages.setAttribute('aria-busy', 'true');
    },
    // Puts the settings `s` into the form, and the note `linkNote` on what
    // the link's settings came to ('' for none) under it.
    fill: function (s, linkNote) {
      editing = null;
      fillForm(s, linkNote);
    },
    // Called whenever the view is shown: the sheet of the form's settings,
    // on a sheet number of chance when it has none yet; its address a new
    // entry of the history where `push`.
    shown: function (push) {
      fitPreview();
      if (number.value === '')
        number.value = settings.randomSheetNumber();
      update(push);
    },
  };
}
