// The functions that system_io_web.cpp calls; they hand on to the
// terminal of terminal_pre.js. Only the read may wait, and only it
// suspends the program (Asyncify).
mergeInto(LibraryManager.library, {
  geraden_read_line: function (buffer, capacity) {
    if (geradenTerminal.ready())
      return geradenTerminal.take(buffer, capacity);
    return Asyncify.handleSleep(function (wakeUp) {
      geradenTerminal.whenReady(function () {
        wakeUp(geradenTerminal.take(buffer, capacity));
      });
    });
  },
  geraden_write: function (fd, data, size) {
    return geradenTerminal.write(fd, data, size);
  },
  geraden_exit: function (status) {
    geradenTerminal.exit(status);
  },
});
