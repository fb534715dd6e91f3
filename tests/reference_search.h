// The plain walk over every candidate of a range, kept as the reference
// that the pruned search must match exercise for exercise.
#pragma once

#include "search/exercise_model.h"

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
struct LightWalk {
    ValueRange range;
    AcceptAction on_accept;
    std::int64_t exercise_count;
    std::int64_t v[6]; // a1 a2 a3 u1 u2 u3
};

// The loops over k and s; false once the action has asked to stop.
inline bool light_factors(LightWalk &walk)
{
    const ValueRange range = walk.range;
    auto in_range = [range](std::int64_t value) {
        return range.lower <= value && value <= range.upper;
    };
    const std::int64_t *v = walk.v;
    for (std::int64_t k = range.lower; k <= range.upper; k++) {
        if (!in_range(k * v[3]) || !in_range(k * v[4]) || !in_range(k * v[5]))
            continue;
        for (std::int64_t s = range.lower; s <= range.upper; s++) {
            Exercise e{};
            e.a1 = double(v[0]);
            e.a2 = double(v[1]);
            e.a3 = double(v[2]);
            e.u1 = double(v[3]);
            e.u2 = double(v[4]);
            e.u3 = double(v[5]);
            e.k = double(k);
            e.s = double(s);
            derive_line_h(e);
            if (!is_acceptable(e, range))
                continue;
            walk.exercise_count++;
            if (!walk.on_accept.call(walk.on_accept.context, e))
                return false;
        }
    }
    return true;
}

// The loop over the loop value at `depth` and all loops inside it.
inline bool light_choose(LightWalk &walk, int depth)
{
    for (std::int64_t x = walk.range.lower; x <= walk.range.upper; x++) {
        bool usable = x != 0;
        for (int i = 0; i < depth; i++)
            usable = usable && walk.v[i] != x;
        if (!usable)
            continue;
        walk.v[depth] = x;
        if (!(depth == 5 ? light_factors(walk) : light_choose(walk, depth + 1)))
            return false;
    }
    return true;
}

inline std::int64_t lightly_pruned_search(ValueRange range,
                                          AcceptAction on_accept)
{
    LightWalk walk{range, on_accept, 0, {}};
    light_choose(walk, 0);
    return walk.exercise_count;
}
