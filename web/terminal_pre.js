// The program's side of the terminal that the page shows. In the page's
// worker, typed lines arrive as messages and wait here until the program
// reads them, and output goes back as messages. Under node, standard input
// and output stand in for the page, so that tests can pipe lines through.
var geradenTerminal = (function () {
  var onNode = typeof process === 'object' &&
    typeof process.versions === 'object' &&
    typeof process.versions.node === 'string';
  var lines = [];        // typed lines not yet read, as UTF-8 bytes
  var onLine = null;     // the read that waits for the next line
  var pending = new Uint8Array(0); // node: input read but not handed out
  var inputEnded = false;          // node: standard input is at its end

  function join(a, b) {
    var both = new Uint8Array(a.length + b.length);
    both.set(a);
    both.set(b, a.length);
    return both;
  }

  // Node: the next line of standard input, its line feed included, or
  // null at the end of input.
  function readNodeLine() {
    var fs = require('fs');
    for (;;) {
      var end = pending.indexOf(10);
      if (end >= 0 || (inputEnded && pending.length > 0)) {
        var line = pending.subarray(0, end >= 0 ? end + 1 : pending.length);
        pending = pending.subarray(line.length);
        return line;
      }
      if (inputEnded)
        return null;
      var chunk = new Uint8Array(65536);
      var n = 0;
      try {
        n = fs.readSync(0, chunk, 0, chunk.length, null);
      } catch (e) {
        if (e.code === 'EAGAIN')
          continue;
        if (e.code !== 'EOF')
          throw e;
      }
      if (n === 0)
        inputEnded = true;
      else
        pending = join(pending, chunk.subarray(0, n));
    }
  }

  if (!onNode) {
    self.onmessage = function (event) {
      if (event.data.type !== 'line')
        return;
      lines.push(new TextEncoder().encode(event.data.text + '\n'));
      if (onLine) {
        var wake = onLine;
        onLine = null;
        wake();
      }
    };
  }

  return {
    // True when a read can be answered at once: a line is waiting, or,
    // under node, input has ended.
    ready: function () {
      if (onNode && lines.length === 0) {
        var line = readNodeLine();
        if (line)
          lines.push(line);
      }
      return onNode || lines.length > 0;
    },
    // Calls `wake` once the next line has been typed.
    whenReady: function (wake) {
      onLine = wake;
    },
    // Copies up to `capacity` bytes of the next line to `buffer`; what does
    // not fit is read next time. Returns how many, 0 at the end of input.
    take: function (buffer, capacity) {
      if (lines.length === 0)
        return 0;
      var line = lines[0];
      var n = Math.min(line.length, capacity);
      HEAPU8.set(line.subarray(0, n), buffer);
      if (n < line.length)
        lines[0] = line.subarray(n);
      else
        lines.shift();
      return n;
    },
    write: function (fd, data, size) {
      var bytes = HEAPU8.slice(data, data + size);
      if (!onNode) {
        postMessage({type: 'output', bytes: bytes}, [bytes.buffer]);
        return size;
      }
      for (;;) {
        try {
          return require('fs').writeSync(fd, bytes);
        } catch (e) {
          if (e.code !== 'EAGAIN')
            return -1;
        }
      }
    },
    exit: function (status) {
      if (onNode)
        process.exitCode = status;
      else
        postMessage({type: 'exit', status: status});
    },
  };
})();
