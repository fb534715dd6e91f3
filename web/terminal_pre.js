// The terminal that the program's functions of JavaScript use
// (web/terminal_library.js), chosen once as the script starts: the
// process's own descriptors under node (web/terminal_node.js), typed lines
// and output as messages in a worker of the page (web/terminal_page.js).
// Each side has the same methods:
//   isTerminal(fd), terminalGone(fd): whether `fd` delivers typed lines,
//     and whether the terminal `fd` has been hung up;
//   ready(): whether a read can be answered at once; whenReady(wake):
//     calls `wake` once it can;
//   take(buffer, capacity): copies up to `capacity` bytes of input to
//     `buffer`, returning how many, 0 at the end of input;
//   write(fd, data, size), close(fd): the count or 0, or an error's name;
//   exit(status): the program has ended.
const geradenTerminal =
  typeof process === 'object' && typeof process.versions === 'object' &&
  typeof process.versions.node === 'string' ? nodeTerminal() : pageTerminal();
