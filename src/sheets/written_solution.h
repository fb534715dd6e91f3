// The worked solution of an exercise written out line by line as a student
// writes it: every number of every line that is not one of the exercise's
// shown numbers, so that whoever shows the solution only writes it down.
// Pure: no I/O.
//
// The lines follow the three steps of PositionSolution:
// 1. w = k*u? k from w_i = k*u_i in each component that decides it;
// 2. for kollinear directions the point test b = a + r*u in each
//    component; for the others a + r*u = b + t*w as a linear system
//    u_i*r - w_i*t = b_i - a_i, solved by elimination from the pair of
//    equations that PositionSolution names and checked in the third;
// 3. for intersecting lines S = a + r*u.
// Equations are numbered by their component: I, II, III are 0, 1, 2.
#pragma once

#include "sheets/line_positions.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// One of the two parameters of the linear system.
enum class Parameter { r, t };

// An equation of the linear system: r_factor*r + t_factor*t = right.
struct SystemEquation {
    std::int64_t r_factor; // coefficient of r
    std::int64_t t_factor; // coefficient of t
    std::int64_t right;    // the right side
    bool operator==(const SystemEquation &) const = default;
};

// Step 1 in one component: w_i = k*u_i, so k = w_i / u_i.
struct FactorRow {
    int component; // 0, 1, 2
    Fraction k;    // w_i / u_i
};

// Step 2 for kollinear directions in one component: b_i = a_i + u_i*r,
// so u_i*r = b_i - a_i and r = (b_i - a_i) / u_i.
struct PointRow {
    int component;           // 0, 1, 2
    std::int64_t difference; // b_i - a_i
    std::int64_t r;          // difference / u_i
};

// Two equations whose coefficients are proportional, so that they do not
// determine r and t: first_times * (first's left side) equals
// second_times * (second's left side).
struct PassedPair {
    std::array<int, 2> equations; // the two equations
    std::int64_t first_times;     // positive
    std::int64_t second_times;    // nonzero; coprime to first_times
};

// One parameter eliminated: each equation of the pair times a positive
// factor, then their sum or difference, which leaves the other parameter.
struct Elimination {
    Parameter eliminated;                 // the parameter that drops out
    std::array<int, 2> equations;         // in the order they are named
    std::array<std::int64_t, 2> factors;  // positive
    bool subtract;                        // the second one is subtracted
    std::array<SystemEquation, 2> scaled; // each equation times its factor
    SystemEquation combined;              // the eliminated factor is 0
    std::int64_t value;                   // of the other parameter
};

// The value found by the elimination put into one equation of the pair,
// which then gives the eliminated parameter.
struct Substitution {
    int equation;         // the one with the smaller factor of the sought
    std::int64_t product; // the known parameter's factor times its value
    std::int64_t rest;    // the right side minus product
    std::int64_t value;   // of the eliminated parameter: rest / its factor
};

// Step 2 for directions that are not kollinear: the linear system, solved.
// The check in the third equation is PositionSolution's check,
// check_left and check_right.
struct LinearSystem {
    std::array<SystemEquation, 3> equations; // I, II, III
    std::optional<PassedPair> passed;        // I and II, where they fail
    Elimination elimination;                 // in the determining pair
    Substitution substitution;               // for the other parameter
};

// The written solution of one exercise.
struct WrittenSolution {
    std::vector<FactorRow> factor_rows; // step 1
    std::vector<PointRow> point_rows;   // step 2, kollinear directions
    std::optional<LinearSystem> system; // step 2, other directions
    Vector products;                    // step 3, intersecting: r*u_i
};

// The lines a student writes for `exercise`, whose solution is `solution`
// (as solve_position or identical_solution gives it). Kollinear directions
// only subtract 32-bit values; for the others every value lies within
// position_value_limit, as solve_position demands, so that every number
// of every line stays far inside 64 bits.
WrittenSolution write_solution(const Exercise &exercise,
                               const PositionSolution &solution);
