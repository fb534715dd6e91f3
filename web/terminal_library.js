// The functions that system_io_web.cpp calls; they hand on to the
// terminal of terminal_pre.js. Only the read may wait in the page, and
// only it suspends the program there (Asyncify).
mergeInto(LibraryManager.library, {
  // A result of the terminal as the program takes it: a count, or the
  // negated error number for an error's name.
  $geradenResult__deps: ['$ERRNO_CODES'],
  $geradenResult: function (result) {
    if (typeof result === 'number')
      return result;
    return -(ERRNO_CODES[result] || ERRNO_CODES.EIO);
  },
  geraden_is_terminal: function (fd) {
    return geradenTerminal.isTerminal(fd) ? 1 : 0;
  },
  geraden_terminal_gone: function (fd) {
    return geradenTerminal.terminalGone(fd) ? 1 : 0;
  },
  // When the program resumes after a wait, Asyncify runs this function
  // again from its start, and only handleSleep ends the resumption, giving
  // back what was handed to wakeUp. So every call goes through handleSleep
  // and input is taken only in its callback: a call that took input before
  // it, because the rest of a long line was waiting, would take a second
  // piece and leave the program half resumed.
  geraden_read_line__deps: ['$geradenResult'],
  geraden_read_line: function (buffer, capacity) {
    return Asyncify.handleSleep(function (wakeUp) {
      function answer() {
        wakeUp(geradenResult(geradenTerminal.take(buffer, capacity)));
      }
      if (geradenTerminal.ready())
        answer();
      else
        geradenTerminal.whenReady(answer);
    });
  },
  geraden_write__deps: ['$geradenResult'],
  geraden_write: function (fd, data, size) {
    return geradenResult(geradenTerminal.write(fd, data, size));
  },
  geraden_close__deps: ['$geradenResult'],
  geraden_close: function (fd) {
    return geradenResult(geradenTerminal.close(fd));
  },
  geraden_exit: function (status) {
    geradenTerminal.exit(status);
  },
});
