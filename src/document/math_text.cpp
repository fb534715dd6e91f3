// Formulas and paragraphs written as plain text.
#include "document/math_text.h"

namespace {

// A whole number in subscript digits: ₁₂.
std::string subscript(std::int64_t value)
{
    // The position in this table is the digit's value, so the order must stay 0 to 9.
    static const char *const digits[] = {"\u2080", "\u2081", "\u2082", "\u2083",
                                         "\u2084", "\u2085", "\u2086", "\u2087",
                                         "\u2088", "\u2089"};
    std::string out = value < 0 ? "\u208b" : "";
    // Works on the decimal text rather than on a negated value, so even the smallest 64-bit number
    // cannot overflow. The minus is skipped because the raised line above already carries it: -12
    // gives ₋₁₂.
    for (const char digit : std::to_string(value))
        if (digit != '-')
            out += digits[digit - '0'];
    return out;
}

// Calls back into math_text for each component, so a component may itself be a row or a fraction.
// Components 1, 2, 3 give "(1 | 2 | 3)", and an empty list gives "()".
std::string column_text(const std::vector<Math> &components)
{
    std::string out = "(";
    for (std::size_t i = 0; i < components.size(); i++)
        out += (i > 0 ? " | " : "") + math_text(components[i]);
    return out + ")";
}

// Each row on a line of its own, its cells apart by a space.
std::string system_text(const std::vector<Math> &rows)
{
    std::string out;
    for (std::size_t i = 0; i < rows.size(); i++) {
        std::string line;
        for (const Math &cell : rows[i].children) {
            const std::string text = math_text(cell);
            // An empty cell adds no text and no space, so gaps in a system leave no doubled
            // spaces; the columns are therefore not aligned here.
            if (!text.empty())
                line += (line.empty() ? "" : " ") + text;
        }
        // The break goes between rows and not after the last one; pieces_text adds the closing
        // one.
        out += (i > 0 ? "\n" : "") + line;
    }
    return out;
}

// The pieces of a paragraph: running text on `line`, formulas of their
// own as lines of `out`.
void pieces_text(const std::vector<Piece> &pieces, std::string &line,
                 std::string &out)
{
    // Moves the running text into `out` without its trailing spaces. A line of nothing but spaces
    // vanishes instead of leaving a blank line.
    const auto end_line = [&] {
        while (!line.empty() && line.back() == ' ')
            line.pop_back();
        if (!line.empty())
            out += line + "\n";
        line.clear();
    };
    for (const Piece &piece : pieces) {
        switch (piece.kind) {
        case Piece::Kind::words:
            line += piece.words;
            break;
        case Piece::Kind::formula:
            line += math_text(piece.math);
            break;
        case Piece::Kind::display:
        case Piece::Kind::wide:
            // The words before the formula must reach `out` first, or they would end up below it.
            end_line();
            out += math_text(piece.math) + "\n";
            break;
        case Piece::Kind::together:
            // The parts share `line` and `out` with the caller, so they carry on the current line
            // and the text after them does too.
            pieces_text(piece.parts, line, out);
            break;
        }
    }
}

} // namespace

std::string math_text(const Math &math)
{
    switch (math.kind) {
    case Math::Kind::number:
        return shown_number(math.value);
    case Math::Kind::letter:
    case Math::Kind::vector:
    case Math::Kind::label:
        return math.name;
    case Math::Kind::indexed:
        return math.name + subscript(math.value);
    case Math::Kind::sign:
        return math.sign == Sign::adjacent ? "" : sign_symbol(math.sign);
    case Math::Kind::row:
        return set_row(math.children, math_text, " ");
    case Math::Kind::fraction:
        // at() throws std::out_of_range when a fraction has fewer than two children.
        return math_text(math.children.at(0)) + "/" +
               math_text(math.children.at(1));
    case Math::Kind::column:
        return column_text(math.children);
    case Math::Kind::system:
        return system_text(math.children);
    }
    return "";
}

std::string paragraphs_text(const std::vector<Paragraph> &paragraphs)
{
    std::string out;
    for (const Paragraph &paragraph : paragraphs) {
        std::string line;
        pieces_text(paragraph.pieces, line, out);
        // pieces_text leaves whatever follows the last display formula in `line`, so it is added
        // here. A paragraph without pieces adds nothing.
        if (!line.empty())
            out += line + "\n";
    }
    return out;
}
