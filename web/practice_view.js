'use strict';
// The practice view: the exercises of a sheet, one at a time, worked out
// in the steps of the Lösungsblatt, each step checked by the core
// (web/sheet_exports.cpp, through the sheet worker) when the student
// asks, with a hint and the step's solution on request, and a tally of the
// exercises right at the first try at the end. Nothing is kept beyond the
// visit. Made from the view's elements and what it uses: `startCore`
// starts a core's worker, `layout` writes exercises and solutions
// (web/sheet_pages.js), `walker` draws the core's formulas
// (web/math_walker.js), `settings` has the core read the form's settings,
// `limits` are the core's, and `showFragment(fragment, push)`
// puts the set's fragment into the address. The view starts no worker and
// draws nothing before it is first shown.
function practiceView(elements, uses) {
  const {form, from, to, positions, status, stage, end, tally,
         again} = elements;
  // How the set's kind is worked, as its core says.
  const {help, helpWords} = elements;
  const {startCore, layout, walker, settings, limits, showFragment} = uses;

  let worker = null;
  let lastId = 0;
  const waiting = new Map(); // request id: what to do with its answer
  let wanted = null;  // {s, group, note}: the set asked for, and what its
                      // link came to
  let loadedKey = ''; // the fragment of the set drawn or being drawn
  let items = [];     // the set's exercises
  let task = '';      // the sentence above each exercise
  let itemsGroup = 0; // the group of the set's exercises in the core's sheet
  let place = 0;      // the exercise shown, from 0
  let firstTry = 0;   // exercises right at the first try
  let clean = true;   // the exercise shown: no wrong check, no solution

  // --- Talking to the core ---

  const coreFailed = 'Beim Rechnen ist ein Fehler aufgetreten. Laden Sie ' +
    'die Seite neu, um es noch einmal zu versuchen.';

  function ensureWorker() {
    if (worker)
      return;
    worker = startCore();
    worker.listen(function (event) {
      const reply = event.data;
      const done = waiting.get(reply.id);
      if (reply.type === 'progress' || !done)
        return;
      waiting.delete(reply.id);
      done(reply.answer);
    }, function () {
      worker.stop();
      worker = null;
      waiting.clear();
      loadedKey = '';
      say(coreFailed);
    });
  }

  function ask(request, done) {
    ensureWorker();
    request.id = ++lastId;
    waiting.set(request.id, done);
    worker.post(request);
  }

  function say(text) {
    status.textContent = text;
  }

  // --- Drawing the set: the sheet of the same settings ---

  function load(s, group) {
    const key = s.practiceFragments[group];
    if (key === loadedKey)
      return;
    loadedKey = key;
    // What the core still works on for the set before is of no use now.
    if (worker && waiting.size > 0) {
      worker.stop();
      worker = null;
      waiting.clear();
    }
    items = [];
    stage.hidden = true;
    end.hidden = true;
    say('Die Aufgaben werden gezogen …');
    const drawn = function (answer) {
      if (loadedKey !== key)
        return;
      if (answer.problem || !answer.groups[group]) {
        say(answer.problem || 'Diese Einstellungen ergeben kein Blatt.');
        return;
      }
      items = answer.groups[group];
      itemsGroup = group;
      task = answer.task;
      helpWords.replaceChildren.apply(
        helpWords, walker.paragraphs(answer.practiceHelp));
      help.hidden = false;
      say(wanted && wanted.s === s ? wanted.note : '');
      begin();
    };
    // A sheet that needs its range's count first is drawn from it, as the
    // worksheet view's is. Any other draws the same exercises without it,
    // which would only number some of them, and practice shows no
    // numbers.
    if (s.counts === 'first') {
      ask({type: 'count', lower: s.from, upper: s.to,
           limit: limits.numberedExerciseLimit}, function (total) {
        if (loadedKey === key) {
          ask({type: 'sheet', fragment: s.fragment, count: total.count,
               state: total.state}, drawn);
        }
      });
    } else {
      ask({type: 'sheet', fragment: s.fragment}, drawn);
    }
  }

  // --- One exercise, step by step ---

  function element(tag, attributes, children) {
    const made = document.createElement(tag);
    Object.entries(attributes || {}).forEach(function ([name, value]) {
      made.setAttribute(name, value);
    });
    (children || []).forEach(function (child) { made.append(child); });
    return made;
  }

  // A text field for a number, with a keyboard that has a minus sign; a
  // `wide` one for a line such as an equation.
  function numberField(name, label, wide) {
    return element('label', {class: wide ? 'practice-field practice-wide' :
                                             'practice-field'}, [
      label + ' ',
      element('input', {name: name, type: 'text', inputmode: 'text',
                        autocomplete: 'off', autocapitalize: 'off',
                        spellcheck: 'false', enterkeyhint: 'next'}),
    ]);
  }

  // The text fields of a step's form that are shown, in their order.
  function shownFields(stepForm) {
    return [...stepForm.querySelectorAll('input[type=text]')]
      .filter(function (field) { return !field.closest('[hidden]'); });
  }

  // A question answered by one of `options`, [value, text] each.
  function choice(name, question, options) {
    return element('fieldset', {class: 'practice-choice'}, [
      element('legend', {}, [question]),
    ].concat(options.map(function ([value, text]) {
      return element('label', {}, [
        element('input', {type: 'radio', name: name, value: value}),
        ' ' + text,
      ]);
    })));
  }

  // The items of a step's form as the core writes them: a sentence, a
  // field for a number or for a line, a question with answers, or a group
  // of fields shown only for one answer of a question.
  function formItems(items) {
    return items.map(function (item) {
      if (item.note !== undefined)
        return element('p', {}, [item.note]);
      if (item.number !== undefined)
        return numberField(item.number, item.label);
      if (item.line !== undefined)
        return numberField(item.line, item.label, true);
      if (item.choice !== undefined)
        return choice(item.choice, item.question, item.options);
      const group = element('fieldset', {class: 'practice-group'}, [
        element('legend', {}, [item.group]),
      ].concat(formItems(item.items)));
      group.hidden = true;
      group.dataset.when = item.when.join('=');
      return group;
    });
  }

  // The title and fields of `step` of `item`.
  function stepFields(item, step) {
    const form = item.practice[step - 1];
    return [form.title, formItems(form.items)];
  }

  // The typed fields of a step's form, one "name=value" a line.
  function typedOf(stepForm) {
    return [...stepForm.elements].filter(function (field) {
      return field.name && (field.type !== 'radio' || field.checked);
    }).map(function (field) {
      return field.name + '=' + field.value.replace(/[\r\n]/g, ' ');
    }).join('\n');
  }

  function stepForm(item, step) {
    const [title, fields] = stepFields(item, step);
    const verdict = element('div', {class: 'practice-verdict',
                                    role: 'status', 'aria-live': 'polite'});
    const help = element('div', {class: 'practice-help-text'});
    const checkButton = element('button', {type: 'submit'}, ['Prüfen']);
    const hintButton = element('button', {type: 'button'}, ['Tipp']);
    const solveButton = element('button', {type: 'button'},
                                ['Lösung zeigen']);
    // g and h once more above the step's fields, held at the top of the
    // view while the step is scrolled (as beside a phone's keyboard), so
    // that they stay in sight while it is worked; the exercise above says
    // them to a screen reader already.
    const lines = element('div', {class: 'practice-lines',
                                  'aria-hidden': 'true'},
                          item.lines.map(walker.block));
    // The first step stands right under the exercise.
    lines.hidden = step === 1;
    const made = element('form', {class: 'practice-step',
                                  'data-schritt': String(step),
                                  autocomplete: 'off'}, [
      lines,
      element('fieldset', {}, [element('legend', {}, [title])]
        .concat(fields,
                [element('div', {class: 'practice-buttons'},
                         [checkButton, hintButton, solveButton])])),
      verdict, help,
    ]);
    let tried = false;
    let done = false;
    // The keyboard's key beside the fields goes on to the next field and
    // checks the step only from the last, so that a step is not checked
    // before all of it is typed.
    made.addEventListener('keydown', function (event) {
      if (event.key !== 'Enter' || event.target.type !== 'text')
        return;
      const fields = shownFields(made);
      const at = fields.indexOf(event.target);
      if (at >= 0 && at + 1 < fields.length) {
        event.preventDefault();
        fields[at + 1].focus();
      }
    });
    made.addEventListener('focusin', function (event) {
      if (event.target.type !== 'text' || done)
        return;
      // The last shown field checks the step.
      const fields = shownFields(made);
      event.target.enterKeyHint =
        fields[fields.length - 1] === event.target ? 'done' : 'next';
    });
    // A group shows while its question has the answer it belongs to.
    made.addEventListener('change', function () {
      made.querySelectorAll('.practice-group').forEach(function (group) {
        const [name, value] = group.dataset.when.split('=');
        const chosen = made.querySelector('input[name="' + name + '"]:checked');
        group.hidden = !chosen || chosen.value !== value;
      });
    });
    made.addEventListener('submit', function (event) {
      event.preventDefault();
      if (done)
        return;
      ask({type: 'check', group: itemsGroup, place: place, step: step,
           fields: typedOf(made)}, function (answer) {
        if (done)
          return;
        verdict.dataset.urteil = answer.urteil;
        if (answer.fehler)
          verdict.dataset.fehler = answer.fehler;
        else
          delete verdict.dataset.fehler;
        const text = answer.urteil === 'falsch' && !answer.fehler ?
          answer.satz + ' ' + answer.hinweis : answer.satz;
        verdict.replaceChildren(element('p', {}, [text]));
        if (answer.urteil === 'falsch' && !tried)
          clean = false;
        if (answer.urteil !== 'unlesbar')
          tried = true;
        if (answer.urteil === 'richtig')
          finish();
      });
    });
    hintButton.addEventListener('click', function () {
      // A hint is help: the exercise is no longer right at the first try.
      clean = false;
      ask({type: 'check', group: itemsGroup, place: place, step: step,
           fields: ''}, function (answer) {
        help.replaceChildren(element('p', {}, [answer.hinweis]));
      });
    });
    solveButton.addEventListener('click', function () {
      clean = false;
      help.replaceChildren.apply(help, [element('p', {}, ['Lösung:'])]
        .concat(layout.stepSolution(item, step)));
      finish();
    });
    // The step is done: its fields stay as they are, and the next one
    // opens, with the focus on its first field.
    function finish() {
      if (done)
        return;
      done = true;
      [...made.elements].forEach(function (field) {
        if (field.tagName === 'INPUT')
          field.readOnly = true;
        if (field.type === 'radio' && !field.checked)
          field.disabled = true;
      });
      [checkButton, hintButton, solveButton].forEach(function (button) {
        button.disabled = true;
      });
      lines.remove();
      nextStep(item, step);
    }
    return made;
  }

  function nextStep(item, step) {
    if (step < item.practice.length) {
      const next = stepForm(item, step + 1);
      stage.append(next);
      const field = next.querySelector('input');
      field.focus();
      // Not every engine scrolls a field focused by a script into sight,
      // nor at once.
      requestAnimationFrame(function () {
        field.scrollIntoView({block: 'nearest'});
      });
      return;
    }
    if (clean)
      ++firstTry;
    const last = place + 1 === items.length;
    const onward = element('button', {type: 'button',
                                      class: 'practice-next'},
                           [last ? 'Zum Ergebnis' : 'Nächste Aufgabe']);
    onward.addEventListener('click', function () {
      if (last)
        finishSet();
      else
        show(place + 1);
    });
    const whole = layout.solution(item);
    const heading = 'Der ganze Lösungsweg';
    whole.querySelector('h3').textContent = heading;
    // The Schrägbild stands under the solution, turnable, rather than in
    // the solution's sideways scrolling.
    const printed = whole.querySelector('figure.picture');
    if (printed)
      printed.remove();
    // It scrolls sideways where a wide system does not fit a phone, so it
    // can be reached by the keyboard.
    stage.append(element('div', {class: 'practice-solution', tabindex: '0',
                                 role: 'region', 'aria-label': heading},
                         [whole]));
    if (item.solutionPicture)
      stage.append(turnablePicture(item.solutionPicture));
    stage.append(onward);
    onward.focus();
  }

  // --- The Schrägbild, turned by dragging or the arrow keys ---

  // Near the school's view, turned: seen from about (2 | 1 | 1).
  const firstTurn = {turn: 27, tilt: 24};
  const keyTurns = {ArrowLeft: [-5, 0], ArrowRight: [5, 0],
                    ArrowUp: [0, 5], ArrowDown: [0, -5]};

  // The picture `drawing` of the exercise shown, which the core draws
  // anew for each view; "Schulansicht" brings the school's view back.
  function turnablePicture(drawing) {
    let view = {school: true, turn: 0, tilt: 0};
    let figure = layout.picture(drawing);
    let asking = false;
    let again = false;
    const shownPlace = place;
    const area = element('div', {
      class: 'practice-picture', tabindex: '0', role: 'group',
      'aria-label': 'Schrägbild: zum Drehen ziehen oder die Pfeiltasten ' +
        'drücken',
    }, [figure]);
    const schoolView = element('button', {type: 'button'}, ['Schulansicht']);
    function redraw() {
      if (asking) {
        again = true;
        return;
      }
      asking = true;
      ask({type: 'picture', group: itemsGroup, place: shownPlace,
           school: view.school, turn: view.turn, tilt: view.tilt},
          function (answer) {
            asking = false;
            if (answer && area.isConnected) {
              const next = layout.picture(answer);
              figure.replaceWith(next);
              figure = next;
              area.dataset.ansicht = view.school ? 'schule' :
                `${view.turn} ${view.tilt}`;
            }
            if (again) {
              again = false;
              redraw();
            }
          });
    }
    function turnBy(turn, tilt) {
      const from = view.school ? firstTurn : view;
      view = {school: false, turn: ((from.turn + turn) % 360 + 360) % 360,
              tilt: Math.max(-90, Math.min(90, from.tilt + tilt))};
      redraw();
    }
    area.dataset.ansicht = 'schule';
    area.addEventListener('keydown', function (event) {
      const by = keyTurns[event.key];
      if (!by)
        return;
      event.preventDefault();
      turnBy(by[0], by[1]);
    });
    let dragged = null;
    area.addEventListener('pointerdown', function (event) {
      dragged = {x: event.clientX, y: event.clientY};
      // A pointer the engine no longer tracks cannot be captured; the drag
      // then follows it as long as it stays over the picture.
      try {
        area.setPointerCapture(event.pointerId);
      } catch (error) {
        // Nothing to capture.
      }
    });
    area.addEventListener('pointermove', function (event) {
      if (!dragged)
        return;
      const dx = event.clientX - dragged.x;
      const dy = event.clientY - dragged.y;
      if (Math.abs(dx) + Math.abs(dy) < 4)
        return;
      dragged = {x: event.clientX, y: event.clientY};
      turnBy(Math.round(-dx / 2), Math.round(dy / 2));
    });
    const release = function () { dragged = null; };
    area.addEventListener('pointerup', release);
    area.addEventListener('pointercancel', release);
    schoolView.addEventListener('click', function () {
      view = {school: true, turn: 0, tilt: 0};
      redraw();
    });
    return element('div', {class: 'practice-pictures'}, [area, schoolView]);
  }

  function show(n) {
    place = n;
    clean = true;
    const item = items[n];
    const exercise = layout.exercise(task, item,
                                     item.heading + ' von ' + items.length);
    // Under the page's title, the exercise's heading is of the second
    // level.
    const heading = exercise.querySelector('h3');
    const second = element('h2', {tabindex: '-1'}, [heading.textContent]);
    heading.replaceWith(second);
    stage.replaceChildren(exercise, stepForm(item, 1));
    stage.hidden = false;
    end.hidden = true;
    second.focus();
  }

  function begin() {
    firstTry = 0;
    show(0);
  }

  function finishSet() {
    stage.hidden = true;
    stage.replaceChildren();
    end.hidden = false;
    tally.textContent = firstTry + ' von ' + items.length +
      (items.length === 1 ? ' Aufgabe' : ' Aufgaben') +
      ' beim ersten Versuch richtig.';
    end.querySelector('h2').focus();
  }

  // --- New exercises for a range and a choice of positions ---

  const boxes = [...positions.querySelectorAll('input')];
  // The form starts from the core's usual range.
  from.value = String(limits.usualLowerBound);
  to.value = String(limits.usualUpperBound);

  // The settings of a new mixed set from the form, on a sheet number of
  // chance, as a promise; null where the form is wrong, which is said.
  function freshSettings() {
    return settings.ofForm({
      blatt: settings.randomSheetNumber(), von: from.value, bis: to.value,
      art: positions.dataset.art,
      lagen: boxes.filter((box) => box.checked).map((box) => box.value)
        .join(''),
    }).then(function (read) {
      if (read.problem)
        say(read.problem);
      return read.settings || null;
    }, function () {
      say(coreFailed);
      return null;
    });
  }

  function fillForm(s) {
    from.value = String(s.from);
    to.value = String(s.to);
    boxes.forEach(function (box) {
      box.checked = s.practised.includes(box.value);
    });
  }

  form.addEventListener('submit', function (event) {
    event.preventDefault();
    freshSettings().then(function (s) {
      if (!s)
        return;
      wanted = {s: s, group: 0, note: ''};
      showFragment(s.practiceFragments[0], true);
      load(s, 0);
    });
  });
  again.addEventListener('click', begin);

  stage.addEventListener('copy', walker.copied);

  return {
    // Practises group `group` (0 A, 1 B) of the sheet of the settings `s`,
    // with `note` on what its link came to ('' when nothing).
    open: function (s, group, note) {
      wanted = {s: s, group: group, note: note};
      fillForm(s);
    },
    // The view is shown: the set asked for is drawn, or a new one for the
    // form's range; its link goes into the address, as a new entry of the
    // history where `push`.
    shown: function (push) {
      const show = function () {
        showFragment(wanted.s.practiceFragments[wanted.group], push);
        load(wanted.s, wanted.group);
      };
      if (wanted) {
        show();
        return;
      }
      freshSettings().then(function (s) {
        // Another set may have been asked for meanwhile.
        if (!s || wanted)
          return;
        wanted = {s: s, group: 0, note: ''};
        show();
      });
    },
  };
}
