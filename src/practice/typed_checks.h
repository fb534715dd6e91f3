// What the checks of every kind do with what a student typed: a field's
// text without spaces at its ends, a number as the page writes it, the
// typed text quoted, why a field holds no number, three numbers typed in
// their fields or whole in the first, and whether typed numbers are a
// multiple of the right ones or a point of a line, exactly and without
// overflow. Pure: no I/O.
#pragma once

#include "practice/typed_answer.h"
#include "search/exercise_model.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The value of the field `name` without spaces at its ends; "" where
// there is none.
std::string field_text(const TypedFields &typed, std::string_view name);

// A number as the page writes it, with the minus sign −: "−5/2".
std::string shown_fraction(Fraction x);

// What a student typed, quoted: a long text by its beginning, so that
// the sentence stays one to read.
std::string quoted_typed(const std::string &text);

// What is said of a field that holds no number, `name` saying what it
// asks for ("die rechte Seite"); "" where it holds one.
std::string unread_number(const std::string &text, const std::string &name);

// How a check names three numbers typed together in what it says.
struct ThreeNumbers {
    std::array<std::string_view, 3> fields; // the fields' names: d1 d2 d3
    std::array<std::string, 3> named;       // each as the sentence asks
                                            // for it: "die Koordinate x₁
                                            // von D"
    const char *whole; // what the three are together: "Punkt"
    const char *parts; // what each is: "Koordinaten"
};

// The three numbers typed in their fields, or whole in the first of them
// as (4 | −9 | 5) where the others are empty; nothing where they cannot
// be read, and `problem` says why.
std::optional<TypedPoint> typed_three(const TypedFields &typed,
                                      const ThreeNumbers &asked,
                                      std::string &problem);

// Whether the product of the numbers of `left` equals that of `right`,
// exactly, whatever their sizes (each of magnitude below 2^63).
bool same_products(std::vector<std::int64_t> left,
                   std::vector<std::int64_t> right);

// Whether `typed` is a nonzero multiple of `truth`, which is not 0.
bool typed_multiple(const TypedPoint &typed, const Vector &truth);

// Whether `typed` lies on the line through `point` along `direction`,
// which is not 0. Where a typed fraction is too large to take from a
// component of `point` in 64 bits, it is taken to lie off the line.
bool typed_on_line(const TypedPoint &typed, const Vector &point,
                   const Vector &direction);
