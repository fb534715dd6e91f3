// The sheet the page shows, as its worker's core last drew it: a download
// of the same link writes this one and draws nothing again.
#pragma once

#include "documents/sheet_document.h"

// The last sheet drawn for the page; its problem is not empty before the
// first.
SheetDocument &kept_sheet();
