// The search for ranges of at most 24 values, the ranges people practise
// with: there a table of all components of an exercise fits into memory,
// and the search only combines components that can be part of one.
#pragma once

#include "search/exercise_model.h"

// The widest range, in values, that search_narrow_range takes.
constexpr std::int64_t narrow_range_width = 24;

// Same as search_exercises, for a range of 1 to narrow_range_width values.
std::int64_t search_narrow_range(ValueRange range, AcceptAction on_accept);
