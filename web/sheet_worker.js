// The worker side of the worksheet view: requests from the page go to the
// core's functions (web/sheet_exports.cpp) and their answers go back. A
// count reports its progress as it goes; the page stops a count by ending
// the worker.
const sheetCore = (function () {
  let ready = false;
  const waiting = [];
  let current = 0; // id of the request being answered

  function answer(request) {
    current = request.id;
    let text;
    if (request.type === 'count') {
      text = UTF8ToString(_geraden_count(request.lower, request.upper,
                                         request.limit));
    } else if (request.type === 'sheet') {
      text = UTF8ToString(_geraden_sheet(request.lower, request.upper,
                                         request.total, request.perGroup,
                                         request.groups, request.sheet));
    } else if (request.type === 'mixed') {
      text = UTF8ToString(_geraden_mixed(request.lower, request.upper,
                                         request.identicalTotal,
                                         request.perGroup, request.groups,
                                         request.sheet, request.positions,
                                         request.repeated ? 1 : 0));
    } else if (request.type === 'nearest') {
      text = UTF8ToString(_geraden_nearest(request.lower, request.upper,
                                           request.mixed ? 1 : 0,
                                           request.positions,
                                           request.repeated ? 1 : 0));
    } else if (request.type === 'check') {
      text = ccall('geraden_check', 'string', ['string', 'number', 'string'],
                   [request.values, request.step, request.fields]);
    } else if (request.type === 'document') {
      // The sheet as a file's text, not JSON.
      postMessage({type: 'document', id: request.id, format: request.format,
                   answer: ccall('geraden_document', 'string',
                                 ['string', 'number'],
                                 [request.fragment, request.format])});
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
