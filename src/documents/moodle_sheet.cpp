// The Moodle question bank. Each cloze question shows what its exercise
// shows in TeX for Moodle's MathJax filter, and the lines with gaps that
// its kind writes: a choice of words, or a short answer, where a number
// may be typed with either minus sign and one with the wrong sign gets
// half the marks and the hint "Vorzeichen?". Every gap is worth one mark.
#include "documents/moodle_sheet.h"

#include "document/math_tex.h"
#include "document/picture_svg.h"
#include "document/xml_text.h"
#include "documents/sheet_document.h"
#include "kinds/kind.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

// A number or word inside a gap, with the characters that Moodle's cloze
// syntax gives a meaning escaped by a backslash.
std::string gap_text(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        if (c == '}' || c == '#' || c == '~' || c == '/' || c == '"' ||
            c == '\\')
            out += '\\';
        out += c;
    }
    return out;
}

// `text` with a leading "-" as the minus sign that a keyboard or a
// phone's may give, each once.
std::vector<std::string> minus_forms(const std::string &text)
{
    if (text.rfind('-', 0) != 0)
        return {text};
    const std::string digits = text.substr(1);
    return {text, std::string("\u2212") + digits,
            std::string("\u2013") + digits};
}

// A short answer gap, right for `gap.answer` in any of its forms, half
// right for `gap.half`.
std::string typed_gap(const AnswerGap &gap)
{
    std::string text = "{1:SHORTANSWER:";
    bool first = true;
    for (const std::string &form : minus_forms(gap.answer)) {
        text += first ? "=" : "~=";
        text += gap_text(form);
        text += "#Richtig.";
        first = false;
    }
    if (!gap.half.empty()) {
        for (const std::string &form : minus_forms(gap.half)) {
            text += "~%50%";
            text += gap_text(form);
            text += "#Vorzeichen?";
        }
    }
    text += '}';
    return text;
}

std::string choice_gap(const AnswerGap &gap)
{
    std::string text = "{1:MULTICHOICE:";
    for (std::size_t i = 0; i < gap.choices.size(); i++) {
        text += i > 0 ? "~" : "";
        if (i == gap.right)
            text += "=";
        text += gap_text(gap.choices[i]);
    }
    return text + "}";
}

std::string gap_of(const AnswerGap &gap)
{
    return gap.choices.empty() ? typed_gap(gap) : choice_gap(gap);
}

// TeX in HTML: its &, < and > as entities, which MathJax reads back.
std::string html_tex(std::string_view tex)
{
    return xml_text(tex);
}

// Running text and formulas make one paragraph; a displayed formula one
// of its own.
void html_pieces(const std::vector<Piece> &pieces, std::string &running,
                 std::string &out)
{
    for (const Piece &piece : pieces) {
        switch (piece.kind) {
        case Piece::Kind::words:
            running += xml_text(piece.words);
            break;
        case Piece::Kind::formula:
            running += "\\(" + html_tex(math_tex(piece.math)) + "\\)";
            break;
        case Piece::Kind::display:
        case Piece::Kind::wide:
            if (!running.empty())
                out += "<p>" + running + "</p>\n";
            running.clear();
            out += "<p>\\[" + html_tex(math_tex(piece.math)) + "\\]</p>\n";
            break;
        case Piece::Kind::together:
            html_pieces(piece.parts, running, out);
            break;
        }
    }
}

std::string html_paragraphs(const std::vector<Paragraph> &list)
{
    std::string out;
    for (const Paragraph &paragraph : list) {
        std::string running;
        html_pieces(paragraph.pieces, running, out);
        if (!running.empty())
            out += "<p>" + running + "</p>\n";
    }
    return out;
}

// CDATA that holds `text`, split where the text holds the end marker.
std::string cdata(std::string_view text)
{
    std::string out = "<![CDATA[";
    for (std::size_t i = 0; i < text.size(); i++) {
        out += text[i];
        if (text.substr(i, 3) == "]]>") {
            out += "]]]]><![CDATA[>";
            i += 2;
        }
    }
    return out + "]]>";
}

std::string answer_line(const AnswerLine &line)
{
    std::string text;
    for (const AnswerPiece &piece : line) {
        std::string running;
        html_pieces(piece.before, running, text);
        text += running;
        if (piece.gap)
            text += gap_of(*piece.gap);
    }
    return "<p>" + text + "</p>\n";
}

std::string question_text(const std::string &task,
                          const ExerciseDocument &document)
{
    std::string text = "<p>" + xml_text(task) + "</p>\n";
    for (const Math &formula : document.given)
        text += "<p>\\[" + html_tex(math_tex(formula)) + "\\]</p>\n";
    for (const AnswerLine &line : document.answer)
        text += answer_line(line);
    return text;
}

// The bytes of `data` in base64, as Moodle's XML holds a file.
std::string base64(std::string_view data)
{
    static const char digits[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (std::size_t i = 0; i < data.size(); i += 3) {
        std::uint32_t group = 0;
        const std::size_t n = std::min<std::size_t>(3, data.size() - i);
        for (std::size_t k = 0; k < 3; k++)
            group = group << 8 |
                    (k < n ? static_cast<unsigned char>(data[i + k]) : 0u);
        for (std::size_t k = 0; k < 4; k++)
            out += k <= n ? digits[group >> (18 - 6 * k) & 63] : '=';
    }
    return out;
}

// The name of a question's Schrägbild among its files.
constexpr std::string_view picture_file = "schraegbild.svg";

// The feedback's picture where the sheet shows one under each solution:
// the image in the feedback's text, and the file Moodle keeps for it.
struct FeedbackPicture {
    std::string html; // after the solution
    std::string file; // the <file> element, or ""
};

FeedbackPicture feedback_picture(const SheetLink &link,
                                 const ExerciseDocument &written)
{
    const auto picture = solution_picture(link, written);
    if (!picture)
        return {};
    return {"<p><img src=\"@@PLUGINFILE@@/" + std::string(picture_file) +
                "\" alt=\"" + xml_text(picture->description) + "\"></p>\n<p>" +
                xml_text(picture->scale) + "</p>\n",
            "\n      <file name=\"" + std::string(picture_file) +
                "\" path=\"/\" encoding=\"base64\">" +
                base64(picture_svg(*picture)) + "</file>"};
}

std::string question(const SheetDocument &document, const std::string &name,
                     const SheetExercise &e)
{
    const ExerciseKind &kind = *document.link.kind;
    const ExerciseDocument written = kind.document(e);
    const FeedbackPicture picture = feedback_picture(document.link, written);
    return "  <question type=\"cloze\">\n    <name><text>" + xml_text(name) +
           "</text></name>\n    <questiontext format=\"html\">\n      "
           "<text>" +
           cdata(question_text(task_text(document.link), written)) +
           "</text>\n    </questiontext>\n    <generalfeedback "
           "format=\"html\">\n      <text>" +
           cdata(html_paragraphs(reading_order(written.solution)) +
                 picture.html) +
           "</text>" + picture.file +
           "\n    </generalfeedback>\n    <penalty>0.3333333</penalty>"
           "\n    <hidden>0</hidden>\n  </question>\n";
}

// A category name with its slashes doubled, as Moodle reads a single one
// as the step to a subcategory.
std::string category_name(std::string_view name)
{
    std::string out;
    for (const char c : name)
        out += c == '/' ? std::string("//") : std::string(1, c);
    return out;
}

std::string category(const std::string &path, const std::string &info)
{
    return "  <question type=\"category\">\n    <category><text>" +
           xml_text(path) +
           "</text></category>\n    <info format=\"html\">"
           "<text>" +
           cdata(info) + "</text></info>\n  </question>\n";
}

} // namespace

std::string moodle_sheet(const SheetDocument &document)
{
    const SheetLink &link = document.link;
    const std::string sheet = sheet_name() + " " +
                              std::to_string(link.sheet_number) + " (" +
                              sheet_title(link) + ")";
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n";
    for (std::size_t g = 0; g < document.groups.size(); g++) {
        const std::string group = group_letter(link, g);
        out += category(
            "$course$/top/" + category_name(sheet) +
                (group.empty() ? "" : std::string("/") + group_heading(group)),
            "<p>" + xml_text(settings_text(link)) +
                "</p>\n<p>Link zum Blatt: "
                "geraden-aufgaben.html" +
                xml_text(sheet_fragment(link)) + "</p>");
        const auto &exercises = document.groups[g];
        for (std::size_t i = 0; i < exercises.size(); i++)
            out += question(document,
                            "Blatt " + std::to_string(link.sheet_number) +
                                (group.empty() ? "" : " " + group) +
                                std::string(", ") +
                                exercise_heading(std::to_string(i + 1)),
                            exercises[i]);
    }
    return out + "</quiz>\n";
}
