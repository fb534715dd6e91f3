'use strict';
// The program view: the page is the program's terminal. It shows what the
// program writes, echoes each typed line and hands it to the program, which
// runs in a worker, so the page never waits for it. Made from the view's
// elements (and the page's body, which shows when the program has ended)
// and `startProgram`, which gives the program's worker (web/worker_start.js,
// which starts it already as the page opens on this view); the program
// starts when the view is first shown.
function terminalView(elements, startProgram) {
  const {body, output, status, input, line, restart, enter} = elements;
  let program = null;     // the program's worker, once it has started
  let decoder = null;
  let pending = '';       // text not yet on screen
  let scheduled = false;  // a frame will put it there
  let running = false;
  // The program's first words, which the page's markup shows before the
  // program has started (web/first_words.cjs); the first run's output
  // repeats them, and of that only what does not is shown again.
  const firstWords = output.textContent;
  let expected = '';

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
  let block = null;
  let lines = 0;  // complete lines in the last block

  function append(text) {
    while (text !== '') {
      if (block === null || lines === 64) {
        block = document.createElement('div');
        output.append(block);
        lines = 0;
      }
      let end = text.length;
      let from = 0;
      while (lines < 64) {
        const newline = text.indexOf('\n', from);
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
  const spacedWord = /(^|\s)((?:[A-Za-z-] ){3,}[A-Za-z-])(?=\s|$)/g;

  function appendKeepingSpacedWords(parent, text) {
    let from = 0;
    let match;
    spacedWord.lastIndex = 0;
    while ((match = spacedWord.exec(text)) !== null) {
      const start = match.index + match[1].length;
      if (start > from)
        parent.append(text.slice(from, start));
      const word = document.createElement('span');
      word.className = 'spaced';
      word.textContent = match[2];
      parent.append(word);
      from = start + match[2].length;
    }
    if (from < text.length)
      parent.append(text.slice(from));
  }

  // Output of the program: on the first run, past the first words that
  // are on screen already. Should it ever write other ones, its own words
  // take their place.
  function received(text) {
    if (expected !== '') {
      const n = Math.min(expected.length, text.length);
      if (text.slice(0, n) === expected.slice(0, n)) {
        expected = expected.slice(n);
        text = text.slice(n);
      } else {
        text = firstWords.slice(0, firstWords.length - expected.length) +
          text;
        expected = '';
        output.textContent = '';
        block = null;
      }
    }
    if (text !== '')
      show(text);
  }

  function flush() {
    scheduled = false;
    if (pending === '')
      return;
    append(pending);
    pending = '';
    output.scrollTop = output.scrollHeight;
  }

  function finish(text) {
    running = false;
    program.stop();
    // The program's last words are on screen before the end is said.
    flush();
    body.classList.add('ended');
    status.textContent = text;
    // The line can take nothing more: it looks so, and says what can.
    input.disabled = true;
    enter.disabled = true;
    input.placeholder = '„Neu starten“ oben';
    restart.focus();
  }

  function start() {
    const first = program === null;
    if (program)
      program.stop();
    output.textContent = '';
    pending = '';
    block = null;
    expected = first ? firstWords : '';
    if (first)
      append(firstWords);
    decoder = new TextDecoder();
    body.classList.remove('ended');
    status.textContent = 'Das Programm läuft.';
    input.disabled = false;
    enter.disabled = false;
    input.placeholder = '';
    running = true;
    program = startProgram();
    program.listen(function (event) {
      const message = event.data;
      if (message.type === 'output')
        received(decoder.decode(message.bytes, {stream: true}));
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
    const text = input.value;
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
}
