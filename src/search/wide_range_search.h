// The search for ranges of more than 24 values, up to the whole 32-bit
// span, where the tables of the narrow search would not fit: a walk that
// narrows the values of k and s as the loop values are chosen. It serves
// any range, and the tests compare it with the plain walk on narrow ones.
#pragma once

#include "search/exercise_model.h"

// Same as search_exercises, for any range.
std::int64_t search_wide_range(ValueRange range, AcceptAction on_accept);
