// The sheet's downloads: the core writes the sheet of the page's fragment
// as LaTeX or Moodle XML for the sheet view's worker, which hands the text
// to the page to save. The sheet on screen is the one the worker drew
// last, and is written as it is kept.
#include "documents/latex_sheet.h"
#include "documents/moodle_sheet.h"
#include "documents/sheet_document.h"
#include "documents/text_sheet.h"
#include "kept_sheet.h"

#include <string>

extern "C" {
// The sheet of `fragment` (the page's #blatt=...) as text (`format` 0),
// LaTeX (1) or Moodle XML (2); "" where the fragment gives no sheet. The
// text stays valid until the next call.
const char *geraden_document(const char *fragment, int format);
}

namespace {

std::string document;

} // namespace

const char *geraden_document(const char *fragment, int format)
{
    const LinkReading reading = read_sheet_link(fragment);
    document.clear();
    if (reading.link) {
        const SheetDocument drawn =
            document_for(*reading.link, kept_sheet(), no_progress());
        if (drawn.problem.empty())
            document = format == 1   ? latex_sheet(drawn)
                       : format == 2 ? moodle_sheet(drawn)
                                     : text_sheet(drawn);
    }
    return document.c_str();
}
