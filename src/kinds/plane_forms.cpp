// The coordinate and parameter forms of a plane and its points as
// formulas.
#include "kinds/plane_forms.h"

#include <cstdlib>
#include <utility>

namespace {

// The factor of a summand before what it multiplies, as a school writes
// it: "2", "−" for the first −1, "− 2" for a later −2, nothing for 1.
void put_factor(std::vector<Math> &out, std::int64_t c, bool first)
{
    // A zero is written out, as "0" first or "+ 0" later, since this function skips no summand.
    const std::int64_t size = std::llabs(c);
    if (first && c < 0) {
        // A leading number carries its own sign, so no separate minus is put before it. For −1 the
        // bare minus stands for the whole factor.
        out.push_back(size == 1 ? sign(Sign::minus) : number(c));
        if (size != 1)
            out.push_back(sign(Sign::adjacent));
        return;
    }
    if (!first)
        out.push_back(sign(c < 0 ? Sign::minus : Sign::plus));
    // The operator is already out, so a later −1 adds nothing more and what it multiplies follows
    // the minus directly.
    if (size != 1) {
        out.push_back(number(size));
        out.push_back(sign(Sign::adjacent));
    }
}

} // namespace

// Zero components are left out, so (0, −2, 1) becomes −2x₂ + x₃. A normal vector of zeros gives an
// empty list.
std::vector<Math> coordinate_sum(const Vector &normal)
{
    std::vector<Math> out;
    for (std::size_t i = 0; i < 3; i++) {
        const std::int64_t c = normal[i];
        if (c == 0)
            continue;
        std::vector<Math> term;
        // The first term is the first one written, not the one at index 0, because leading zeros
        // may have been skipped.
        const bool first = out.empty();
        if (!first)
            out.push_back(sign(c < 0 ? Sign::minus : Sign::plus));
        // Only the first term keeps its sign in the number. Later ones use the absolute value, as
        // their sign is already the operator before them, and signing both would show it twice.
        if (std::llabs(c) != 1)
            term = {number(first ? c : std::llabs(c)), sign(Sign::adjacent)};
        else if (first && c < 0)
            term = {sign(Sign::minus)};
        term.push_back(indexed("x", static_cast<std::int64_t>(i) + 1));
        // Factor and variable go into one row, so each term is a single entry of the list, with
        // the operators as entries between them.
        out.push_back(row(std::move(term)));
    }
    return out;
}

Math general_coordinate_form(Math name)
{
    std::vector<Math> form{std::move(name), sign(Sign::colon)};
    for (std::int64_t i = 1; i <= 3; i++) {
        if (i > 1)
            form.push_back(sign(Sign::plus));
        form.push_back(
            row({indexed("n", i), sign(Sign::adjacent), indexed("x", i)}));
    }
    form.push_back(sign(Sign::equals));
    form.push_back(letter("d"));
    return row(std::move(form));
}

std::vector<Math> equated(std::vector<Math> left, std::vector<Math> right)
{
    left.push_back(sign(Sign::equals));
    return joined(std::move(left), std::move(right));
}

// The normal vector needs a nonzero component, or nothing would stand between the colon and the
// equals sign. For (2, 0, −1) and 4 the right side follows 2x₁ − x₃.
Math coordinate_form(Math name, const Vector &normal, std::int64_t right)
{
    std::vector<Math> out{std::move(name), sign(Sign::colon)};
    for (Math &part : coordinate_sum(normal))
        out.push_back(std::move(part));
    out.push_back(sign(Sign::equals));
    out.push_back(number(right));
    return row(std::move(out));
}

Math parameter_form(Math name, const Vector &point, const char *s,
                    const Vector &first, const char *t, const Vector &second)
{
    return row({std::move(name), sign(Sign::colon), vector_name("x"),
                sign(Sign::equals), column_of(point), sign(Sign::plus),
                letter(s), sign(Sign::times), column_of(first),
                sign(Sign::plus), letter(t), sign(Sign::times),
                column_of(second)});
}

// Each component is written with its bracket even when it is 0, unlike in the coordinate form, so
// all three rows stay visible. For (2, 0, −1) the factors are 2, + 0 and −.
std::vector<Math> inserted_rows(const Vector &normal,
                                const std::array<std::vector<Term>, 3> &rows)
{
    std::vector<Math> out;
    for (std::size_t i = 0; i < 3; i++) {
        put_factor(out, normal[i], i == 0);
        out.push_back(sign(Sign::open));
        for (Math &part : sum(rows[i]))
            out.push_back(std::move(part));
        out.push_back(sign(Sign::close));
    }
    return out;
}

// Shows each parameter with the factor 0, whatever it was before, so the caller must know that the
// parameters cancel. The parameters r and s with −4 give 0 · r + 0 · s − 4, and a constant of 0 is
// omitted.
std::vector<Math> cancelled_terms(const std::vector<std::string> &parameters,
                                  std::int64_t constant)
{
    std::vector<Math> out;
    for (const std::string &parameter : parameters) {
        if (!out.empty())
            out.push_back(sign(Sign::plus));
        out.push_back(number(0));
        out.push_back(sign(Sign::times));
        out.push_back(letter(parameter));
    }
    if (constant != 0) {
        // The operator is written even with no parameters before it, so an empty list and 5 would
        // begin with a plus.
        out.push_back(sign(constant < 0 ? Sign::minus : Sign::plus));
        out.push_back(number(std::llabs(constant)));
    }
    return out;
}

// The right side is not tested: 0 gives the true 0 = 0, and any other number a contradiction such
// as 0 = 5.
Math zero_equals(std::int64_t right)
{
    return row({number(0), sign(Sign::equals), number(right)});
}

Math inline_vector(const Vector &v)
{
    return row({sign(Sign::open), number(v[0]), sign(Sign::bar), number(v[1]),
                sign(Sign::bar), number(v[2]), sign(Sign::close)});
}

// Reuses the inline vector for the coordinates, so A with (1, 2, 3) reads A(1|2|3).
Math point_formula(const char *name, const Vector &point)
{
    return row({letter(name), sign(Sign::adjacent), inline_vector(point)});
}
