// A line and a plane as an exercise shows them, g: x = a + r*u and
// E: n1 x1 + n2 x2 + n3 x3 = d, the three positions of g to E, and which
// of them make nice exercises, with every number a student writes on the
// way. Pure: no I/O.
//
// This program's rule of a nice exercise of a line and a plane: the ten
// shown numbers a1 a2 a3 u1 u2 u3 n1 n2 n3 d are whole, nonzero and inside
// the range; within a, within u and within the equation (n1 n2 n3 d) no
// two are equal unless the rules let numbers repeat; the normal vector is
// shortened (n1, n2, n3 share no factor); every number a student writes
// (the products n_i*a_i and n_i*u_i, n·a, n·u and d − n·a) has a
// magnitude of at most the range's largest magnitude plus its square.
// Putting g's rows into E gives (n·u) r = d − n·a, whose case is the
// position:
// - g lies in E: n·u = 0 and d − n·a = 0 (0 = 0);
// - g is parallel to E and not in it: n·u = 0, d − n·a not 0 (0 = c);
// - g crosses E: n·u not 0, and r = (d − n·a) / (n·u) is whole, nonzero
//   and inside the range, and so is each coordinate of D = a + r*u (0
//   where the range holds it).
// Every other line and plane is no exercise. In −6..6 there are 3 453 744
// exercises where g lies in E, 194 685 864 where it is parallel and
// 269 828 328 where it crosses E (each order of their rows counted); in
// 1..12 there are none, since n·u > 0 there and d = n·a + r (n·u) would be
// at least 10 + 10; with repeated numbers 1..12 has 1 353, all crossing.
#pragma once

#include "kinds/whole_spans.h"
#include "search/exercise_model.h"
#include "search/value_range.h"
#include "sheets/line_positions.h"

#include <array>
#include <cstdint>
#include <optional>
#include <utility>

// The position of g to E.
enum class PlanePosition { lies_in, parallel, crossing };

// The number of positions of g to E.
constexpr std::size_t plane_positions = 3;

// A line and a plane as an exercise shows them.
struct LinePlane {
    Vector a;       // Stützvektor of g
    Vector u;       // Richtungsvektor of g
    Vector n;       // Normalenvektor of E
    std::int64_t d; // right side of E's coordinate form
    bool operator==(const LinePlane &) const = default;
};

// The ten numbers an exercise shows, in the order printed: a, u, n, d.
using PlaneShown = std::array<std::int64_t, 10>;

// The solution as a student works it out.
struct PlaneSolution {
    PlanePosition position;   // the answer
    Vector products_a;        // n_i * a_i
    Vector products_u;        // n_i * u_i
    std::int64_t coefficient; // n·u, the factor of r
    std::int64_t constant;    // n·a
    std::int64_t right;       // d − n·a, what (n·u) r equals
    std::int64_t r;           // crossing: right / coefficient; else 0
    Vector steps;             // crossing: r * u_i; else 0
    Vector point;             // crossing: D = a + r*u; else 0
};

// What makes an exercise of a line and a plane nice: its range, which
// holds every shown number and every hidden value, and whether shown
// numbers may repeat.
struct PlaneRules {
    ValueRange range;                     // of shown and hidden values
    Numbers numbers = Numbers::different; // repeated: only nonzero
};

// The ten shown numbers of `exercise`.
PlaneShown shown_values(const LinePlane &exercise);

// The solution of `exercise`, whatever its numbers, with r the quotient
// rounded towards 0 where it is no whole number; its products stay in 64
// bits for ranges within position_value_limit.
PlaneSolution work_out(const LinePlane &exercise);

// The solution of `exercise` where it is nice under `rules`, whose range
// lies within position_value_limit; else nothing.
std::optional<PlaneSolution> solve_line_plane(const LinePlane &exercise,
                                              PlaneRules rules);

// The rows (a_i, u_i, n_i) of an exercise, sorted, and its d: the same for
// an exercise and its rows in another order, different for any other.
using PlaneClass =
    std::pair<std::array<std::array<std::int64_t, 3>, 3>, std::int64_t>;

// The class of `exercise`: it and its reorderings.
PlaneClass class_of(const LinePlane &exercise);
