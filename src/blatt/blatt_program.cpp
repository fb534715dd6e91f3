// geraden-blatt's run: the sheet goes to standard output through the
// console's checked writes, and every message to standard error.
#include "blatt/blatt_program.h"

#include "blatt/blatt_options.h"
#include "console/console_io.h"
#include "console/system_io.h"
#include "documents/latex_sheet.h"
#include "documents/moodle_sheet.h"
#include "documents/text_sheet.h"

#include <chrono>
#include <memory>
#include <string>

namespace {

// Writes one line to standard error; if that fails too, the exit status
// still tells.
void complain(const std::string &text)
{
    const std::string line = "geraden-blatt: " + text + "\n";
    int error = 0;
    (void)write_block(standard_error, line.data(), line.size(), error);
}

std::string document_text(const SheetDocument &document, Format format)
{
    switch (format) {
    case Format::latex:
        return latex_sheet(document);
    case Format::moodle:
        return moodle_sheet(document);
    case Format::text:
        break;
    }
    return text_sheet(document);
}

// Writes `text` to standard output; false, with the German line said,
// when any of it fails.
bool write_out(std::string_view text)
{
    // The console's buffers are large: it lives on the heap.
    const auto console = std::make_unique<Console>();
    open_standard_console(*console);
    if (write_text(*console, text) && finish_output(*console))
        return true;
    const char *words = describe_error(console->write_error, Transfer::output);
    complain("Ausgabe nicht geschrieben: " +
             (words != nullptr ? std::string(words)
                               : "Systemfehler Nummer " +
                                     std::to_string(console->write_error)));
    return false;
}

} // namespace

int run_blatt(const std::vector<std::string_view> &arguments)
{
    prepare_standard_streams();
    const BlattRequest request = read_command_line(arguments);
    if (request.help)
        return write_out(blatt_help()) ? status_written : status_write_failed;
    if (!request.problem.empty()) {
        complain(request.problem);
        return status_bad_setting;
    }
    // A link of other rules is drawn by these, as the page draws it, and
    // says so.
    if (!request.note.empty())
        complain(request.note);
    // A wide range takes its time: say so now and then, never silent for
    // longer than the first seconds.
    const auto started = std::chrono::steady_clock::now();
    auto said = started;
    auto still_working = [&started, &said](std::int64_t steps) {
        const auto now = std::chrono::steady_clock::now();
        if (now - said >= std::chrono::seconds(said == started ? 1 : 5)) {
            said = now;
            const auto seconds =
                std::chrono::duration_cast<std::chrono::seconds>(now - started);
            complain("Das Blatt wird noch gezählt und gezogen (" +
                     std::to_string(seconds.count()) + " s, " +
                     shown_number(steps) + " Schritte) \u2026");
        }
        return true;
    };
    const SheetDocument document =
        draw_document(request.link, progress_action(still_working));
    if (!document.problem.empty()) {
        complain(document.problem);
        return status_bad_setting;
    }
    return write_out(document_text(document, request.format))
               ? status_written
               : status_write_failed;
}
