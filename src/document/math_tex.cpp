// Formulas set in TeX.
#include "document/math_tex.h"

#include <algorithm>

namespace {

const char *sign_tex(Sign sign)
{
    switch (sign) {
    case Sign::plus:
        return "+";
    case Sign::minus:
        return "-";
    case Sign::equals:
        return "=";
    case Sign::unequal:
        return "\\neq";
    case Sign::times:
        return "\\cdot";
    case Sign::cross:
        return "\\times";
    case Sign::bar:
        return "\\mid";
    case Sign::implies:
        return "\\Rightarrow";
    case Sign::colon:
        return "\\colon";
    case Sign::open:
        return "(";
    case Sign::close:
        return ")";
    case Sign::adjacent:
        return "";
    }
    return "";
}

std::string column_tex(const std::vector<Math> &components)
{
    std::string out = "\\begin{pmatrix}";
    // The row break stands between components only, so the last one is not followed by an empty
    // row.
    for (std::size_t i = 0; i < components.size(); i++)
        out += (i > 0 ? " \\\\ " : "") + math_tex(components[i]);
    return out + "\\end{pmatrix}";
}

// The first column to the right, as the names of equations, the others to
// the left.
std::string system_tex(const std::vector<Math> &rows)
{
    // Starts at 1 so that columns - 1 cannot wrap below zero for a system without rows or cells.
    std::size_t columns = 1;
    for (const Math &cells : rows)
        columns = std::max(columns, cells.children.size());
    // A widest row of three cells gives the column specification {rll}; shorter rows leave their
    // last columns blank.
    std::string out = "\\begin{array}{r" + std::string(columns - 1, 'l') + "}";
    for (std::size_t i = 0; i < rows.size(); i++) {
        const auto &cells = rows[i].children;
        for (std::size_t j = 0; j < cells.size(); j++)
            out += (j > 0 ? " & " : "") + math_tex(cells[j]);
        if (i + 1 < rows.size())
            out += " \\\\ ";
    }
    return out + "\\end{array}";
}

// Whether `math` begins with a minus: "−x₁", "−6x₁".
bool starts_with_minus(const Math &math)
{
    switch (math.kind) {
    case Math::Kind::number:
        return math.value < 0;
    case Math::Kind::sign:
        return math.sign == Sign::minus;
    case Math::Kind::row:
        return !math.children.empty() && starts_with_minus(math.children[0]);
    default:
        return false;
    }
}

// Whether a formula among `parts` right after a colon begins with a minus.
bool minus_after_colon(const std::vector<Math> &parts)
{
    for (std::size_t i = 1; i < parts.size(); i++)
        if (parts[i - 1].kind == Math::Kind::sign &&
            parts[i - 1].sign == Sign::colon && starts_with_minus(parts[i]))
            return true;
    return false;
}

} // namespace

std::string math_tex(const Math &math)
{
    switch (math.kind) {
    case Math::Kind::number:
        return std::to_string(math.value);
    case Math::Kind::letter:
        return math.name;
    case Math::Kind::indexed:
        return math.name + "_{" + std::to_string(math.value) + "}";
    case Math::Kind::vector:
        return (math.name.size() == 1 ? "\\vec{" : "\\overrightarrow{") +
               math.name + "}";
    case Math::Kind::label:
        return "\\mathrm{" + math.name + "}";
    case Math::Kind::sign:
        return sign_tex(math.sign);
    case Math::Kind::row:
        // A colon with more after it, as in g: x⃗ = ..., keeps a word's
        // space. amsmath's colon ends in an ordinary atom, after which TeX
        // would set a minus as the sign between two terms, "E: − x₁"; after
        // an empty opening atom it is the sign of the term.
        return set_row(math.children, math_tex,
                       minus_after_colon(math.children) ? "\\ \\mathopen{}"
                                                        : "\\ ");
    case Math::Kind::fraction:
        return "\\frac{" + math_tex(math.children.at(0)) + "}{" +
               math_tex(math.children.at(1)) + "}";
    case Math::Kind::column:
        return column_tex(math.children);
    case Math::Kind::system:
        return system_tex(math.children);
    }
    return "";
}
