'use strict';
// Wires the page together, the one place where its parts meet: each other
// script of the page defines one part and uses no other by its name. This
// one makes the three views from their elements and the parts they use,
// and switches between them and the start, which offers them: by the
// buttons at the top, the offers of the start and the page's title, and by
// the address's fragment, which holds a sheet's settings, so that a link
// brings a sheet back, or its exercises to practise (#ueben&...), or names
// the program (#programm). Each sheet and each view shown is an entry of
// the history, and the page always shows what the address says: a sheet
// where the fragment names one, the program where it names that, else the
// start, as the bare address opens.
(function () {
  // The elements of `ids`, by the same names.
  function elementsOf(ids) {
    return Object.fromEntries(Object.entries(ids).map(
      ([name, id]) => [name, document.getElementById(id)]));
  }

  const viewNames = ['start', 'program', 'sheet', 'practice'];
  const views = elementsOf({start: 'start', program: 'program',
                            sheet: 'sheet', practice: 'practice'});
  // What shows each view at the top: the page's title the start, a button
  // each of the others.
  const shows = elementsOf({start: 'show-start', program: 'show-program',
                            sheet: 'show-sheet', practice: 'show-practice'});
  // The start's offer of each view.
  const offers = elementsOf({program: 'start-program', sheet: 'start-sheet',
                             practice: 'start-practice'});
  // The fragments that name a view without settings; any other is read
  // by the core.
  const viewOfFragment = new Map([['', 'start'], ['#programm', 'program']]);
  const settings = sheetSettings(workerStart.sheetCore, sheetLimits,
                                 Math.random);
  // Each view with settings has a link to copy.
  const links = [
    elementsOf({copy: 'sheet-copy-link', field: 'sheet-link',
                said: 'sheet-copied'}),
    elementsOf({copy: 'practice-copy-link', field: 'practice-link',
                said: 'practice-copied'}),
  ];

  function addressWith(fragment) {
    return location.href.split('#')[0] + fragment;
  }

  // The fragment the views show, so that an address the page itself put
  // there is not shown again when the history comes back to it.
  let shownHash = null;

  // Puts `fragment` into the address, as a new entry of the history where
  // `push` and the address changes, else in place of the one there.
  function showAddress(fragment, push) {
    // What was said of the link before holds no longer.
    if (location.hash !== fragment) {
      links.forEach(function (link) {
        link.said.textContent = '';
        link.field.hidden = true;
      });
    }
    if (push && location.hash !== fragment)
      history.pushState(null, '', addressWith(fragment));
    else
      history.replaceState(null, '', addressWith(fragment));
    shownHash = location.hash;
  }

  const terminal = terminalView({
    ...elementsOf({output: 'output', status: 'status', input: 'input',
                   line: 'line', restart: 'restart', enter: 'enter'}),
    body: document.body,
  }, workerStart.program);

  // What the sheet view and the practice view use alike: a core's worker
  // of their own, the pages' layout, the settings and their limits, and
  // the address.
  const coreViewUses = {
    startCore: workerStart.sheetCore,
    layout: sheetPages(mathWalker, pictureView()),
    walker: mathWalker,
    settings: settings,
    limits: sheetLimits,
    showFragment: function (fragment, push) {
      showAddress(fragment, push);
    },
  };

  const sheet = sheetView(elementsOf({
    form: 'sheet-settings', from: 'sheet-from', to: 'sheet-to',
    kind: 'sheet-kind', count: 'sheet-count', groups: 'sheet-groups',
    solutions: 'sheet-solutions', test: 'sheet-test', mixed: 'sheet-mixed',
    positions: 'sheet-positions', numbers: 'sheet-numbers',
    points: 'sheet-points', given: 'sheet-given',
    positionsLabel: 'sheet-positions-label',
    number: 'sheet-number', message: 'sheet-message', note: 'sheet-note',
    status: 'sheet-status', stop: 'sheet-stop',
    largest: 'sheet-largest', nearest: 'sheet-nearest',
    pages: 'sheet-pages', newSheet: 'sheet-new',
    printSheet: 'sheet-print', latex: 'sheet-latex', moodle: 'sheet-moodle',
    title: 'sheet-title', line: 'sheet-line', room: 'sheet-room',
    roomHeight: 'sheet-room-height', arrangement: 'sheet-layout',
    order: 'sheet-order', picture: 'sheet-picture', grid: 'sheet-grid',
  }), coreViewUses);

  const practice = practiceView(elementsOf({
    form: 'practice-settings', from: 'practice-from', to: 'practice-to',
    positions: 'practice-positions', status: 'practice-status',
    stage: 'practice-exercise', end: 'practice-end',
    tally: 'practice-tally', again: 'practice-again',
    help: 'practice-help', helpWords: 'practice-help-words',
  }), coreViewUses);

  // Counts what the page is asked to show, so that the reading of an
  // address shows nothing once something else has been asked for.
  let asked = 0;

  // Shows the view `name` (start, program, sheet or practice); the view's
  // address is a new entry of the history where `push`.
  function showView(name, push) {
    asked++;
    viewNames.forEach(function (view) {
      const shown = view === name;
      views[view].hidden = !shown;
      if (view === 'start')
        shows.start.setAttribute('aria-current', shown ? 'page' : 'false');
      else
        shows[view].setAttribute('aria-pressed', String(shown));
      // The other classes of the body, such as the program's end, stay.
      document.body.classList.toggle('show-' + view, shown);
    });
    if (name === 'sheet') {
      sheet.shown(push);
    } else if (name === 'practice') {
      practice.shown(push);
    } else if (name === 'program') {
      showAddress('#programm', push);
      terminal.shown();
    } else {
      showAddress('', push);
    }
  }

  // Shows the view `name` from the start's offer of it. The offer goes
  // with the start: the focus goes to the view's button at the top, unless
  // the view has taken it.
  function openOffer(name) {
    showView(name, true);
    const focused = document.activeElement;
    if (focused === null || focused === document.body ||
        views.start.contains(focused))
      shows[name].focus();
  }

  // Shows what the address says: the start or the program where it names
  // a view without settings, else the sheet of its fragment, where it names
  // one, with what its settings came to, or its exercises to practise;
  // else the start.
  function openAddress() {
    if (location.hash === shownHash)
      return;
    if (viewOfFragment.has(location.hash)) {
      showView(viewOfFragment.get(location.hash), false);
      return;
    }
    const opening = ++asked;
    sheet.pending();
    settings.read(location.hash).then(function (read) {
      if (opening !== asked)
        return;
      if (read.settings === null) {
        showView('start', false);
      } else if (read.practice) {
        practice.open(read.settings, read.practice.group, read.note);
        showView('practice', false);
      } else {
        sheet.fill(read.settings, read.note);
        showView('sheet', false);
      }
    }, function () {
      if (opening === asked)
        showView('start', false);
    });
  }

  // Copies the view's link, and says so in `link`. Where the clipboard
  // cannot be written (as from a file in some engines), the link stands
  // selected in a field of its own, for the keyboard's copy.
  function copyLink(link) {
    const address = location.href;
    const select = function () {
      link.field.value = address;
      link.field.hidden = false;
      link.field.focus();
      link.field.select();
      let copied = false;
      try {
        copied = document.execCommand('copy');
      } catch (error) {
        copied = false;
      }
      link.said.textContent = copied ? 'Link kopiert' :
        'Link markiert: mit Strg+C kopieren';
    };
    if (!navigator.clipboard || !navigator.clipboard.writeText) {
      select();
      return;
    }
    navigator.clipboard.writeText(address).then(function () {
      link.field.hidden = true;
      link.said.textContent = 'Link kopiert';
    }, select);
  }
  links.forEach(function (link) {
    link.copy.addEventListener('click', function () { copyLink(link); });
  });

  ['program', 'sheet', 'practice'].forEach(function (name) {
    shows[name].addEventListener('click', function () {
      showView(name, true);
    });
    offers[name].addEventListener('click', function () {
      openOffer(name);
    });
  });
  // The title is a link to the bare address, which a new tab or window
  // opens on the start too; a plain click shows the start here, without
  // loading the page again.
  shows.start.addEventListener('click', function (event) {
    if (event.button !== 0 || event.ctrlKey || event.metaKey ||
        event.shiftKey || event.altKey)
      return;
    event.preventDefault();
    showView('start', true);
  });
  // The sheet shown, as exercises to practise: group A of its settings.
  document.getElementById('sheet-practice').addEventListener(
    'click', function () {
      const opening = ++asked;
      settings.read(location.hash).then(function (read) {
        if (opening !== asked || read.settings === null)
          return;
        practice.open(read.settings, 0, '');
        showView('practice', true);
      });
    });
  // Back and Forward between entries of the page fire popstate, and
  // hashchange too where only the fragment differs; a fragment typed into
  // the address fires hashchange alone.
  window.addEventListener('popstate', openAddress);
  window.addEventListener('hashchange', openAddress);
  openAddress();
})();
