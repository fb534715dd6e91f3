// Every limit of a sheet's settings and every default, written once. The
// core checks against them, the command line's help shows them, and the
// page's build reads each `constexpr` line of this file into the page, so
// keep each limit on one line with a plain whole number.
#pragma once

#include <cstdint>

// How sheet numbers draw sheets; links carry it, so later rules keep old links.
constexpr int sheet_rules_version = 5;
// The oldest rules still drawn as they were; a link of older ones is drawn
// by these.
constexpr int oldest_kept_rules = 2;
// Sheet numbers that draw sheets.
constexpr std::int64_t first_sheet_number = 1;
constexpr std::int64_t last_sheet_number = 999999;
// The fewest, the usual and the most exercises a group can have.
constexpr int fewest_per_group = 1;
constexpr int usual_per_group = 6;
constexpr int most_per_group = 30;
// The fewest, the usual and the most groups a sheet can have.
constexpr int fewest_groups = 1;
constexpr int usual_groups = 1;
constexpr int most_groups = 2;
// Whether a sheet has its solutions unless it says otherwise: 1 for yes.
constexpr int usual_solutions = 1;
// The orders of the three rows of an exercise; all six give exercises.
constexpr int row_orders = 6;
// The most identical exercises a range may have for them to be counted and
// numbered on a sheet.
constexpr std::int64_t numbered_exercise_limit = 3000000;
// The largest magnitude of a value that the positions of mixed sheets are
// worked out for: their products then stay far inside 64 bits.
constexpr std::int64_t position_value_limit = 1000000;
// The bounds of a range, those of its 32-bit values, and the usual range.
constexpr std::int64_t lowest_bound = -2147483648;
constexpr std::int64_t highest_bound = 2147483647;
constexpr int usual_lower_bound = -6;
constexpr int usual_upper_bound = 6;
// The height of the room to write under each exercise, in cm: the least,
// the usual and the most.
constexpr int lowest_room_height = 3;
constexpr int usual_room_height = 6;
constexpr int highest_room_height = 15;
