// The four relative positions of two lines in space, g: a + r*u and
// h: b + t*w, and which pairs make nice exercises of each, with the worked
// solution that a student writes down. Pure: no I/O.
//
// This program's rule of a nice exercise of each position: the twelve
// shown numbers a1 a2 a3 u1 u2 u3 b1 b2 b3 w1 w2 w3 are whole, nonzero and
// inside the range, and pairwise different unless the rules let them
// repeat; every hidden value a student meets on the way is whole, nonzero
// and inside the range too:
// - identical: w = k*u and b = a + s*u, k not 1 (the exercises of the
//   search);
// - parallel: w = k*u, k not 1, and b not on g, where each
//   r_i = (b_i - a_i) / u_i of the point test is a hidden value and not
//   all three are equal;
// - intersecting: w no multiple of u, and a + r*u = b + t*w holds for the
//   hidden values r and t;
// - skew: w no multiple of u, and a + r*u = b + t*w has no solution,
//   where r and t solved from the first pair of its three equations that
//   determines them (1 and 2, else 1 and 3, else 2 and 3) are hidden
//   values.
// Every other pair is no exercise: its solution would need fractions,
// zeros or hidden values outside the range.
#pragma once

#include "search/exercise_model.h"
#include "sheets/sheet_limits.h"

#include <array>
#include <optional>

// The relative position of g and h.
enum class Position { identical, parallel, intersecting, skew };

// A fraction in lowest terms, its denominator positive.
struct Fraction {
    std::int64_t numerator;   // carries the sign
    std::int64_t denominator; // at least 1
};

// The fraction n/d in lowest terms, its denominator positive; d is not 0.
Fraction lowest_terms(std::int64_t numerator, std::int64_t denominator);

// The solution as a student works it out, in three steps.
struct PositionSolution {
    Position position; // the answer
    // Step 1, the directions: the quotients w_i / u_i, equal to k in all
    // components where the directions are parallel, else differing in the
    // components `unequal`.
    std::array<Fraction, 3> quotients;
    std::int64_t k;             // w = k*u, for parallel directions
    std::array<int, 2> unequal; // two components whose quotients differ
    // Step 2 for parallel directions, the point test of B on g: the r of
    // b_i = a_i + r*u_i in each component.
    Vector point_r;
    // Step 2 for other directions: a + r*u = b + t*w, its equations
    // `pair` give r and t, and equation `check` holds (intersecting) or
    // gives check_left != check_right (skew).
    std::array<int, 2> pair;
    int check;
    std::int64_t r, t;
    std::int64_t check_left;  // a_check + r*u_check
    std::int64_t check_right; // b_check + t*w_check
    // Step 3 for intersecting lines: the point S = a + r*u.
    Vector point;
};

// Whether the twelve shown numbers of an exercise must all differ.
enum class Numbers { different, repeated };

// What makes an exercise nice: its range, which holds every shown number
// and every hidden value, and whether shown numbers may repeat.
struct NiceRules {
    ValueRange range;                     // of shown and hidden values
    Numbers numbers = Numbers::different; // repeated: only nonzero
    // Whether each coordinate of the point of intersection lies near the
    // range: within it widened by half its width on each side.
    bool near_point = false;
    // Whether no direction may have three components of one size, like
    // (1 | 1 | 1) or (2 | -2 | 2): where numbers repeat, lines in one
    // direction would have them far more often than others.
    bool plain_directions = false;
    // Whether a draw aims each row's direction at the point of
    // intersection near the range, instead of drawing it from the whole
    // range and trying again where the point falls far: far fewer draws in
    // wide ranges.
    bool aimed_points = false;
};

// The range widened by half its width (rounded down) on each side, in
// which the point of intersection lies where it must lie near the range.
ValueRange near_range(ValueRange range);

// True when every value of `range` lies within position_value_limit.
bool positions_can_be_worked_out(ValueRange range);

// The position of a nice exercise with its worked solution, or nothing
// when `p` is no nice exercise of any position under `rules`, whose range
// must lie within position_value_limit.
std::optional<PositionSolution> solve_position(const Exercise &p,
                                               NiceRules rules);

// The worked solution of an acceptable exercise of the search, read off
// its hidden k and s: the same as solve_position finds from the shown
// numbers, for ranges of any width.
PositionSolution identical_solution(const Exercise &exercise);
