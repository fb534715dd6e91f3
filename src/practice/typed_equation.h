// What students type as a plane's coordinate form, read into exact
// fractions: "2x1 − 3x2 + x3 = 5", also with x₁, with x y z, with · or *
// between a number and its variable, with spaces, every minus sign that
// read_number takes, terms and numbers on either side and in any order;
// and the tests of whether a typed vector or equation is a nonzero
// multiple of a right one, in whole fractions however large the typed
// numbers. Pure: no I/O.
#pragma once

#include "practice/typed_answer.h"
#include "search/exercise_model.h"

#include <array>
#include <optional>
#include <string_view>

// A coordinate form n1 x1 + n2 x2 + n3 x3 = d as typed, every variable
// gathered on the left and every number on the right.
struct TypedPlane {
    TypedPoint normal; // n1, n2, n3, 0 for a variable not typed
    Fraction right;    // d
};

// The coordinate form `text` spells (with or without "E:" in front), or
// nothing where it is no linear equation in x1, x2, x3 or its numbers
// leave 64 bits.
std::optional<TypedPlane> read_coordinate_form(std::string_view text);

// The factor f with typed = f * wanted, component by component, where f
// is not 0 and `wanted` not the zero vector; nothing where there is none.
std::optional<Fraction> factor_between(const TypedPoint &typed,
                                       const Vector &wanted);

// x times k in lowest terms, or nothing where it leaves 64 bits.
std::optional<Fraction> scaled(Fraction x, std::int64_t k);
