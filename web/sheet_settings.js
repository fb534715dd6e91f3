'use strict';
// A sheet's settings as the core reads them: the link of the address
// (#blatt=4711&von=-6&...; a link to practise begins #ueben&) and the
// form's fields go to a core's worker of its own, which nothing long keeps
// busy, and come back as the settings, with the fragments that bring them
// back and what a link's settings came to, or with what is wrong with the
// form. Made from `startCore`, which starts a core's worker
// (web/worker_start.js), the core's limits and a source of random numbers.
function sheetSettings(startCore, limits, random) {
  let worker = null;
  let lastId = 0;
  const waiting = new Map(); // request id: {request, resolve, reject}

  function start() {
    worker = startCore();
    worker.listen(function (event) {
      const done = waiting.get(event.data.id);
      if (!done)
        return;
      waiting.delete(event.data.id);
      done.resolve(event.data.answer);
    }, function (error) {
      // A core that failed is started again, and each question it was
      // asked is asked once more; a second failure is the answer.
      worker.stop();
      worker = null;
      const asked = [...waiting.values()];
      waiting.clear();
      asked.forEach(function (done) {
        if (done.again)
          done.reject(error);
        else
          post(done.request, done.resolve, done.reject, true);
      });
    });
  }

  function post(request, resolve, reject, again) {
    if (!worker)
      start();
    waiting.set(request.id, {request: request, resolve: resolve,
                             reject: reject, again: again});
    worker.post(request);
  }

  function ask(request) {
    request.id = ++lastId;
    return new Promise(function (resolve, reject) {
      post(request, resolve, reject, false);
    });
  }

  function randomSheetNumber() {
    return limits.firstSheetNumber + Math.floor(
      random() * (limits.lastSheetNumber - limits.firstSheetNumber + 1));
  }

  return {
    randomSheetNumber: randomSheetNumber,
    // The settings of the link `fragment`, as a promise of {settings,
    // note, practice}: `note` in German on what of the link was not
    // understood, lies out of range or is of other rules ('' when
    // nothing), `practice` {group} for a link to practise, else null;
    // {settings: null} where the link names no sheet.
    read: function (fragment) {
      return ask({type: 'read', fragment: fragment,
                  sheet: randomSheetNumber()});
    },
    // The settings of the form's `fields`, by the names of a link's
    // settings ({blatt: '4711', von: '-6', ...}; a field left out keeps
    // its default), as a promise of {settings}, or of {problem} with what
    // is wrong, in German.
    ofForm: function (fields) {
      return ask({type: 'form',
                  fields: new URLSearchParams(fields).toString()});
    },
  };
}
