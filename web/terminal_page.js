// The program's terminal in its worker of the page (web/terminal_view.js
// shows it): typed lines arrive as messages and wait here until the
// program reads them, and output goes back as messages.
function pageTerminal() {
  const lines = [];    // typed lines not yet read, as UTF-8 bytes
  let onLine = null;   // the read that waits for the next line

  self.onmessage = function (event) {
    if (event.data.type !== 'line')
      return;
    lines.push(new TextEncoder().encode(event.data.text + '\n'));
    if (onLine) {
      const wake = onLine;
      onLine = null;
      wake();
    }
  };

  return {
    // The page is a terminal, and stays one.
    isTerminal: function () {
      return true;
    },
    terminalGone: function () {
      return false;
    },
    ready: function () {
      return lines.length > 0;
    },
    whenReady: function (wake) {
      onLine = wake;
    },
    // Of the next line; what does not fit is read next time.
    take: function (buffer, capacity) {
      if (lines.length === 0)
        return 0;
      const line = lines[0];
      const n = Math.min(line.length, capacity);
      HEAPU8.set(line.subarray(0, n), buffer);
      if (n < line.length)
        lines[0] = line.subarray(n);
      else
        lines.shift();
      return n;
    },
    write: function (fd, data, size) {
      const bytes = HEAPU8.slice(data, data + size);
      postMessage({type: 'output', bytes: bytes}, [bytes.buffer]);
      return size;
    },
    close: function () {
      return 0;
    },
    exit: function (status) {
      postMessage({type: 'exit', status: status});
    },
  };
}
