'use strict';
// Wires the page together: makes both views from their elements and the
// parts they use, and switches between them, by the two buttons at the top
// and by the address's fragment, which holds a sheet's settings, so that a
// link brings a sheet back.
(function () {
  // The elements of `ids`, by the same names.
  function elementsOf(ids) {
    return Object.fromEntries(Object.entries(ids).map(
      ([name, id]) => [name, document.getElementById(id)]));
  }

  const views = elementsOf({program: 'program', sheet: 'sheet',
                            showProgram: 'show-program',
                            showSheet: 'show-sheet'});
  const settings = sheetSettings(sheetLimits, Math.random);

  function addressWith(fragment) {
    return location.href.split('#')[0] + fragment;
  }

  const terminal = terminalView({
    ...elementsOf({output: 'output', status: 'status', input: 'input',
                   line: 'line', restart: 'restart', enter: 'enter'}),
    body: document.body,
  }, workerStart.program);

  const sheet = sheetView(elementsOf({
    form: 'sheet-settings', from: 'sheet-from', to: 'sheet-to',
    kind: 'sheet-kind', count: 'sheet-count', groups: 'sheet-groups',
    solutions: 'sheet-solutions', mixed: 'sheet-mixed',
    positions: 'sheet-positions', numbers: 'sheet-numbers',
    number: 'sheet-number', message: 'sheet-message', note: 'sheet-note',
    status: 'sheet-status', stop: 'sheet-stop',
    largest: 'sheet-largest', pages: 'sheet-pages', newSheet: 'sheet-new',
    printSheet: 'sheet-print',
    title: 'sheet-title', line: 'sheet-line', room: 'sheet-room',
    roomHeight: 'sheet-room-height',
  }), {
    startCore: workerStart.sheetCore,
    layout: sheetPages,
    settings: settings,
    limits: sheetLimits,
    showFragment: function (fragment) {
      history.replaceState(null, '', addressWith(fragment));
    },
  });

  function showView(onSheet) {
    views.program.hidden = onSheet;
    views.sheet.hidden = !onSheet;
    views.showProgram.setAttribute('aria-pressed', String(!onSheet));
    views.showSheet.setAttribute('aria-pressed', String(onSheet));
    document.body.className = onSheet ? 'show-sheet' : 'show-program';
    if (onSheet) {
      sheet.shown();
    } else {
      // The program's view has no settings for the address to keep.
      history.replaceState(null, '', addressWith(''));
      terminal.shown();
    }
  }

  // Shows the sheet of the address's fragment, where it names one, with
  // what its settings came to.
  function openFragment() {
    const read = settings.readFragment(location.hash);
    if (read === null)
      return false;
    sheet.fill(read.settings, read.note);
    showView(true);
    return true;
  }

  views.showProgram.addEventListener('click', function () {
    showView(false);
  });
  views.showSheet.addEventListener('click', function () { showView(true); });
  window.addEventListener('hashchange', openFragment);
  if (!openFragment())
    showView(false);
})();
