// Two planes as an exercise shows them, E₁: n₁x₁ + n₂x₂ + n₃x₃ = d and
// E₂: x⃗ = p⃗ + s·v⃗ + t·w⃗, their three positions, and which of them make
// nice exercises, with every number a student writes on the way. Pure:
// no I/O.
//
// This program's rule of a nice exercise of two planes: the thirteen
// shown numbers n1 n2 n3 d p1 p2 p3 v1 v2 v3 w1 w2 w3 are whole, nonzero
// and inside the range; within the equation (n1 n2 n3 d), within p,
// within v and within w no two are equal unless the rules let numbers
// repeat; the normal vector is shortened (n1, n2, n3 share no factor);
// v and w are not parallel; every number a student writes on the way to
// the equation in s and t (the products n_i*p_i, n_i*v_i, n_i*w_i, and
// n·p, n·v, n·w and d − n·p) has a magnitude of at most the range's
// largest magnitude plus its square. Putting E₂'s rows into E₁ gives
// (n·v) s + (n·w) t = d − n·p, whose case is the position:
// - identical: n·v = n·w = 0 and d − n·p = 0 (0 = 0);
// - parallel: n·v = n·w = 0 and c = d − n·p is not 0 (0 = c), c inside
//   the range;
// - intersecting: n·v and n·w not 0, and the equation solved for t as
//   t = α + β s where n·w divides n·v and d − n·p, else for s as
//   s = α + β t where n·v divides n·w and d − n·p; where neither divides
//   there is no exercise. α and β are whole, nonzero and inside the range;
//   put back into E₂, t = α + β s gives g: x⃗ = q⃗ + s·m⃗ with q = p + α w
//   and m = v + β w (s = α + β t: q = p + α v, m = w + β v), whose
//   components lie inside the range (0 where the range holds it); the
//   products α w_i and β w_i stay within the range's square. The
//   solution writes m as it comes out, as a school does; where its
//   components share a factor, or the first that is not 0 is negative,
//   it adds m divided by that factor, the form a quiz asks for.
// Every other pair of planes is no exercise. In −6..6 there are
// 61 279 008 exercises of identical planes, 724 777 728 of parallel ones
// and 10 711 103 232 of planes that intersect (8 266 374 528 solved for t,
// 2 444 728 704 for s), each order of their rows and of v and w counted,
// all counted exactly: for each n and each Spannvektor y of the parameter
// solved for, the choices of the other one (with β) times those of p and
// d (with α), since given n and y they do not depend on each other; those
// solved for s are those solved for t with v and w swapped, less those
// with |β| = 1, which t is solved for. A range of one sign has none, with
// repeated numbers too: m ⊥ n needs components of both signs or 0, and
// n·v = 0 does too; so 1..12 has none of any position.
#pragma once

#include "kinds/plane_rules.h"
#include "search/exercise_model.h"

#include <array>
#include <cstdint>
#include <optional>
#include <utility>

// The position of E₁ to E₂.
enum class TwoPlanesPosition { identical, parallel, intersecting };

// The number of positions of two planes.
constexpr std::size_t two_planes_positions = 3;

// Two planes as an exercise shows them.
struct TwoPlanes {
    Vector n;       // Normalenvektor of E₁
    std::int64_t d; // right side of E₁'s coordinate form
    Vector p;       // Stützvektor of E₂
    Vector v;       // Spannvektor of E₂ with the parameter s
    Vector w;       // Spannvektor of E₂ with the parameter t
    bool operator==(const TwoPlanes &) const = default;
};

// The thirteen numbers an exercise shows, in the order printed: n, d, p,
// v, w.
using TwoPlanesShown = std::array<std::int64_t, 13>;

// The parameter that the equation in s and t is solved for.
enum class Solved { t, s };

// The solution as a student works it out.
struct TwoPlanesSolution {
    TwoPlanesPosition position; // the answer
    Vector products_p;          // n_i * p_i
    Vector products_v;          // n_i * v_i
    Vector products_w;          // n_i * w_i
    std::int64_t constant;      // n·p
    std::int64_t factor_s;      // n·v, the factor of s
    std::int64_t factor_t;      // n·w, the factor of t
    std::int64_t right;         // d − n·p, what the terms in s and t equal
    // Intersecting: the parameter solved for, as solved = α + β · other;
    // else t and 0.
    Solved solved;
    std::int64_t alpha;
    std::int64_t beta;
    Vector moved;     // α times the solved parameter's Spannvektor
    Vector turned;    // β times it
    Vector point;     // q, the Stützvektor of g
    Vector direction; // m, the Richtungsvektor of g
};

// The thirteen shown numbers of `exercise`.
TwoPlanesShown shown_values(const TwoPlanes &exercise);

// The solution of `exercise`, whatever its numbers, with α and β the
// quotients rounded towards 0 where they are no whole numbers; its
// products stay in 64 bits for ranges within position_value_limit.
TwoPlanesSolution work_out(const TwoPlanes &exercise);

// The solution of `exercise` where it is nice under `rules`, whose range
// lies within position_value_limit; else nothing.
std::optional<TwoPlanesSolution> solve_two_planes(const TwoPlanes &exercise,
                                                  PlaneRules rules);

// Whether x and y are parallel, or one of them is 0: their cross product
// is 0. Its products stay in 64 bits for components within
// position_value_limit.
bool parallel_vectors(const Vector &x, const Vector &y);

// The parameter that is not solved for: s where t is, t where s is.
const char *free_parameter(Solved solved);

// The parameter solved for, "t" or "s".
const char *solved_parameter(Solved solved);

// The rows (n_i, p_i, v_i, w_i) of an exercise, sorted, and its d, with
// v and w in the order that sorts first: the same for an exercise, its
// rows in another order and its Spannvektoren swapped, different for any
// other.
using TwoPlanesClass =
    std::pair<std::array<std::array<std::int64_t, 4>, 3>, std::int64_t>;

// The class of `exercise`: it and its reorderings.
TwoPlanesClass class_of(const TwoPlanes &exercise);
