// Writes the program's first words, everything it writes before it first
// waits for a typed line, as text for the page's markup, so that the page
// shows them at once, before the program's worker has started:
//   node first_words.cjs PROGRAM.js PROGRAM.wasm OUTPUT
// The program runs here as in a worker of the page (web/terminal_page.js):
// its output arrives as messages, and it waits for its first line without
// ever getting one.
'use strict';
const fs = require('fs');
const vm = require('vm');

const [script, wasm, output] = process.argv.slice(2);
const written = [];
const listeners = [];
const scope = {
  importScripts: function () {},
  location: {href: 'blob:first-words'},
  postMessage: function (message) {
    if (message.type === 'output')
      written.push(Buffer.from(message.bytes));
    else if (message.type === 'exit')
      fail('the program ended before it asked for anything');
  },
  addEventListener: function (type, listener) {
    if (type === 'message')
      listeners.push(listener);
  },
  removeEventListener: function (type, listener) {
    const at = listeners.indexOf(listener);
    if (at >= 0)
      listeners.splice(at, 1);
  },
  WebAssembly, TextEncoder, TextDecoder, performance, console, setTimeout,
  clearTimeout,
};
scope.self = scope;

function fail(why) {
  process.stderr.write(`first_words.cjs: ${why}\n`);
  process.exit(1);
}

// Only the characters that markup would read otherwise are replaced.
function asMarkup(text) {
  return text.replace(/&/g, '&amp;').replace(/</g, '&lt;')
    .replace(/>/g, '&gt;');
}

vm.createContext(scope);
vm.runInContext(fs.readFileSync(script, 'utf8'), scope, {filename: script});
WebAssembly.compile(fs.readFileSync(wasm)).then(function (compiled) {
  listeners.slice().forEach(function (listener) {
    listener({data: {type: 'module', module: compiled}});
  });
  // The program runs as soon as its module is instantiated, and writes
  // its first words before it waits; a moment later they are all here.
  setTimeout(function () {
    const text = Buffer.concat(written).toString('utf8');
    if (text === '')
      fail('the program wrote nothing');
    fs.writeFileSync(output, asMarkup(text));
  }, 200);
}, function (error) {
  fail(String(error));
});
