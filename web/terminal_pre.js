// The program's side of the terminal that the page shows. In the page's
// worker, typed lines arrive as messages and wait here until the program
// reads them, and output goes back as messages. Under node the program
// reads and writes the process's own descriptors, as it does on Linux, so
// that tests can run it with pipes, files and terminals. Errors are handed
// back by name ('EBADF'); terminal_library.js turns them into numbers.
// One thing node hides: before any script runs, it puts /dev/null in place
// of a standard descriptor that was closed, so a closed standard output
// cannot be told from one sent to /dev/null.
var geradenTerminal = (function () {
  var onNode = typeof process === 'object' &&
    typeof process.versions === 'object' &&
    typeof process.versions.node === 'string';
  var fs = onNode ? require('fs') : null;
  var lines = [];    // typed lines not yet read, as UTF-8 bytes
  var onLine = null; // the read that waits for the next line
  var nap = onNode ? new Int32Array(new SharedArrayBuffer(4)) : null;

  // Node: lets a few milliseconds pass without using the processor, while
  // a non-blocking descriptor is not ready; node has no poll to wait with.
  function waitAMoment() {
    Atomics.wait(nap, 0, 0, 10);
  }

  // Node: the cause of a failed transfer on `fd`. A descriptor that is
  // open, but not in the direction asked for, fails with EBADF just as a
  // closed one does; fstat tells them apart.
  function cause(fd, error) {
    if (error.code !== 'EBADF')
      return error.code || 'EIO';
    try {
      return fs.fstatSync(fd).isDirectory() ? 'EISDIR' : 'EACCES';
    } catch (notOpen) {
      return 'EBADF';
    }
  }

  // Node: runs `transfer` until it neither waits for a non-blocking
  // descriptor nor is interrupted; returns its count or the error's name.
  function retry(fd, transfer) {
    for (;;) {
      try {
        return transfer();
      } catch (e) {
        if (e.code === 'EOF')
          return 0;
        if (e.code === 'EAGAIN')
          waitAMoment();
        else if (e.code !== 'EINTR')
          return cause(fd, e);
      }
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
    // Whether `fd` delivers typed lines: the page always does.
    isTerminal: function (fd) {
      return !onNode || require('tty').isatty(fd);
    },
    // Whether the terminal `fd` has gone: a terminal that has been hung up
    // no longer answers as one.
    terminalGone: function (fd) {
      return onNode && !require('tty').isatty(fd);
    },
    // True when a read can be answered at once: a line is waiting, or the
    // program runs under node, where reads wait by themselves.
    ready: function () {
      return onNode || lines.length > 0;
    },
    // Calls `wake` once the next line has been typed.
    whenReady: function (wake) {
      onLine = wake;
    },
    // Copies up to `capacity` bytes of input to `buffer`: of the next line
    // in the page, where what does not fit is read next time. Returns how
    // many, 0 at the end of input.
    take: function (buffer, capacity) {
      if (onNode) {
        return retry(0, function () {
          return fs.readSync(0, HEAPU8, buffer, capacity, null);
        });
      }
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
      if (!onNode) {
        var bytes = HEAPU8.slice(data, data + size);
        postMessage({type: 'output', bytes: bytes}, [bytes.buffer]);
        return size;
      }
      return retry(fd, function () {
        return fs.writeSync(fd, HEAPU8, data, size);
      });
    },
    close: function (fd) {
      if (!onNode)
        return 0;
      return retry(fd, function () {
        fs.closeSync(fd);
        return 0;
      });
    },
    exit: function (status) {
      if (onNode)
        process.exitCode = status;
      else
        postMessage({type: 'exit', status: status});
    },
  };
})();
