// What every kind with planes asks of a nice exercise beyond its own
// rules: the range that holds its shown and hidden values, whether shown
// numbers may repeat, the largest number a student may write on the way,
// and a normal vector shortened. Pure: no I/O.
#pragma once

#include "search/exercise_model.h"
#include "search/value_range.h"
#include "sheets/line_positions.h"

#include <cstdint>

// What makes an exercise with planes nice: its range, which holds every
// shown number and every hidden value, and whether shown numbers may
// repeat.
struct PlaneRules {
    ValueRange range;                     // of shown and hidden values
    Numbers numbers = Numbers::different; // repeated: only nonzero
};

// The largest magnitude a written number may have in `range`: its
// largest magnitude plus that squared.
std::int64_t written_limit(ValueRange range);

// The greatest common divisor of the magnitudes of x and y; 0 for two 0.
std::int64_t common_factor(std::int64_t x, std::int64_t y);

// Whether the components of `v` share no factor but 1.
bool shortened(const Vector &v);

// Whether `value` is a nonzero value of `range`.
bool nonzero_in(std::int64_t value, ValueRange range);

// Whether the three components of `v` differ.
bool all_different(const Vector &v);

// Whether the three components of `v` differ where `rules` let no shown
// numbers repeat.
bool different_enough(const Vector &v, PlaneRules rules);

// Whether `value` repeats one of the first `count` components of `v`
// where `numbers` let no shown numbers repeat.
bool repeats(std::int64_t value, const Vector &v, std::size_t count,
             Numbers numbers);
