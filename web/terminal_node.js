// The program's terminal under node, where the tests run it: the program
// reads and writes the process's own descriptors, as it does on Linux, so
// that tests can run it with pipes, files and terminals. Errors are handed
// back by name ('EBADF'). One thing node hides: before any script runs, it
// puts /dev/null in place of a standard descriptor that was closed, so a
// closed standard output cannot be told from one sent to /dev/null.
function nodeTerminal() {
  const fs = require('fs');
  const tty = require('tty');
  const nap = new Int32Array(new SharedArrayBuffer(4));
  const standardTerminals = [0, 1, 2].filter(function (fd) {
    return tty.isatty(fd);
  });

  // Before any script runs, node sets every ignored signal but SIGPIPE and
  // SIGXFSZ back to its default, so no script can learn that SIGHUP was
  // ignored, as under nohup. A listener keeps a hang-up from killing the
  // program in any case: its next read notices the hang-up, and it ends as
  // the Linux program does with SIGHUP ignored.
  process.on('SIGHUP', function () {});

  // At its very end node sets each standard terminal back as it found it,
  // and aborts when a hung-up terminal refuses; closed, one is left alone.
  process.on('exit', function () {
    standardTerminals.forEach(function (fd) {
      if (!tty.isatty(fd)) {
        try {
          fs.closeSync(fd);
        } catch (alreadyClosed) {
          // Then node leaves it alone as well.
        }
      }
    });
  });

  // Lets a few milliseconds pass without using the processor, while a
  // non-blocking descriptor is not ready; node has no poll to wait with.
  function waitAMoment() {
    Atomics.wait(nap, 0, 0, 10);
  }

  // The cause of a failed transfer on `fd`. A descriptor that is open, but
  // not in the direction asked for, fails with EBADF just as a closed one
  // does; fstat tells them apart.
  function cause(fd, error) {
    if (error.code !== 'EBADF')
      return error.code || 'EIO';
    try {
      return fs.fstatSync(fd).isDirectory() ? 'EISDIR' : 'EACCES';
    } catch (notOpen) {
      return 'EBADF';
    }
  }

  // Runs `transfer` until it neither waits for a non-blocking descriptor
  // nor is interrupted; returns its count or the error's name.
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

  return {
    isTerminal: function (fd) {
      return tty.isatty(fd);
    },
    // A terminal that has been hung up no longer answers as one.
    terminalGone: function (fd) {
      return !tty.isatty(fd);
    },
    // Reads wait by themselves.
    ready: function () {
      return true;
    },
    whenReady: function () {},
    take: function (buffer, capacity) {
      return retry(0, function () {
        return fs.readSync(0, HEAPU8, buffer, capacity, null);
      });
    },
    write: function (fd, data, size) {
      return retry(fd, function () {
        return fs.writeSync(fd, HEAPU8, data, size);
      });
    },
    close: function (fd) {
      return retry(fd, function () {
        fs.closeSync(fd);
        return 0;
      });
    },
    exit: function (status) {
      process.exitCode = status;
    },
  };
}
