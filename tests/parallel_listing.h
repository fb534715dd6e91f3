// Parallel exercises found apart from the sheets' builder: a plain search
// for every nice parallel exercise of a range, by the rule before hidden
// values had to lie in the range, for the tests to hold the builder and
// the mixed sheets against.
#pragma once

#include "search/actions.h"
#include "search/exercise_model.h"
#include "search/value_range.h"
#include "sheets/line_positions.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

namespace parallel_listing {

// The search for nice parallel exercises: k first, then directions u with
// k*u in range, then points a and parameters r with a + r*u in range. It
// lists them in `found` until there are more than `most`.
struct ParallelSearch {
    ValueRange range;
    ProgressCounter &steps;
    std::vector<Exercise> &found;
    std::size_t most = 0;
    std::int64_t k = 0;
    Exercise lines{};
    std::vector<std::int64_t> used;

    bool free(std::int64_t v) const
    {
        return v != 0 && std::find(used.begin(), used.end(), v) == used.end();
    }

    bool points(std::size_t i)
    {
        if (i == 3) {
            const std::int64_t r0 = (lines.b[0] - lines.a[0]) / lines.u[0];
            const std::int64_t r1 = (lines.b[1] - lines.a[1]) / lines.u[1];
            const std::int64_t r2 = (lines.b[2] - lines.a[2]) / lines.u[2];
            if (r0 == r1 && r0 == r2)
                return false;
            found.push_back(lines);
            return found.size() > most;
        }
        for (std::int64_t a = range.lower; a <= range.upper; a++) {
            if (!free(a))
                continue;
            used.push_back(a);
            const Span rs = steps_in_range(a, lines.u[i], range);
            for (std::int64_t r = rs.first; r <= rs.last && steps.step(); r++) {
                const std::int64_t b = a + r * lines.u[i];
                if (!free(b))
                    continue;
                lines.a[i] = a;
                lines.b[i] = b;
                used.push_back(b);
                if (points(i + 1))
                    return true;
                used.pop_back();
            }
            used.pop_back();
            if (steps.stopped)
                return false;
        }
        return false;
    }

    bool directions(std::size_t i)
    {
        if (i == 3)
            return points(0);
        const Span us = steps_in_range(0, k, range);
        const std::int64_t from = std::max<std::int64_t>(us.first, range.lower);
        const std::int64_t to = std::min<std::int64_t>(us.last, range.upper);
        for (std::int64_t u = from; u <= to && steps.step(); u++) {
            if (!free(u) || !free(k * u))
                continue;
            lines.u[i] = u;
            lines.w[i] = k * u;
            used.push_back(u);
            used.push_back(k * u);
            if (directions(i + 1))
                return true;
            used.pop_back();
            used.pop_back();
        }
        return false;
    }

    bool any()
    {
        for (k = range.lower; k <= range.upper && !steps.stopped; k++)
            if (k != 0 && k != 1 && directions(0))
                return true;
        return false;
    }
};

// Every nice parallel exercise of a range that has at most `most` of them,
// in the order of the search; nothing for a range with more.
inline std::optional<std::vector<Exercise>>
all_parallel(ValueRange range, std::size_t most, ProgressCounter &steps)
{
    std::vector<Exercise> found;
    ParallelSearch search{range, steps, found, most, 0, {}, {}};
    if (search.any() || steps.stopped)
        return std::nullopt;
    return found;
}

} // namespace parallel_listing

// Every parallel exercise of `range` in the order of the search, when there
// are at most `most`; nothing when there are more (so with `most` 0,
// nothing says that the range holds one) or `progress` stopped the search.
inline std::optional<std::vector<Exercise>>
list_parallel(ValueRange range, std::size_t most, ProgressAction progress)
{
    if (!positions_can_be_worked_out(range) || nonzero_values(range) < 12)
        return std::vector<Exercise>{};
    ProgressCounter steps{progress};
    return parallel_listing::all_parallel(range, most, steps);
}
