// Where the runtime gets its WebAssembly module. In a worker of the page,
// the page compiles it (web/worker_start.js) and sends it as the worker's
// first message, so the runtime need not decode and compile a copy of its
// own. Under node it is read from its file beside the script; node's
// fetch, which the runtime would try first, cannot read a path.
if (typeof importScripts === 'function') {
  Module.instantiateWasm = function (imports, receive) {
    self.addEventListener('message', function take(event) {
      if (event.data.type !== 'module')
        return;
      self.removeEventListener('message', take);
      const module = event.data.module;
      WebAssembly.instantiate(module, imports).then(function (instance) {
        receive(instance, module);
      }, function (reason) {
        // A failure thrown from here reaches the page as the worker's error.
        setTimeout(function () { throw reason; });
      });
    });
    return {};
  };
} else if (typeof process === 'object' && typeof require === 'function') {
  Module.wasmBinary =
    require('fs').readFileSync(__filename.replace(/\.js$/, '.wasm'));
}
