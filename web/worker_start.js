'use strict';
// Starts the page's workers: the program's, and the worksheet core's. Each
// runs the script of its part, and gets its WebAssembly module compiled
// here, once per page, while the worker itself starts. When the page opens
// on the program view, the program's worker starts as soon as this script
// runs, before the parser reads the program's module, so that the worker's
// own start, the slowest step of all, overlaps reading and compiling it;
// the worksheet core's parts stand at the end of the page, where reading
// them holds up nothing before the program's first words.
const workerStart = (function () {
  const scripts = {};  // by name: the address of the part's script
  const modules = {};  // by name: the part's module, compiled when read
  const waiting = {};  // by element id: what waits for it to be read
  let early = null;    // the program's worker, started before anyone asked

  function bytesOf(base64) {
    const text = atob(base64);
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; i++)
      bytes[i] = text.charCodeAt(i);
    return bytes;
  }

  // Calls `then` once the element `id` has been read: at once, or when a
  // script after it says so (read), or else when the whole page has been.
  function whenRead(id, then) {
    if (document.getElementById(id)) {
      then();
      return;
    }
    if (!(id in waiting)) {
      waiting[id] = [];
      document.addEventListener('DOMContentLoaded', function () {
        read(id);
      });
    }
    waiting[id].push(then);
  }

  // Says that the element `id` has been read.
  function read(id) {
    (waiting[id] || []).splice(0).forEach(function (then) { then(); });
  }

  // The address of the part `name`'s script, the element `name`-code.
  function scriptOf(name) {
    if (!(name in scripts)) {
      const code = document.getElementById(name + '-code').textContent;
      scripts[name] = URL.createObjectURL(new Blob([code],
                                                   {type: 'text/javascript'}));
    }
    return scripts[name];
  }

  // The part `name`'s module, compiled once the element `name`-module has
  // been read, which holds it compressed with gzip, in base64.
  function moduleOf(name) {
    if (!(name in modules)) {
      modules[name] = new Promise(function (resolve) {
        whenRead(name + '-module', resolve);
      }).then(function () {
        const base64 = document.getElementById(name + '-module').textContent;
        const bytes = new Blob([bytesOf(base64.trim())]).stream()
          .pipeThrough(new DecompressionStream('gzip'));
        return new Response(bytes).arrayBuffer();
      }).then(function (bytes) {
        return WebAssembly.compile(bytes);
      });
    }
    return modules[name];
  }

  // Starts a worker running the part `name`, once its script has been
  // read. What it says before anyone listens is kept and handed on by
  // `listen`, and what is posted to it before it runs is kept for it;
  // nothing is handed on once it has been stopped.
  function start(name) {
    let worker = null;
    const posted = [];
    const kept = [];
    let stopped = false;
    let onMessage = function (event) { kept.push({message: event}); };
    let onError = function (event) { kept.push({error: event}); };
    const failed = function (event) {
      if (!stopped)
        onError(event);
    };
    whenRead(name + '-code', function () {
      if (stopped)
        return;
      worker = new Worker(scriptOf(name));
      worker.onmessage = function (event) {
        if (!stopped)
          onMessage(event);
      };
      worker.onerror = failed;
      posted.splice(0).forEach(function (message) {
        worker.postMessage(message);
      });
      moduleOf(name).then(function (module) {
        if (!stopped)
          worker.postMessage({type: 'module', module: module});
      }, failed);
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
        if (worker)
          worker.postMessage(message);
        else
          posted.push(message);
      },
      stop: function () {
        stopped = true;
        if (worker)
          worker.terminate();
      },
    };
  }

  // A page opened on the program's address shows the program first.
  if (location.hash === '#programm')
    early = start('program');

  return {
    read: read,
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
