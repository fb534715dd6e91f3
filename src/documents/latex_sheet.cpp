// The LaTeX sheet: a preamble with one environment per exercise and per
// solution and a macro for the two lines, then per group its exercises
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
% T1 prints every sign of a title as typed; Latin Modern draws it, where
% it is installed, else TeX's own fonts do.
\usepackage[T1]{fontenc}
\usepackage[utf8]{inputenc}
\IfFileExists{lmodern.sty}{\usepackage{lmodern}}{}
\usepackage[ngerman]{babel}
\usepackage{amsmath}
\usepackage{color}

% A4 with margins of 2 cm, as the page prints it.
\setlength{\paperwidth}{210mm}
\setlength{\paperheight}{297mm}
\setlength{\pdfpagewidth}{\paperwidth}
\setlength{\pdfpageheight}{\paperheight}
\setlength{\textwidth}{170mm}
\setlength{\oddsidemargin}{-5.4mm}
\setlength{\evensidemargin}{-5.4mm}
\setlength{\topmargin}{-5.4mm}
\setlength{\headheight}{0pt}
\setlength{\headsep}{0pt}
\setlength{\textheight}{245mm}
\setlength{\footskip}{12mm}
\setlength{\parindent}{0pt}
\setlength{\parskip}{0.5ex}
\definecolor{raster}{gray}{0.75}

% The footer: the sheet's settings, the page, and the sheet's link.
\newcommand{\Fusszeile}{}
\newcommand{\Linkzeile}{}
\makeatletter
\def\@oddfoot{\parbox[t]{\textwidth}{\raggedright\footnotesize\Fusszeile
  \hfill\Seitenzahl\Linkzeile}}
\let\@evenfoot\@oddfoot
\let\@oddhead\@empty
\let\@evenhead\@empty
\makeatother

% The head of a group's first page: title, group, the teacher's line.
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

// Where the solutions' footer names the exercises' numbers in the range.
std::string numbers_text(const SheetDocument &document,
                         const std::vector<SheetExercise> &group)
{
    std::string listed;
    for (std::size_t i = 0; i < group.size(); i++) {
        if (group[i].number == 0)
            continue;
        listed += (listed.empty() ? "" : ", ") +
                  number_label(document.link, i + 1, group[i].number);
    }
    if (listed.empty())
        return "";
    const NumbersWords words = numbers_words(document.link, document.total);
    return words.before + listed + words.after;
}

std::string link_text(const SheetLink &link)
{
    // The link breaks after each setting, and inside a long one (a title)
    // before each encoded byte.
    std::string out;
    for (const char c : "geraden-aufgaben.html" + sheet_fragment(link)) {
        if (c == '%')
            out += "\\allowbreak{}";
        out += latex_text(std::string(1, c));
        if (c == '&')
            out += "\\allowbreak{}";
    }
    return out;
}

// The footer's second line from here on: the sheet's link where `shown`,
// else none.
std::string link_line(const SheetLink &link, bool shown)
{
    return "\\renewcommand{\\Linkzeile}{" +
           (shown ? "\\\\\\scriptsize Link: \\texttt{" + link_text(link) + "}"
                  : std::string()) +
           "}\n";
}

// The words of a sheet's fixed parts as the preamble's macros use them:
// an exercise's heading, the page's number and the fields for the
// student's name.
std::string fixed_words()
{
    std::string fields;
    for (const std::string &field : name_fields())
        fields += (fields.empty() ? "" : "\\quad ") + latex_text(field) +
                  " \\hrulefill";
    return "\\newcommand{\\Aufgabentitel}{" + exercise_heading("\\theaufgabe") +
           "}\n\\newcommand{\\Seitenzahl}{" +
           page_number_text("\\thepage", "") +
           "}\n\\newcommand{\\Namenszeile}{%\n  " + fields +
           "\\par\n  \\medskip}\n";
}

std::string group_part(const SheetDocument &document, std::size_t g)
{
    const SheetLink &link = document.link;
    const std::string group = group_letter(link, g);
    const std::string title = latex_text(sheet_title(link));
    const std::string group_words = group_heading(group);
    const auto &exercises = document.groups[g];
    const ExerciseKind &kind = *link.kind;
    std::string out =
        "% ---- " + (group.empty() ? std::string("Aufgaben") : group_words) +
        " ----\n\\clearpage\n\\renewcommand{\\Fusszeile}{" +
        latex_text(student_footer(link, group)) + "}\n" +
        link_line(link, !link.test) + "\\setcounter{aufgabe}{0}\n\\Kopf{" +
        title + "}{" + group_words + "}{" + latex_text(link.line) +
        "}\n\\Namenszeile\n" + paragraphs({kind.names}) + "\\Auftrag\\par\n";
    for (const SheetExercise &e : exercises) {
        out += "\\begin{aufgabe}\n" + given_text(exercise_document(link, e));
        if (link.room != Room::none)
            out += "\\Platz\n";
        out += "\\end{aufgabe}\n";
    }
    if (!link.solutions)
        return out;
    out += "\n% ---- Lösungen" +
           (group.empty() ? std::string() : " der Gruppe " + group) +
           " ----\n\\clearpage\n\\renewcommand{\\Fusszeile}{" +
           latex_text(solutions_footer(link, group) +
                      numbers_text(document, exercises)) +
           "}\n" + link_line(link, true) + "\\setcounter{aufgabe}{0}\n\\Kopf{" +
           latex_text(solutions_title(link)) + "}{" + group_words + "}{" +
           latex_text(solutions_line(link, exercises)) + "}\n";
    for (const SheetExercise &e : exercises)
        out += "\\begin{loesung}\n" +
               solution_text(exercise_document(link, e).solution) +
               "\\end{loesung}\n";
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
    std::string out = "% " + std::string("Arbeitsblatt ") +
                      std::to_string(link.sheet_number) +
                      ", gemacht von geraden-aufgaben. Übersetzen mit:\n"
                      "%   pdflatex arbeitsblatt-" +
                      std::to_string(link.sheet_number) +
                      ".tex\n% (mit den Debian-Paketen texlive-latex-base und "
                      "texlive-lang-german).\n" +
                      preamble;
    out += fixed_words() + "\\newcommand{\\Auftrag}{" +
           latex_text(task_text(link)) + "}\n" + room_macro(link) +
           "\n\\begin{document}\n";
    for (std::size_t g = 0; g < document.groups.size(); g++)
        out += group_part(document, g);
    return out + "\\end{document}\n";
}
