// Helpers that several test files share: exercises made from their loop
// values or their twelve shown numbers, every exercise of a range, one by
// its number, one with its rows reordered, and ranges named in test
// output.
#pragma once

#include "search/exercise_model.h"
#include "search/exercise_search.h"

#include <array>
#include <cstdint>
#include <optional>
#include <ostream>
#include <vector>

// The eight loop values of a candidate of the search: a1 a2 a3 u1 u2 u3 k s.
using Choice = std::array<std::int64_t, 8>;

// The candidate with the loop values `c`, its line h derived.
inline Exercise exercise_of(const Choice &c)
{
    Exercise e{{c[0], c[1], c[2]}, {c[3], c[4], c[5]}, {}, {}, c[6], c[7]};
    derive_line_h(e);
    return e;
}

// The loop values of `e`.
inline Choice choice_of(const Exercise &e)
{
    return {e.a[0], e.a[1], e.a[2], e.u[0], e.u[1], e.u[2], e.k, e.s};
}

// Two lines with the shown numbers `v` (a, u, b, w) and no hidden values.
inline Exercise lines_of(const ShownValues &v)
{
    return {{v[0], v[1], v[2]},
            {v[3], v[4], v[5]},
            {v[6], v[7], v[8]},
            {v[9], v[10], v[11]},
            0,
            0};
}

// Every exercise of `range`, in the order of the search.
inline std::vector<Exercise> all_exercises(ValueRange range)
{
    std::vector<Exercise> found;
    auto keep = [&found](const Exercise &e) {
        found.push_back(e);
        return true;
    };
    search_exercises(range, accept_action(keep));
    return found;
}

// The exercise with `number` (counting from 1) of `range`, if there is one,
// to check the numbers on sheets, which find theirs in one walk.
inline std::optional<Exercise> exercise_at(ValueRange range,
                                           std::int64_t number)
{
    std::optional<Exercise> found;
    if (number < 1)
        return found;
    std::int64_t seen = 0;
    auto take = [&](const Exercise &exercise) {
        if (++seen < number)
            return true;
        found = exercise;
        return false;
    };
    search_exercises(range, accept_action(take));
    return found;
}

// The exercise with its rows in order `order`, which names the rows of
// `exercise` that become rows 1, 2, 3: 0 is 1 2 3, 1 is 1 3 2, 2 is 2 1 3,
// 3 is 2 3 1, 4 is 3 1 2 and 5 is 3 2 1.
inline Exercise reorder_rows(const Exercise &exercise, int order)
{
    constexpr std::size_t orders[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2},
                                          {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
    Exercise reordered = exercise;
    for (std::size_t i = 0; i < 3; i++) {
        const std::size_t row = orders[order][i];
        reordered.a[i] = exercise.a[row];
        reordered.u[i] = exercise.u[row];
        reordered.b[i] = exercise.b[row];
        reordered.w[i] = exercise.w[row];
    }
    return reordered;
}

// Names a range in test output as lower..upper.
inline void PrintTo(const ValueRange &range, std::ostream *out)
{
    *out << range.lower << ".." << range.upper;
}
