// The one function of JavaScript that the worksheet core calls: progress
// of a count, handed on to the page by web/sheet_worker.js.
mergeInto(LibraryManager.library, {
  geraden_progress: function (counted) {
    sheetCore.progress(counted);
  },
});
