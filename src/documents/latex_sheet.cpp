// The LaTeX sheet: a preamble with one environment per exercise and per
// solution and the footers of its parts, then the parts on pages of their
// own in the order the link asks for: each group's exercises and
// solutions, and the answer key.
#include "documents/latex_sheet.h"

#include "document/picture_tex.h"

#include "document/math_tex.h"
#include "kinds/kind.h"

#include <algorithm>
#include <array>

namespace {

// The code point starting at `text[i]`, and its length in bytes; a byte
// that starts no valid sequence counts as one unknown character.
char32_t next_code_point(std::string_view text, std::size_t &i)
{
    // Going through unsigned char keeps bytes from 0x80 up positive where char is signed; the
    // comparisons below would otherwise take them for ASCII.
    const auto byte = [&](std::size_t n) {
        return static_cast<unsigned char>(text[n]);
    };
    const unsigned char lead = byte(i);
    // A byte from 0x80 to 0xbf can only continue a sequence, so as a lead it gets length 0 and is
    // refused below.
    std::size_t length = lead < 0x80    ? 1
                         : lead >= 0xf0 ? 4
                         : lead >= 0xe0 ? 3
                         : lead >= 0xc0 ? 2
                                        : 0;
    // The index moves on even for a bad or cut-off sequence, or the loop in latex_text would never
    // end. latex_for has no entry for 0xfffd, so it is written as "?".
    if (length == 0 || i + length > text.size()) {
        i += 1;
        return 0xfffd;
    }
    // The mask keeps the payload bits of the lead byte. For ö, the bytes 0xc3 0xb6, the length is
    // 2 and the mask 0xff >> 3 = 0x1f, which leaves 3; the loop then makes 3 << 6 | 0x36 = 0xf6.
    char32_t point = length == 1 ? lead : lead & (0xff >> (length + 1));
    for (std::size_t n = 1; n < length; n++) {
        // Only the lead byte is given up here, so the byte that broke the sequence is read again
        // on its own: 0xc3 followed by "a" becomes "?" and then "a".
        if ((byte(i + n) & 0xc0) != 0x80) {
            i += 1;
            return 0xfffd;
        }
        point = point << 6 | (byte(i + n) & 0x3f);
    }
    i += length;
    return point;
}

// What LaTeX writes for a character other than a plain letter or digit;
// nullptr for one it writes as it is.
const char *latex_for(char32_t c)
{
    switch (c) {
    case '\\':
        return "\\textbackslash{}";
    case '{':
        return "\\{";
    case '}':
        return "\\}";
    case '$':
        return "\\$";
    case '&':
        return "\\&";
    case '%':
        return "\\%";
    case '#':
        return "\\#";
    case '^':
        return "\\^{}";
    case '_':
        return "\\_";
    case '~':
        return "\\~{}";
    case '"':
        return "\\dq{}";
    case '<':
        return "$<$";
    case '>':
        return "$>$";
    case '|':
        return "$|$";
    case 0x201e:
        return "\\glqq{}";
    case 0x201c:
        return "\\grqq{}";
    case 0x201a:
        return "\\glq{}";
    case 0x2018:
        return "\\grq{}";
    case 0x2019:
        return "'";
    case 0x201d:
        return "''";
    case 0x00ab:
        return "\\flqq{}";
    case 0x00bb:
        return "\\frqq{}";
    case 0x2013:
        return "--";
    case 0x2014:
        return "---";
    case 0x2026:
        return "\\dots{}";
    case 0x20ac:
        return "\\texteuro{}";
    case '`':
        return "\\textasciigrave{}";
    case 0x2212:
        return "$-$";
    case 0x00b7:
        return "$\\cdot$";
    case 0x00d7:
        return "$\\times$";
    case 0x2009:
    case 0x202f:
        return "\\,";
    case 0x00a0:
        return "~";
    case 0x00a7:
        return "\\S{}";
    case 0x00b0:
        return "$^\\circ$";
    case 0x2192:
        return "$\\rightarrow$";
    case 0x21d2:
        return "$\\Rightarrow$";
    }
    // The digits below the line of E₁ and x₁ in words.
    static const char *const subscripts[] = {
        "\\textsubscript{0}", "\\textsubscript{1}", "\\textsubscript{2}",
        "\\textsubscript{3}", "\\textsubscript{4}", "\\textsubscript{5}",
        "\\textsubscript{6}", "\\textsubscript{7}", "\\textsubscript{8}",
        "\\textsubscript{9}"};
    if (c >= 0x2080 && c <= 0x2089)
        return subscripts[c - 0x2080];
    return nullptr;
}

// Letters of Latin-1 that LaTeX's utf8 input sets with its own fonts.
bool latin_letter(char32_t c)
{
    // The two signs within the range are no letters: latex_for has already written U+00D7 as
    // \times, and U+00F7 ends as "?" in latex_text.
    return c >= 0xc0 && c <= 0xff && c != 0xd7 && c != 0xf7;
}

// Words are escaped by latex_text, while the result of math_tex is already TeX and must not be.
// Pieces kept together are written by recursion with nothing around them, so LaTeX may still break
// a line between them.
std::string latex_pieces(const std::vector<Piece> &pieces)
{
    std::string out;
    for (const Piece &piece : pieces) {
        switch (piece.kind) {
        case Piece::Kind::words:
            out += latex_text(piece.words);
            break;
        case Piece::Kind::formula:
            out += '$';
            out += math_tex(piece.math);
            out += '$';
            break;
        case Piece::Kind::display:
        case Piece::Kind::wide:
            // Single line feeds rather than blank lines surround the display, so it stays inside
            // the running paragraph. A wide formula gets no treatment of its own here.
            out += "\n\\[ ";
            out += math_tex(piece.math);
            out += " \\]\n";
            break;
        case Piece::Kind::together:
            out += latex_pieces(piece.parts);
            break;
        }
    }
    return out;
}

// The blank line after each paragraph is what ends it in LaTeX. An empty list gives an empty
// string.
std::string paragraphs(const std::vector<Paragraph> &list)
{
    std::string out;
    for (const Paragraph &paragraph : list)
        out += latex_pieces(paragraph.pieces) + "\n\n";
    return out;
}

// A solution as the page lays it out: the cells of a row side by side,
// each in a \Schritt box of its share of the width.
std::string solution_text(const Solution &solution)
{
    std::string out;
    for (const auto &row : solution.rows) {
        // A lone cell is set over the full width without a box; only rows of several cells need
        // \Schritt.
        if (row.size() == 1) {
            out += paragraphs(row[0]);
            continue;
        }
        // A \Schritt box takes 0.485 of the width, so two fit on a line and \hfill spreads the
        // remaining 3 percent between them. No blank line may stand between the boxes, as it would
        // put the second one below the first; the blank line after the loop ends the row.
        for (std::size_t i = 0; i < row.size(); i++)
            out += std::string(i > 0 ? "\\hfill\n" : "") +
                   "\\begin{Schritt}\n" + paragraphs(row[i]) + "\\end{Schritt}";
        out += "\n\n";
    }
    return out;
}

const char *const preamble = R"(\documentclass[11pt]{article}
% T1 and Latin Modern print every sign of a title as typed, and copied
% from the PDF an umlaut stays one letter.
\usepackage[T1]{fontenc}
\usepackage[utf8]{inputenc}
\usepackage{lmodern}
\usepackage[ngerman]{babel}
\usepackage{amsmath}
\usepackage{xcolor}
\usepackage{refcount}
% A4 with margins of 2 cm, as the page prints it.
\usepackage[a4paper, hmargin=20mm, top=20mm, textheight=245mm, nohead,
  footskip=12mm]{geometry}
\usepackage{fancyhdr}
\usepackage{tikz}

\setlength{\parindent}{0pt}
\setlength{\parskip}{0.5ex}
% Room to stretch a line rather than let a long number run past the
% margin of a narrow column.
\setlength{\emergencystretch}{2em}
\definecolor{raster}{gray}{0.75}

% The footer under a rule, as the page has it. Each part (a group's
% exercises, its solutions) counts its pages from 1 and ends with a
% \label; \Teilfusszeile{label}{one page}{more pages} gives the part's
% footer, with "Seite x von n" where the part has more than one page.
\pagestyle{fancy}
\fancyhf{}
\renewcommand{\headrulewidth}{0pt}
\renewcommand{\footrulewidth}{0.4pt}
\newcommand{\Fusszeile}{}
\fancyfoot[L]{\footnotesize\Fusszeile}
\newcommand{\Teilfusszeile}[3]{\ifnum\getpagerefnumber{#1}>1 #3\else #2\fi}

% The head of a part's first page: title, group, the lines under them.
\newcommand{\Kopf}[3]{%
  {\Large\bfseries #1}\hfill{\large #2}\par
  \if\relax\detokenize{#3}\relax\else #3\par\fi
  \medskip}

\newcounter{aufgabe}

% The worked solution of an exercise, its steps side by side in boxes
% of half the width.
\newenvironment{loesung}{%
  \par\medskip\refstepcounter{aufgabe}%
  \noindent\begin{minipage}{\textwidth}\small
  \setlength{\abovedisplayskip}{3pt}\setlength{\belowdisplayskip}{3pt}%
  \textbf{\Aufgabentitel}\par}
  {\end{minipage}\par}
\newenvironment{Schritt}{%
  \begin{minipage}[t]{0.485\textwidth}\raggedright
  \setlength{\abovedisplayskip}{3pt}\setlength{\belowdisplayskip}{3pt}}
  {\end{minipage}}

)";

// The width in mm of an exercise's room to write: the text's, or in the
// compact layout, as the page has it, half of it less half the gap
// between the two exercises of a row.
int room_width(const SheetLink &link)
{
    return link.compact ? 80 : 170;
}

// The room to write: ruled lines 8 mm apart or squares of 5 mm, across
// the exercise's width, in light grey.
std::string room_macro(const SheetLink &link)
{
    const int tall = link.room_height * 10;
    const std::string wide = std::to_string(room_width(link));
    std::string picture;
    if (link.room == Room::lines) {
        const int count = tall / 8;
        picture = "\\multiput(0," + std::to_string(tall - 8) + ")(0,-8){" +
                  std::to_string(count) + "}{\\line(1,0){" + wide + "}}";
    } else if (link.room == Room::squares) {
        picture = "\\multiput(0,0)(0,5){" + std::to_string(tall / 5 + 1) +
                  "}{\\line(1,0){" + wide + "}}\\multiput(0," +
                  std::to_string(tall % 5) + ")(5,0){" +
                  std::to_string(room_width(link) / 5 + 1) + "}{\\line(0,1){" +
                  std::to_string(tall - tall % 5) + "}}";
    }
    if (picture.empty())
        return "\\newcommand{\\Platz}{}\n";
    return "% Room to write under each exercise, " +
           std::to_string(link.room_height) +
           " cm.\n\\newcommand{\\Platz}{\\par\\smallskip{\\setlength{"
           "\\unitlength}{1mm}\\color{raster}\\begin{picture}(" +
           wide + "," + std::to_string(tall) + ")" + picture +
           "\\end{picture}}}\n";
}

// The environment of an exercise: across the text's width, or in the
// compact layout in half of it, two to a row.
std::string exercise_environment(const SheetLink &link)
{
    if (!link.compact)
        return R"(% An exercise, kept on one page; the task of all of them, \Auftrag, stands
% once above them.
\newenvironment{aufgabe}{%
  \par\medskip\refstepcounter{aufgabe}%
  \noindent\begin{minipage}{\textwidth}
  \textbf{\Aufgabentitel}\par}
  {\end{minipage}\par}
)";
    // The widest line of two lines' exercises, both vectors of numbers
    // like -2147483648, is 223 pt wide, narrower than half the width's 232
    // pt: every exercise fits in half the width, none needs a row of its
    // own.
    return R"(% An exercise in half the text's width, its lines (\Formel) one under
% the other; \Reihe begins a row of two, kept on one page, with \hfill
% between them. The task of all of them, \Auftrag, stands once above them.
\newenvironment{aufgabe}{%
  \refstepcounter{aufgabe}%
  \begin{minipage}[t]{0.48\textwidth}
  \textbf{\Aufgabentitel}\par}
  {\end{minipage}}
\newcommand{\Reihe}{\par\bigskip\noindent}
\newcommand{\Formel}[1]{\par\smallskip$\displaystyle #1$\par}
)";
}

// The heading of each exercise and solution, "Aufgabe 3", or in the
// compact layout the label of its number, "c)", for as many exercises as
// a group may have, so that one added by hand has its label too.
std::string heading_macro(const SheetLink &link)
{
    if (!link.compact)
        return "\\newcommand{\\Aufgabentitel}{" +
               exercise_heading("\\theaufgabe") + "}\n";
    std::string labels;
    for (std::size_t i = 0; i < static_cast<std::size_t>(most_per_group); i++)
        labels += "\\or " + latex_text(exercise_label(link, i));
    return "\\newcommand{\\Aufgabentitel}{\\ifcase\\value{aufgabe}" + labels +
           "\\fi}\n";
}

// The answer key's lines: the exercise's heading in a column as wide as
// the widest, set at the key's beginning, then its answer; each group's
// answers under its heading.
const char *const answer_key_macros = R"(
% A line of the answer key, and the heading of a group's answers in it.
\newlength{\Kurzbreite}
\newcommand{\Kurzloesung}[2]{\par\hangindent\Kurzbreite\hangafter1%
  \noindent\makebox[\Kurzbreite][l]{\textbf{#1}}#2\par}
\newcommand{\Kurzgruppe}[1]{\par\medskip{\large\bfseries #1}\par\nopagebreak}
)";

// What an exercise shows: its formulas side by side, or in the compact
// layout, one under the other at the left, as the page has them.
std::string given_text(const ExerciseDocument &document, bool compact)
{
    std::string out;
    for (std::size_t i = 0; i < document.given.size(); i++) {
        const std::string formula = math_tex(document.given[i]);
        if (compact)
            out += "\\Formel{" + formula + "}\n";
        else
            out += (i == 0 ? "\\[ " : " \\qquad ") + formula;
    }
    return compact ? out : out + " \\]\n";
}

// The words of a sheet's fixed parts as the preamble's macros use them:
// an exercise's heading and the fields for the student's name.
std::string fixed_words(const SheetLink &link)
{
    std::string fields;
    for (const std::string &field : name_fields())
        fields += (fields.empty() ? "" : "\\quad ") + latex_text(field) +
                  " \\hrulefill";
    return heading_macro(link) + "\\newcommand{\\Namenszeile}{%\n  " + fields +
           "\\par\n  \\medskip}\n";
}

// The beginning of a part (a group's exercises, its solutions, the answer
// key) on a page of its own, its pages counted from 1 under the footer
// `words`; the part ends at \label{`label`}, where TeX finds how many
// pages it has.
std::string part_start(const std::string &label, std::string_view words)
{
    const std::string footer = latex_text(words);
    return "\\clearpage\n\\setcounter{page}{1}\n"
           "\\renewcommand{\\Fusszeile}{\\Teilfusszeile{" +
           label + "}\n  {" + footer_text(footer, "") + "}\n  {" +
           footer_text(footer, page_number_text("\\thepage{}",
                                                "\\pageref{" + label + "}")) +
           "}}\n";
}

// The lines under the head of a part, one paragraph each.
std::string head_lines(const std::vector<std::string> &lines)
{
    std::string out;
    for (const std::string &line : lines)
        if (!line.empty())
            out += (out.empty() ? "" : "\\par ") + latex_text(line);
    return out;
}

// The "-A" that tells a part's label of group A from group B's.
std::string label_suffix(const std::string &group)
{
    return group.empty() ? "" : "-" + group;
}

// An exercise, with its room to write.
std::string exercise_text(const SheetLink &link, const SheetExercise &e)
{
    const ExerciseDocument document = exercise_document(link, e);
    std::string out = "\\begin{aufgabe}\n" + given_text(document, link.compact);
    if (const auto picture = task_picture(link, document))
        out += picture_tex(*picture);
    if (link.room != Room::none)
        out += "\\Platz\n";
    return out + "\\end{aufgabe}";
}

// The exercises of `group`: one to a row, or two in the compact layout.
std::string exercise_rows(const SheetLink &link,
                          const std::vector<SheetExercise> &group)
{
    std::string out;
    for (std::size_t i = 0; i < group.size(); i++) {
        const bool opens_row = link.compact && i % 2 == 0;
        if (opens_row)
            out += "\\Reihe\n";
        out += exercise_text(link, group[i]);
        out += opens_row && i + 1 < group.size() ? "\\hfill\n" : "\n";
    }
    return out;
}

std::string exercise_part(const SheetDocument &document, std::size_t g)
{
    const SheetLink &link = document.link;
    const std::string group = group_letter(link, g);
    const std::string group_words = group_heading(group);
    const std::string label = "Aufgaben" + label_suffix(group);
    return "% ---- " + (group.empty() ? std::string("Aufgaben") : group_words) +
           " ----\n" + part_start(label, student_footer(link, group)) +
           "\\setcounter{aufgabe}{0}\n\\Kopf{" + latex_text(sheet_title(link)) +
           "}{" + group_words + "}{" + head_lines({link.line}) +
           "}\n\\Namenszeile\n" + paragraphs({link.kind->names}) +
           "\\Auftrag\\par\n" + exercise_rows(link, document.groups[g]) +
           "\\label{" + label + "}\n";
}

std::string solutions_part(const SheetDocument &document, std::size_t g)
{
    const SheetLink &link = document.link;
    const std::string group = group_letter(link, g);
    const std::string label = "Loesungen" + label_suffix(group);
    const auto &exercises = document.groups[g];
    std::string out =
        "\n% ---- Lösungen" +
        (group.empty() ? std::string() : " der Gruppe " + group) + " ----\n" +
        part_start(label, solutions_footer(link, group)) +
        "\\setcounter{aufgabe}{0}\n\\Kopf{" +
        latex_text(solutions_title(link)) + "}{" + group_heading(group) + "}{" +
        head_lines(solutions_lines(link, exercises)) + "}\n";
    for (const SheetExercise &e : exercises) {
        const ExerciseDocument written = exercise_document(link, e);
        out += "\\begin{loesung}\n" + solution_text(written.solution);
        if (const auto picture = solution_picture(link, written))
            out += "\\par\\medskip\n" + picture_tex(*picture);
        out += "\\end{loesung}\n";
    }
    return out + "\\label{" + label + "}\n";
}

// The answer key: after its head, under each group's heading, one line
// per exercise with its answer.
std::string answer_key_part(const SheetDocument &document)
{
    const SheetLink &link = document.link;
    std::size_t most = 0;
    for (const auto &group : document.groups)
        most = std::max(most, group.size());
    std::string out =
        "\n% ---- Kurzlösungen ----\n" +
        part_start("Kurzloesungen", answer_key_footer(link)) + "\\Kopf{" +
        latex_text(answer_key_title(link)) + "}{}{" +
        head_lines({settings_text(link)}) + "}\n" +
        "\\settowidth{\\Kurzbreite}{\\textbf{" +
        latex_text(exercise_label(link, most == 0 ? 0 : most - 1)) +
        "}\\quad}\n";
    for (std::size_t g = 0; g < document.groups.size(); g++) {
        const std::string group = group_heading(group_letter(link, g));
        if (!group.empty())
            out += "\\Kurzgruppe{" + latex_text(group) + "}\n";
        const auto &exercises = document.groups[g];
        for (std::size_t i = 0; i < exercises.size(); i++)
            out += "\\Kurzloesung{" + latex_text(exercise_label(link, i)) +
                   "}{" +
                   latex_pieces(
                       exercise_document(link, exercises[i]).brief.pieces) +
                   "}\n";
    }
    return out + "\\label{Kurzloesungen}\n";
}

// The parts of the sheet in the order of its link: each group's
// exercises, then its solutions, or all solutions after all exercises, or
// the solutions alone; the answer key last. A sheet without solutions
// prints its exercises whatever the order.
std::string parts_in_order(const SheetDocument &document)
{
    const SheetLink &link = document.link;
    const PrintOrder order = printed_order(link);
    const bool by_group = order == PrintOrder::by_group;
    const bool exercises = order != PrintOrder::solutions_only;
    std::string out;
    const std::size_t groups = document.groups.size();
    for (std::size_t g = 0; g < groups; g++) {
        if (exercises)
            out += exercise_part(document, g);
        if (link.solutions && by_group)
            out += solutions_part(document, g);
    }
    for (std::size_t g = 0; g < groups && link.solutions && !by_group; g++)
        out += solutions_part(document, g);
    if (link.answer_key)
        out += answer_key_part(document);
    return out;
}

} // namespace

std::string latex_text(std::string_view text)
{
    // The fonts join "--", ",," and "''" into other signs; "{}" between
    // them keeps each as typed. A word longer than a line of the title
    // holds may break every few bytes.
    constexpr std::string_view joining = "-,'";
    constexpr std::size_t long_word = 40;
    constexpr std::size_t bytes_between_breaks = 16;
    std::string out;
    std::size_t i = 0;
    bool long_one = false; // the word at `i` is longer than a line
    std::size_t word_end = 0;
    std::size_t since_break = 0;
    while (i < text.size()) {
        if (i >= word_end) {
            word_end = std::min(text.find(' ', i + 1), text.size());
            long_one = word_end - i > long_word;
            since_break = 0;
        }
        if (long_one && since_break >= bytes_between_breaks) {
            out += "\\allowbreak{}";
            since_break = 0;
        }
        const std::size_t start = i;
        const char32_t c = next_code_point(text, i);
        since_break += i - start;
        if (const char *written = latex_for(c))
            out += written;
        else if ((c >= 0x20 && c < 0x7f) || latin_letter(c))
            out += text.substr(start, i - start);
        else if (c == '\t' || c == '\n' || c == '\r')
            out += ' ';
        else
            out += '?';
        if (c < 0x80 &&
            joining.find(static_cast<char>(c)) != std::string_view::npos &&
            i < text.size() && text[i] == static_cast<char>(c))
            out += "{}";
    }
    return out;
}

std::string latex_sheet(const SheetDocument &document)
{
    const SheetLink &link = document.link;
    const std::string file =
        "arbeitsblatt-" + std::to_string(link.sheet_number) + ".tex";
    // The link stands only in the source: no printed page names it, so
    // that a test's student pages cannot.
    std::string out =
        "% " + sheet_name() + " " + std::to_string(link.sheet_number) +
        ", gemacht von geraden-aufgaben aus dem Link\n% geraden-aufgaben.html" +
        sheet_fragment(link) +
        "\n%\n"
        "% Die Lösungen sind ausgeschrieben und folgen Änderungen der "
        "Aufgaben\n"
        "% nicht: Wer eine Aufgabe ändert (etwa die Vektoren von g oder h in\n"
        "% \\begin{aufgabe} ... \\end{aufgabe}), muss ihre Lösung von Hand\n"
        "% anpassen.\n"
        "%\n"
        "% Zweimal übersetzen; erst der zweite Lauf kennt die Seiten jedes\n"
        "% Teils für „Seite x von n“ in den Fußzeilen:\n"
        "%   pdflatex " +
        file + "\n%   pdflatex " + file +
        "\n% (mit den Debian-Paketen texlive-latex-base, "
        "texlive-latex-recommended,\n% texlive-lang-german, texlive-pictures "
        "und "
        "lmodern).\n" +
        preamble;
    out += exercise_environment(link) + fixed_words(link) +
           "\\newcommand{\\Auftrag}{" + latex_text(task_text(link)) + "}\n" +
           room_macro(link) + (link.answer_key ? answer_key_macros : "") +
           "\n\\begin{document}\n" + parts_in_order(document);
    return out + "\\end{document}\n";
}
