// What the checks of every kind say of what a student typed, written once:
// a field's value, a number as the page writes it, a typed text quoted,
// why a field holds no number, and a point or vector typed in three
// fields or whole in the first. Pure: no I/O.
#pragma once

#include "practice/typed_answer.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

// The value of the field `name`, without spaces at its ends; "" where
// there is none.
std::string field_of(const TypedFields &typed, std::string_view name);

// A number as the page writes it, with the minus sign −: "−5/2".
std::string shown_fraction(Fraction x);

// What a student typed, quoted: a long text by its beginning, so that the
// sentence stays one to read.
std::string quoted_typed(const std::string &text);

// What is said of a field that holds no number, named `name` in the
// sentence; "" where `text` holds one.
std::string unread(const std::string &text, const std::string &name);

// How a sentence names a point or vector typed in three fields.
struct TypedVectorWords {
    std::string what;                 // "Punkt", "Vektor"
    std::string example;              // one typed whole: "(4|−9|5)"
    std::string parts;                // "Koordinaten", "Komponenten"
    std::array<std::string, 3> names; // each field's number in a sentence
};

// The point or vector typed in the three fields `texts`, or whole in the
// first where the others are empty; nothing where it cannot be read, and
// `problem` says why.
std::optional<TypedPoint> typed_vector(const std::array<std::string, 3> &texts,
                                       const TypedVectorWords &words,
                                       std::string &problem);
