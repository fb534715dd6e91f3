// The worker side of the worksheet view: requests from the page go to the
// core's functions (web/sheet_exports.cpp) and their answers go back. A
// count reports its progress as it goes; the page stops a count by ending
// the worker.
const sheetCore = (function () {
  let ready = false;
  const waiting = [];
  let current = 0; // id of the request being answered

  // Calls `call` with each of `texts` as UTF-8 in the core's memory and
  // gives back the text it answers. The texts are put on the core's heap,
  // not its stack, which a long one (a title, a typed field) would
  // overrun. The core reads each up to its first NUL, so a NUL typed into
  // a field goes as U+FFFD, which no number or word holds, rather than
  // cutting off what follows.
  function withTexts(texts, call) {
    const places = texts.map(function (typed) {
      const text = typed.replace(/\0/g, '\ufffd');
      const size = lengthBytesUTF8(text) + 1;
      const place = _malloc(size);
      stringToUTF8(text, place, size);
      return place;
    });
    try {
      return UTF8ToString(call.apply(null, places));
    } finally {
      places.forEach(function (place) { _free(place); });
    }
  }

  function answer(request) {
    current = request.id;
    let text;
    if (request.type === 'count') {
      text = UTF8ToString(_geraden_count(request.lower, request.upper,
                                         request.limit));
    } else if (request.type === 'sheet') {
      // The range's total as counted: exactly, beyond the limit, or not.
      const state = {exact: 0, limit: 1}[request.state];
      text = withTexts([request.fragment], function (fragment) {
        return _geraden_sheet(fragment, request.count,
                              state === undefined ? 2 : state);
      });
    } else if (request.type === 'nearest') {
      text = withTexts([request.fragment], _geraden_nearest);
    } else if (request.type === 'read') {
      text = withTexts([request.fragment], function (fragment) {
        return _geraden_read_link(fragment, request.sheet);
      });
    } else if (request.type === 'form') {
      text = withTexts([request.fields], _geraden_read_form);
    } else if (request.type === 'check') {
      text = withTexts([request.fields], function (fields) {
        return _geraden_check(request.group, request.place, request.step,
                              fields);
      });
    } else if (request.type === 'picture') {
      text = UTF8ToString(_geraden_picture(request.group, request.place,
                                           request.school ? 1 : 0,
                                           request.turn, request.tilt));
    } else if (request.type === 'document') {
      // The sheet as a file's text, not JSON.
      postMessage({type: 'document', id: request.id, format: request.format,
                   answer: withTexts([request.fragment], function (fragment) {
                     return _geraden_document(fragment, request.format,
                                              request.unnumbered ? 1 : 0);
                   })});
      return;
    } else {
      return;
    }
    postMessage({type: request.type, id: request.id,
                 answer: JSON.parse(text)});
  }

  Module.onRuntimeInitialized = function () {
    ready = true;
    waiting.splice(0).forEach(answer);
  };

  self.onmessage = function (event) {
    if (ready)
      answer(event.data);
    else
      waiting.push(event.data);
  };

  return {
    progress: function (counted) {
      postMessage({type: 'progress', id: current, counted: counted});
    },
  };
})();
