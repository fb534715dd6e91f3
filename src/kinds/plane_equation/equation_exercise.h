// A plane as an exercise on its equation shows it, in parameter form
// E: x = p + s*v + t*w or by three points A = p, B = p + v, C = p + w,
// and which such planes make nice exercises, with every number a student
// writes on the way to a normal vector and the coordinate form
// n1 x1 + n2 x2 + n3 x3 = d. Pure: no I/O.
//
// This program's rule of a nice exercise of a plane's equation: every
// shown number (p, v, w in parameter form; A, B, C for points) is whole,
// nonzero and inside the range, and within one vector or point no two
// are equal unless the rules let numbers repeat; v and w are not
// parallel. Every hidden value is whole and inside the range: for points
// the spanning vectors v = B − A and w = C − A (0 only where the range
// holds it); the normal vector n, the cross product v × w divided by the
// common factor of its components (each component 0 or inside the
// range); and d = n·p. Every number a student writes (the products
// v_i w_j, n_i p_i and those of the check, the coordinates of the point
// of the check) has a magnitude of at most the range's largest magnitude
// plus its square; the components of v × w, and with them the common
// factor, at most twice that square. The check puts a second point of E
// into the coordinate form: B for points; in parameter form p + v
// (s = 1, t = 0), or else p + w (s = 0, t = 1), the first whose products
// stay within the bound, and an exercise where neither does is not nice.
//
// Every other plane is no exercise. In −6..6 there are 170 380 872
// exercises in parameter form and 51 585 096 by three points (each order
// of v and w, and of A, B and C, counted); in 1..12, and in every range of
// one sign, there are none: n·v = 0 with all of v of one sign needs
// components of n of both signs, and the range holds only one.
#pragma once

#include "search/exercise_model.h"
#include "search/value_range.h"
#include "sheets/line_positions.h"

#include <array>
#include <cstdint>
#include <optional>
#include <utility>

// How an exercise shows its plane.
enum class PlaneGiven {
    parameters, // E: x = p + s*v + t*w
    points,     // A = p, B = p + v, C = p + w
};

// A plane as its parameter form spans it.
struct SpannedPlane {
    Vector p; // Stützvektor, the point A
    Vector v; // first Spannvektor, B − A
    Vector w; // second Spannvektor, C − A
    bool operator==(const SpannedPlane &) const = default;
};

// The nine numbers an exercise shows, in the order printed: p, v, w, or
// A, B, C.
using EquationShown = std::array<std::int64_t, 9>;

// The solution as a student works it out.
struct EquationSolution {
    Vector cross;          // v × w
    std::int64_t factor;   // the common factor of its components, >= 1
    Vector normal;         // n = (v × w) / factor
    Vector products;       // n_i * p_i
    std::int64_t right;    // d = n·p
    bool check_on_w;       // the check's point is p + w, not p + v
    Vector check;          // that point
    Vector check_products; // n_i times its coordinates
};

// What makes an exercise of a plane's equation nice: its range, which
// holds every shown number and every hidden value, whether shown numbers
// may repeat, and how the plane is shown.
struct EquationRules {
    ValueRange range;                     // of shown and hidden values
    Numbers numbers = Numbers::different; // repeated: only nonzero
    PlaneGiven given = PlaneGiven::parameters;
};

// The points A, B and C of `plane`.
std::array<Vector, 3> points_of(const SpannedPlane &plane);

// The nine shown numbers of `plane` as `given` shows it.
EquationShown shown_values(const SpannedPlane &plane, PlaneGiven given);

// v × w.
Vector cross_product(const Vector &v, const Vector &w);

// The solution of `plane`, whatever its numbers, with the check on p + v
// unless its products leave the bound of `range`; a factor of 1 and the
// normal 0 where v and w are parallel. Its products stay in 64 bits for
// ranges within position_value_limit.
EquationSolution work_out(const SpannedPlane &plane, ValueRange range);

// The solution of `plane` where it is nice under `rules`, whose range lies
// within position_value_limit; else nothing.
std::optional<EquationSolution> solve_plane_equation(const SpannedPlane &plane,
                                                     EquationRules rules);

// The normal vector and d of a plane's coordinate form with its first
// nonzero component positive: the same for every exercise of one plane.
using PlaneKey = std::pair<Vector, std::int64_t>;

// The key of the plane that `solution` finds.
PlaneKey plane_key(const EquationSolution &solution);

// p and the spanning vectors in their order, or A, B and C sorted: the
// same for an exercise and the one with v and w (or its points) swapped,
// different for any other.
using EquationClass = std::array<Vector, 3>;

// The class of `plane` as `given` shows it.
EquationClass class_of(const SpannedPlane &plane, PlaneGiven given);
