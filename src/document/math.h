// Formulas as a small tree of numbers, letters, signs, fractions, column
// vectors and systems of equations: what a solution writes, built once
// and set by each renderer (TeX, the page's MathML, plain text) in its
// own way. Pure: no I/O.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The signs between the parts of a formula.
enum class Sign {
    plus,     // +
    minus,    // −, also the sign of a negative number
    equals,   // =
    unequal,  // ≠
    times,    // ·
    cross,    // × of the cross product
    bar,      // | between the coordinates of a point: A(1 | 2 | 3)
    implies,  // ⇒
    colon,    // : after a name, as in g: or I:
    open,     // (
    close,    // )
    adjacent, // the invisible times between a number and a letter, 5r
};

// One node of a formula.
struct Math {
    enum class Kind {
        number,   // a whole number; negative ones written with a minus
        letter,   // an italic name: r, t, k, g
        indexed,  // an italic name with a whole-number index: x₁
        vector,   // a name with an arrow: x⃗, u⃗, and OS⃗
        label,    // an upright name: I, II, III
        sign,     // one of Sign
        row,      // its children side by side
        fraction, // two children, numerator over denominator
        column,   // a column vector, one child (a row) per component
        system,   // equations one under the other: each child a row whose
                  // children are the cells, aligned column by column
    };
    Kind kind;
    std::int64_t value = 0;          // of a number, or an index
    Sign sign = Sign::plus;          // of a sign
    std::string name = {};           // of a letter, vector or label
    std::vector<Math> children = {}; // of a row, fraction, column or system
};

// A whole number.
Math number(std::int64_t value);

// A whole number as a factor or a summand: negative ones in brackets.
Math bracketed(std::int64_t value);

// An italic letter.
Math letter(std::string name);

// An italic letter with a whole-number index: x₁.
Math indexed(std::string name, std::int64_t index);

// A name with an arrow.
Math vector_name(std::string name);

// An upright name.
Math label(std::string name);

// A sign.
Math sign(Sign which);

// Parts side by side.
Math row(std::vector<Math> parts);

// The parts of `first` followed by those of `second`.
std::vector<Math> joined(std::vector<Math> first, std::vector<Math> second);

// The fraction n/d in lowest terms, d positive: a whole number where d is
// 1, else the fraction of the sizes with a minus before it where n < 0.
Math fraction(std::int64_t numerator, std::int64_t denominator);

// A column vector of three components, each a row of parts.
Math column(std::vector<Math> components);

// A column vector of three numbers.
Math column_of(const std::array<std::int64_t, 3> &values);

// Equations one under the other, each row a list of cells.
Math equation_rows(const std::vector<std::vector<Math>> &rows);

// A summand or factor of a sum as a school writes it: c alone, c times a
// letter, or c times a number put in for a letter.
struct Term {
    std::int64_t c;          // the factor; terms with c = 0 drop out
    std::string name = {};   // of the letter, or "" for none
    bool with_value = false; // c times `value`, put in for a letter
    std::int64_t value = 0;  // that value
};

// A sum as a school writes it: 5r, r, −r, never 1r; 5 · 2, 5 · (−2), the
// factor left out where it is 1 or −1; the first term carries its own
// sign, the others theirs as the operator; 0 where no term is left.
std::vector<Math> sum(const std::vector<Term> &terms);

// A value of a letter, "r = 2".
Math value_of(const std::string &name, std::int64_t value);

// A sign as German maths shows it: +, − (U+2212), =, ≠, ·, ×, |, ⇒, :,
// (, ) and the invisible times U+2062.
const char *sign_symbol(Sign which);

// The parts of a row, each as `set` writes it, apart by a space except
// where a part clings to its neighbour ("−4", "5r", "(2", "3)", "I:"),
// and by `after_colon` after a colon.
std::string set_row(const std::vector<Math> &parts,
                    std::string (*set)(const Math &), const char *after_colon);

// A whole number as German text shows it: a real minus sign, and thin
// spaces between groups of three digits where it has more than four.
std::string shown_number(std::int64_t value);

// A range of whole numbers as German text shows it: "−6 bis 6".
std::string shown_range(std::int64_t lower, std::int64_t upper);
