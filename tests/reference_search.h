// The plain walk over every candidate of a range, kept as the reference
// that the pruned search must match exercise for exercise.
#pragma once

#include "search/exercise_model.h"

// Visits all (upper - lower + 1)^8 candidates in loop order and hands every
// acceptable one to `on_accept`; returns how many were accepted.
inline std::int64_t plain_search(ValueRange range, AcceptAction on_accept)
{
    const std::int64_t lo = range.lower;
    const std::int64_t hi = range.upper;
    std::int64_t exercise_count = 0;
    Exercise e{};
    for (e.a[0] = lo; hi >= e.a[0]; e.a[0]++)
        for (e.a[1] = lo; hi >= e.a[1]; e.a[1]++)
            for (e.a[2] = lo; hi >= e.a[2]; e.a[2]++)
                for (e.u[0] = lo; hi >= e.u[0]; e.u[0]++)
                    for (e.u[1] = lo; hi >= e.u[1]; e.u[1]++)
                        for (e.u[2] = lo; hi >= e.u[2]; e.u[2]++)
                            for (e.k = lo; hi >= e.k; e.k++)
                                for (e.s = lo; hi >= e.s; e.s++) {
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
    const std::int64_t *v = walk.v;
    for (std::int64_t k = range.lower; k <= range.upper; k++) {
        if (!in_range(k * v[3], range) || !in_range(k * v[4], range) ||
            !in_range(k * v[5], range))
            continue;
        for (std::int64_t s = range.lower; s <= range.upper; s++) {
            Exercise e{{v[0], v[1], v[2]}, {v[3], v[4], v[5]}, {}, {}, k, s};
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
