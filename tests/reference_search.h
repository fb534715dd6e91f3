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

// The plain walk with only the most obvious cuts, for ranges too wide to
// walk in full: a loop value that is zero or repeats an earlier one, and a
// k that puts a value of w out of range, can never pass. Everything else
// goes to the acceptance test, in the same order as in the plain walk.
inline std::int64_t lightly_pruned_search(ValueRange range,
                                          AcceptAction on_accept)
{
    std::int64_t exercise_count = 0;
    std::int64_t v[6];
    auto usable = [&v](int depth) {
        for (int i = 0; i < depth; i++)
            if (v[i] == v[depth])
                return false;
        return v[depth] != 0;
    };
    auto in_range = [range](std::int64_t value) {
        return range.lower <= value && value <= range.upper;
    };
    Exercise e{};
    for (v[0] = range.lower; v[0] <= range.upper; v[0]++) {
        if (!usable(0))
            continue;
        for (v[1] = range.lower; v[1] <= range.upper; v[1]++) {
            if (!usable(1))
                continue;
            for (v[2] = range.lower; v[2] <= range.upper; v[2]++) {
                if (!usable(2))
                    continue;
                for (v[3] = range.lower; v[3] <= range.upper; v[3]++) {
                    if (!usable(3))
                        continue;
                    for (v[4] = range.lower; v[4] <= range.upper; v[4]++) {
                        if (!usable(4))
                            continue;
                        for (v[5] = range.lower; v[5] <= range.upper; v[5]++) {
                            if (!usable(5))
                                continue;
                            for (std::int64_t k = range.lower; k <= range.upper;
                                 k++) {
                                if (!in_range(k * v[3]) ||
                                    !in_range(k * v[4]) || !in_range(k * v[5]))
                                    continue;
                                for (std::int64_t s = range.lower;
                                     s <= range.upper; s++) {
                                    e = Exercise{double(v[0]),
                                                 double(v[1]),
                                                 double(v[2]),
                                                 double(v[3]),
                                                 double(v[4]),
                                                 double(v[5]),
                                                 0,
                                                 0,
                                                 0,
                                                 0,
                                                 0,
                                                 0,
                                                 double(k),
                                                 double(s)};
                                    derive_line_h(e);
                                    if (!is_acceptable(e, range))
                                        continue;
                                    exercise_count++;
                                    if (!on_accept.call(on_accept.context, e))
                                        return exercise_count;
                                }
                            }
                        }
                    }
                }
            }
        }
    }
    return exercise_count;
}
