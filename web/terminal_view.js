'use strict';
// The program view: the page is the program's terminal. It shows what the
// program writes, echoes each typed line and hands it to the program, which
// runs in a worker (web/worker_start.js), so the page never waits for it.
// The program starts when its view is first shown, or already as the page
// opens on this view.
var terminalView = (function () {
  var output = document.getElementById('output');
  var status = document.getElementById('status');
  var input = document.getElementById('input');
  var line = document.getElementById('line');
  var restart = document.getElementById('restart');
  var enter = document.getElementById('enter');
  var program = null;     // the program's worker, once it has started
  var decoder = null;
  var pending = '';       // text not yet on screen
  var scheduled = false;  // a frame will put it there
  var running = false;

  // Output goes on screen once per frame: scrolling after every write
  // would make a long run crawl.
  function show(text) {
    pending += text;
    if (!scheduled) {
      scheduled = true;
      requestAnimationFrame(flush);
    }
  }

  // The text goes into blocks of at most 64 whole lines: the browser then
  // lays out only the last block when text is added, not everything shown
  // so far, and the next exercise appears within a frame however long the
  // run has been.
  var block = null;
  var lines = 0;  // complete lines in the last block

  function append(text) {
    while (text !== '') {
      if (block === null || lines === 64) {
        block = document.createElement('div');
        output.append(block);
        lines = 0;
      }
      var end = text.length;
      var from = 0;
      while (lines < 64) {
        var newline = text.indexOf('\n', from);
        if (newline < 0)
          break;
        from = newline + 1;
        lines++;
        if (lines === 64)
          end = from;
      }
      appendKeepingSpacedWords(block, text.slice(0, end));
      text = text.slice(end);
    }
  }

  // A word written with its letters spaced out, such as the banner's
  // "A U F G A B E N - G E N E R A T O R", would break between any two of
  // its letters on a narrow screen. Such runs go into elements that do not
  // wrap; the text itself, and so the screen's text, stays as it was.
  var spacedWord = /(^|\s)((?:[A-Za-z-] ){3,}[A-Za-z-])(?=\s|$)/g;

  function appendKeepingSpacedWords(parent, text) {
    var from = 0;
    var match;
    spacedWord.lastIndex = 0;
    while ((match = spacedWord.exec(text)) !== null) {
      var start = match.index + match[1].length;
      if (start > from)
        parent.append(text.slice(from, start));
      var word = document.createElement('span');
      word.className = 'spaced';
      word.textContent = match[2];
      parent.append(word);
      from = start + match[2].length;
    }
    if (from < text.length)
      parent.append(text.slice(from));
  }

  function flush() {
    scheduled = false;
    if (pending === '')
      return;
    // A mark for anyone who measures how soon the program shows itself.
    if (output.firstChild === null && performance.mark)
      performance.mark('first-output');
    append(pending);
    pending = '';
    output.scrollTop = output.scrollHeight;
  }

  function finish(text) {
    running = false;
    program.stop();
    // The program's last words are on screen before the end is said.
    flush();
    document.body.classList.add('ended');
    status.textContent = text;
    // The line can take nothing more: it looks so, and says what can.
    input.disabled = true;
    enter.disabled = true;
    input.placeholder = '„Neu starten“ oben';
    restart.focus();
  }

  function start() {
    if (program)
      program.stop();
    output.textContent = '';
    pending = '';
    block = null;
    decoder = new TextDecoder();
    document.body.classList.remove('ended');
    status.textContent = 'Das Programm läuft.';
    input.disabled = false;
    enter.disabled = false;
    input.placeholder = '';
    running = true;
    program = workerStart.program();
    program.listen(function (event) {
      var message = event.data;
      if (message.type === 'output')
        show(decoder.decode(message.bytes, {stream: true}));
      else if (message.type === 'exit')
        finish('Das Programm ist beendet. „Neu starten“ beginnt von vorn.');
    }, function () {
      finish('Das Programm ist mit einem Fehler abgebrochen. ' +
             '„Neu starten“ beginnt von vorn.');
    });
    input.focus();
  }

  line.addEventListener('submit', function (event) {
    event.preventDefault();
    if (!running)
      return;
    var text = input.value;
    input.value = '';
    // The terminal shows the typed line where it was typed.
    show(text + '\n');
    program.post({type: 'line', text: text});
    input.focus();
  });
  restart.addEventListener('click', start);

  return {
    // Called whenever the view is shown: the first time starts the program.
    shown: function () {
      if (program === null)
        start();
      else if (running)
        input.focus();
    },
  };
})();
