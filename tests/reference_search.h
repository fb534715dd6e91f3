// The plain walk over every candidate of a range, kept as the reference
// that the pruned search must match exercise for exercise.
#pragma once

#include "exercise_search.h"

// Visits all (upper - lower + 1)^8 candidates in loop order and hands every
// acceptable one to `on_accept`; returns how many were accepted.
inline std::int64_t plain_search(ValueRange range, AcceptAction on_accept)
{
    const double lo = range.lower;
    const double hi = range.upper;
    std::int64_t exercise_count = 0;
    Exercise e{};
    for (e.a1 = lo; hi >= e.a1; e.a1 += 1.0)
        for (e.a2 = lo; hi >= e.a2; e.a2 += 1.0)
            for (e.a3 = lo; hi >= e.a3; e.a3 += 1.0)
                for (e.u1 = lo; hi >= e.u1; e.u1 += 1.0)
                    for (e.u2 = lo; hi >= e.u2; e.u2 += 1.0)
                        for (e.u3 = lo; hi >= e.u3; e.u3 += 1.0)
                            for (e.k = lo; hi >= e.k; e.k += 1.0)
                                for (e.s = lo; hi >= e.s; e.s += 1.0) {
                                    derive_line_h(e);
                                    if (!is_acceptable(e, range))
                                        continue;
                                    exercise_count++;
                                    if (!on_accept.call(on_accept.context, e))
                                        return exercise_count;
                                }
    return exercise_count;
}
