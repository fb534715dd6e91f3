'use strict';
// Starts the page's workers: the program's, and the worksheet core's. Each
// runs the script of its part, and gets its WebAssembly module compiled
// here, once per page, while the worker itself starts. When the page opens
// on the program view, the program's worker starts as soon as this script
// runs, before the rest of the page is read, so that the program's first
// words are on screen at once.
const workerStart = (function () {
  const parts = {};    // by name: the script's address and the compiled module
  let early = null;  // the program's worker, started before anyone asked

  function bytesOf(base64) {
    const text = atob(base64);
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; i++)
      bytes[i] = text.charCodeAt(i);
    return bytes;
  }

  // The part `name`: its script in the element `name`-code, its module in
  // base64 in the element `name`-module.
  function part(name) {
    if (!(name in parts)) {
      const code = document.getElementById(name + '-code').textContent;
      const module = document.getElementById(name + '-module').textContent;
      parts[name] = {
        url: URL.createObjectURL(new Blob([code],
                                          {type: 'text/javascript'})),
        module: WebAssembly.compile(bytesOf(module.trim())),
      };
    }
    return parts[name];
  }

  // Starts a worker running the part `name`. What it says before anyone
  // listens is kept and handed on by `listen`; nothing is handed on once
  // it has been stopped.
  function start(name) {
    const p = part(name);
    const worker = new Worker(p.url);
    const kept = [];
    let stopped = false;
    let onMessage = function (event) { kept.push({message: event}); };
    let onError = function (event) { kept.push({error: event}); };
    worker.onmessage = function (event) {
      if (!stopped)
        onMessage(event);
    };
    worker.onerror = function (event) {
      if (!stopped)
        onError(event);
    };
    p.module.then(function (module) {
      worker.postMessage({type: 'module', module: module});
    }, function (reason) {
      worker.onerror(reason);
    });
    return {
      // Hands what the worker says to `message` and its failure to `error`,
      // beginning with what it has said so far.
      listen: function (message, error) {
        onMessage = message;
        onError = error;
        kept.splice(0).forEach(function (said) {
          if (said.message)
            message(said.message);
          else
            error(said.error);
        });
      },
      post: function (message) {
        worker.postMessage(message);
      },
      stop: function () {
        stopped = true;
        worker.terminate();
      },
    };
  }

  // A page opened without a fragment shows the program first.
  if (location.hash === '')
    early = start('program');

  return {
    // A running program: the one started as the page opened, if it is
    // still unused, or a new one.
    program: function () {
      const started = early || start('program');
      early = null;
      return started;
    },
    // A worksheet core of its own.
    sheetCore: function () {
      return start('sheet-core');
    },
  };
})();
