// The forms in which exercises show a plane: the coordinate form
// "E: 2x₁ − x₂ + 3x₃ = 7", the parameter form
// "E: x⃗ = (p) + s · (v) + t · (w)" and its points "A(1 | 2 | 3)", and
// what putting rows into a coordinate form writes, for every kind with
// planes. Pure: no I/O.
#pragma once

#include "document/math.h"
#include "search/exercise_model.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// n1x1 + n2x2 + n3x3 as a school writes it: "2x₁ − x₂ + 3x₃", terms with
// a 0 left out.
std::vector<Math> coordinate_sum(const Vector &normal);

// The general coordinate form "E: n₁x₁ + n₂x₂ + n₃x₃ = d" of the plane
// `name`, as the words above a sheet name its numbers.
Math general_coordinate_form(Math name);

// `left` = `right`.
std::vector<Math> equated(std::vector<Math> left, std::vector<Math> right);

// The coordinate form "E: 2x₁ − x₂ + 3x₃ = 7" of the plane `name`.
Math coordinate_form(Math name, const Vector &normal, std::int64_t right);

// The parameter form "E: x⃗ = (p) + s · (v) + t · (w)" of the plane
// `name`, with its parameters `s` and `t`.
Math parameter_form(Math name, const Vector &point, const char *s,
                    const Vector &first, const char *t, const Vector &second);

// n₁(…) + n₂(…) + n₃(…): the rows of a line or plane, each a sum of
// terms, put into the coordinate form of `normal`: "2(1 + r) − (2 + 3r)".
std::vector<Math> inserted_rows(const Vector &normal,
                                const std::array<std::vector<Term>, 3> &rows);

// The terms of `parameters` cancelled, and the number left where it is
// not 0: "0 · r + 2", "0 · s + 0 · t − 3".
std::vector<Math> cancelled_terms(const std::vector<std::string> &parameters,
                                  std::int64_t constant);

// What an equation whose parameters cancel comes to: "0 = 5", "0 = 0".
Math zero_equals(std::int64_t right);
// The components of `v` in one line: "(2 | −1 | 3)".
Math inline_vector(const Vector &v);

// The point `name` in one line: "A(1 | 2 | 3)".
Math point_formula(const char *name, const Vector &point);
