// The check of one step of an exercise as a student works it out: what
// they typed against the exercise's worked solution, with the typical
// mistake named in one German sentence and a hint for the step. Pure: no
// I/O.
//
// The steps follow the solution sheet: 1. are the directions kollinear,
// and with which k; 2. for kollinear directions the point test of B on g
// (r from each component, does B lie on g), otherwise the linear system
// (r and t, and whether they solve all three equations); 3. the position
// and, for intersecting lines, the point S.
#pragma once

#include "practice/typed_answer.h"
#include "practice/verdict.h"
#include "sheets/line_positions.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

// The three steps of an exercise, numbered as the page shows them.
enum class Step { directions = 1, solving = 2, position = 3 };

// What a student typed in one step, by the names of the page's fields;
// empty where nothing is typed or chosen. Each step reads only its own.
struct TypedStep {
    std::string kollinear;              // step 1: "ja" or "nein"
    std::string k;                      // step 1: w = k*u
    std::array<std::string, 3> point_r; // step 2, kollinear: r1 r2 r3
    std::string on_g;                   // step 2, kollinear: "ja", "nein"
    std::string r, t;                   // step 2, otherwise
    std::string system; // step 2, otherwise: "loesbar" or "keine"
    std::string lage;   // step 3: identisch, parallel, schneidend,
                        // windschief
    std::array<std::string, 3> point; // step 3: s1 s2 s3, or the whole
                                      // point in s1
};

// The fields of `lines`, one "name=value" a line, by the page's names:
// kollinear, k, r1, r2, r3, liegt, r, t, lgs, lage, s1, s2, s3; other
// names are ignored.
TypedStep typed_step(std::string_view lines);

// The verdict on `typed` in `step` of `exercise`, whose solution is
// `solution`.
Verdict check_step(const Exercise &exercise, const PositionSolution &solution,
                   Step step, const TypedStep &typed);

// The German hint of `step` for an exercise of this solution.
std::string step_hint(const PositionSolution &solution, Step step);
