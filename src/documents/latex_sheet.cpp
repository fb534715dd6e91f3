// The LaTeX sheet: a preamble with one environment per exercise and per
// solution and the footers of its parts, then per group its exercises
// and, on pages of their own, its solutions.
#include "documents/latex_sheet.h"

#include "document/math_tex.h"
#include "kinds/kind.h"

#include <array>

namespace {

// The code point starting at `text[i]`, and its length in bytes; a byte
// that starts no valid sequence counts as one unknown character.
char32_t next_code_point(std::string_view text, std::size_t &i)
{
    const auto byte = [&](std::size_t n) {
        return static_cast<unsigned char>(text[n]);
    };
    const unsigned char lead = byte(i);
    std::size_t length = lead < 0x80    ? 1
                         : lead >= 0xf0 ? 4
                         : lead >= 0xe0 ? 3
                         : lead >= 0xc0 ? 2
                                        : 0;
    if (length == 0 || i + length > text.size()) {
        i += 1;
        return 0xfffd;
    }
    char32_t point = length == 1 ? lead : lead & (0xff >> (length + 1));
    for (std::size_t n = 1; n < length; n++) {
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
    return nullptr;
}

// Letters of Latin-1 that LaTeX's utf8 input sets with its own fonts.
bool latin_letter(char32_t c)
{
    return c >= 0xc0 && c <= 0xff && c != 0xd7 && c != 0xf7;
}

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
        if (row.size() == 1) {
            out += paragraphs(row[0]);
            continue;
        }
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

\setlength{\parindent}{0pt}
\setlength{\parskip}{0.5ex}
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

% An exercise, kept on one page; the task of all of them, \Auftrag, stands
% once above them.
\newcounter{aufgabe}
\newenvironment{aufgabe}{%
  \par\medskip\refstepcounter{aufgabe}%
  \noindent\begin{minipage}{\textwidth}
  \textbf{\Aufgabentitel}\par}
  {\end{minipage}\par}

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

// The room to write: ruled lines 8 mm apart or squares of 5 mm, across
// the text's width, in light grey.
std::string room_macro(const SheetLink &link)
{
    const int tall = link.room_height * 10;
    std::string picture;
    if (link.room == Room::lines) {
        const int count = tall / 8;
        picture = "\\multiput(0," + std::to_string(tall - 8) + ")(0,-8){" +
                  std::to_string(count) + "}{\\line(1,0){170}}";
    } else if (link.room == Room::squares) {
        picture = "\\multiput(0,0)(0,5){" + std::to_string(tall / 5 + 1) +
                  "}{\\line(1,0){170}}\\multiput(0," +
                  std::to_string(tall % 5) + ")(5,0){35}{\\line(0,1){" +
                  std::to_string(tall - tall % 5) + "}}";
    }
    if (picture.empty())
        return "\\newcommand{\\Platz}{}\n";
    return "% Room to write under each exercise, " +
           std::to_string(link.room_height) +
           " cm.\n\\newcommand{\\Platz}{\\par\\smallskip{\\setlength{"
           "\\unitlength}{1mm}\\color{raster}\\begin{picture}(170," +
           std::to_string(tall) + ")" + picture + "\\end{picture}}}\n";
}

// What an exercise shows, its formulas side by side.
std::string given_text(const ExerciseDocument &document)
{
    std::string out = "\\[ ";
    for (std::size_t i = 0; i < document.given.size(); i++)
        out += (i > 0 ? " \\qquad " : "") + math_tex(document.given[i]);
    return out + " \\]\n";
}

// The words of a sheet's fixed parts as the preamble's macros use them:
// an exercise's heading and the fields for the student's name.
std::string fixed_words()
{
    std::string fields;
    for (const std::string &field : name_fields())
        fields += (fields.empty() ? "" : "\\quad ") + latex_text(field) +
                  " \\hrulefill";
    return "\\newcommand{\\Aufgabentitel}{" + exercise_heading("\\theaufgabe") +
           "}\n\\newcommand{\\Namenszeile}{%\n  " + fields +
           "\\par\n  \\medskip}\n";
}

// The beginning of a part (a group's exercises or its solutions) on a
// page of its own, its pages counted from 1 under the footer `words`; the
// part ends at \label{`label`}, where TeX finds how many pages it has.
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

std::string group_part(const SheetDocument &document, std::size_t g)
{
    const SheetLink &link = document.link;
    const std::string group = group_letter(link, g);
    const std::string title = latex_text(sheet_title(link));
    const std::string group_words = group_heading(group);
    const std::string suffix = group.empty() ? "" : "-" + group;
    const auto &exercises = document.groups[g];
    const ExerciseKind &kind = *link.kind;
    std::string out =
        "% ---- " + (group.empty() ? std::string("Aufgaben") : group_words) +
        " ----\n" +
        part_start("Aufgaben" + suffix, student_footer(link, group)) +
        "\\setcounter{aufgabe}{0}\n\\Kopf{" + title + "}{" + group_words +
        "}{" + head_lines({link.line}) + "}\n\\Namenszeile\n" +
        paragraphs({kind.names}) + "\\Auftrag\\par\n";
    for (const SheetExercise &e : exercises) {
        out += "\\begin{aufgabe}\n" + given_text(exercise_document(link, e));
        if (link.room != Room::none)
            out += "\\Platz\n";
        out += "\\end{aufgabe}\n";
    }
    out += "\\label{Aufgaben" + suffix + "}\n";
    if (!link.solutions)
        return out;
    out += "\n% ---- Lösungen" +
           (group.empty() ? std::string() : " der Gruppe " + group) +
           " ----\n" +
           part_start("Loesungen" + suffix, solutions_footer(link, group)) +
           "\\setcounter{aufgabe}{0}\n\\Kopf{" +
           latex_text(solutions_title(link)) + "}{" + group_words + "}{" +
           head_lines(solutions_lines(link, exercises)) + "}\n";
    for (const SheetExercise &e : exercises)
        out += "\\begin{loesung}\n" +
               solution_text(exercise_document(link, e).solution) +
               "\\end{loesung}\n";
    return out + "\\label{Loesungen" + suffix + "}\n";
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
        "texlive-latex-recommended,\n% texlive-lang-german und lmodern).\n" +
        preamble;
    out += fixed_words() + "\\newcommand{\\Auftrag}{" +
           latex_text(task_text(link)) + "}\n" + room_macro(link) +
           "\n\\begin{document}\n";
    for (std::size_t g = 0; g < document.groups.size(); g++)
        out += group_part(document, g);
    return out + "\\end{document}\n";
}
