// A point or vector typed in three fields or whole in the first, and what
// a check says where it cannot be read, in the words a kind gives it.
// Pure: no I/O.
#pragma once

#include "practice/typed_answer.h"
#include "practice/typed_checks.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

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
