// The search for ranges of any width, however wide: a walk that narrows the
// values of k and s as the loop values are chosen.
#pragma once

#include "exercise_search.h"

// Same as search_exercises, for any range.
std::int64_t search_wide_range(ValueRange range, AcceptAction on_accept);
