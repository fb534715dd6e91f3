// Drawing a mixed sheet. Identical exercises are drawn by number, as on
// sheets of identical lines. The other positions are drawn by rejection:
// a candidate is drawn with the same chance from a set that holds every
// nice exercise of the position, and kept when it is one (and not of a
// class already on the sheet). Every nice exercise of the position is one
// member of that set, so each is kept with the same chance.
// - Intersecting and skew lines: the candidates are twelve different
//   nonzero values of the range in random order (see
//   Candidates::twelve_different).
// - Parallel lines, which are rare among those: a, u and b are nine
//   different nonzero values drawn the same way, k is drawn from the
//   range, and w = k*u. A nice parallel exercise is exactly one such
//   candidate (k = w1/u1). In -10..10 one candidate in about 24 000 is
//   one, against one in 160 000 of the twelve different values. Where a
//   range has at most 4096 of them, as narrow ranges of positive values
//   do (1..12 has about 1 000, -6..6 has 49 776), they are listed
//   instead, and one is drawn by its place in the list.
// The draws take the generator in this order: for each group, the
// positions that get one more exercise and the order of positions; then
// the identical exercises; then the other exercises in sheet order.
#include "sheets/mixed_sheet.h"

#include <algorithm>

namespace {

constexpr int positions_count = 4;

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

// Draws the candidates of the header comment.
struct Candidates {
    ValueRange range;
    SheetRandom &random;

    std::int64_t nonzero(std::uint64_t index) const
    {
        std::int64_t v = range.lower + static_cast<std::int64_t>(index);
        return zero_inside(range) && v >= 0 ? v + 1 : v;
    }

    std::int64_t any_nonzero()
    {
        return nonzero(
            random.below(static_cast<std::uint64_t>(nonzero_values(range))));
    }

    std::int64_t any_value()
    {
        return range.lower + static_cast<std::int64_t>(random.below(
                                 static_cast<std::uint64_t>(width(range))));
    }

    // Every nonzero value of a range of up to pool_limit of them, in the
    // order the last draw left them.
    std::vector<std::int64_t> pool;
    static constexpr std::int64_t pool_limit = 4096;

    // Twelve different nonzero values in random order: in ranges of up to
    // pool_limit of them, the first twelve steps of Fisher and Yates on
    // the pool; in wider ones, values drawn again while they repeat, which
    // is rare there.
    Exercise twelve_different()
    {
        std::array<std::int64_t, 12> v{};
        const std::int64_t count = nonzero_values(range);
        if (pool.empty() && count <= pool_limit)
            for (std::int64_t i = 0; i < count; i++)
                pool.push_back(nonzero(static_cast<std::uint64_t>(i)));
        for (std::size_t i = 0; i < v.size(); i++) {
            if (!pool.empty()) {
                const std::size_t j =
                    i + static_cast<std::size_t>(random.below(pool.size() - i));
                std::swap(pool[i], pool[j]);
                v[i] = pool[i];
                continue;
            }
            do
                v[i] = any_nonzero();
            while (
                std::find(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(i),
                          v[i]) != v.begin() + static_cast<std::ptrdiff_t>(i));
        }
        return {{v[0], v[1], v[2]},
                {v[3], v[4], v[5]},
                {v[6], v[7], v[8]},
                {v[9], v[10], v[11]},
                0,
                0};
    }

    Exercise parallel()
    {
        Exercise p = twelve_different();
        const std::int64_t k = any_value();
        for (std::size_t i = 0; i < 3; i++)
            p.w[i] = k * p.u[i];
        return p;
    }

    // A candidate for an exercise of position `wanted`.
    Exercise of(Position wanted)
    {
        return wanted == Position::parallel ? parallel() : twelve_different();
    }
};

// Every nice parallel exercise of a range that has at most `most` of them,
// in the order of the search; nothing for a range with more.
std::optional<std::vector<Exercise>>
all_parallel(ValueRange range, std::size_t most, ProgressCounter &steps)
{
    std::vector<Exercise> found;
    ParallelSearch search{range, steps, found, most, 0, {}, {}};
    if (search.any() || steps.stopped)
        return std::nullopt;
    return found;
}

// The most exercises per group when `available` positions share each
// group and identical ones come from `classes` classes: a group may hold
// one more of a position than of another, so the identical ones may be
// ceil(n / available) per group.
int largest_mixed(std::int64_t classes, int available, bool identical,
                  int groups)
{
    if (!identical)
        return most_per_group;
    int n = 0;
    while (n < most_per_group &&
           std::int64_t{(n + available) / available} * groups <= classes)
        n++;
    return n;
}

// The order of positions in each group: every available position
// floor(n / count) times, the drawn ones once more, all in drawn order.
std::vector<std::vector<Position>>
draw_positions(const std::vector<Position> &available, int per_group,
               int groups, SheetRandom &random)
{
    const auto count = static_cast<std::uint64_t>(available.size());
    std::vector<std::vector<Position>> order;
    for (int g = 0; g < groups; g++) {
        std::vector<std::uint64_t> places;
        for (std::uint64_t p = 0; p < count; p++)
            places.insert(places.end(),
                          static_cast<std::size_t>(
                              static_cast<std::uint64_t>(per_group) / count),
                          p);
        std::vector<std::uint64_t> extra = random.distinct_below(
            count, static_cast<std::uint64_t>(per_group) % count);
        places.insert(places.end(), extra.begin(), extra.end());
        random.shuffle(places);
        std::vector<Position> group;
        group.reserve(places.size());
        for (std::uint64_t p : places)
            group.push_back(available[static_cast<std::size_t>(p)]);
        order.push_back(group);
    }
    return order;
}

} // namespace

std::optional<std::vector<Exercise>>
list_parallel(ValueRange range, std::size_t most, ProgressAction progress)
{
    if (!positions_can_be_worked_out(range) || nonzero_values(range) < 12)
        return std::vector<Exercise>{};
    ProgressCounter steps{progress};
    return all_parallel(range, most, steps);
}

MixedSheet draw_mixed_sheet(const SheetSettings &settings,
                            ProgressAction progress)
{
    MixedSheet sheet{MixedProblem::none, {}, 0, {}};
    const ValueRange range = settings.range;
    if (!settings_in_bounds(settings)) {
        sheet.problem = MixedProblem::bad_settings;
        return sheet;
    }
    if (!positions_can_be_worked_out(range)) {
        sheet.problem = MixedProblem::values_too_large;
        return sheet;
    }
    if (nonzero_values(range) < 12) {
        sheet.problem = MixedProblem::no_position;
        return sheet;
    }
    // Where a range has few parallel exercises, as narrow ranges of only
    // positive values do, a draw from the list of them all is quicker.
    constexpr std::size_t listed_most = 4096;
    ProgressCounter steps{progress};
    const std::optional<std::vector<Exercise>> parallel_list =
        all_parallel(range, listed_most, steps);
    if (steps.stopped) {
        sheet.problem = MixedProblem::stopped;
        return sheet;
    }
    const bool parallel = !parallel_list || !parallel_list->empty();
    const std::int64_t classes =
        distinct_exercises(std::max<std::int64_t>(0, settings.total));
    sheet.positions = {classes > 0, parallel, true, true};
    std::vector<Position> available;
    for (int p = 0; p < positions_count; p++)
        if (sheet.positions[static_cast<std::size_t>(p)])
            available.push_back(static_cast<Position>(p));
    sheet.largest = largest_mixed(classes, static_cast<int>(available.size()),
                                  classes > 0, settings.groups);
    if (settings.per_group > sheet.largest) {
        sheet.problem = MixedProblem::too_few_exercises;
        return sheet;
    }

    SheetRandom random(static_cast<std::uint64_t>(settings.sheet_number));
    const std::vector<std::vector<Position>> order =
        draw_positions(available, settings.per_group, settings.groups, random);
    std::size_t identical_count = 0;
    for (const auto &group : order)
        identical_count += static_cast<std::size_t>(
            std::count(group.begin(), group.end(), Position::identical));
    std::vector<SheetExercise> identical;
    if (identical_count > 0) {
        identical =
            draw_identical(range, settings.total, identical_count, random);
        if (identical.empty()) {
            sheet.problem = MixedProblem::bad_settings;
            return sheet;
        }
    }

    std::vector<ExerciseClass> used;
    used.reserve(static_cast<std::size_t>(settings.per_group) *
                 static_cast<std::size_t>(settings.groups));
    for (const SheetExercise &e : identical)
        used.push_back(class_of(e.exercise));
    Candidates candidates{range, random, {}};
    std::size_t next_identical = 0;
    for (const auto &group_order : order) {
        std::vector<SheetExercise> group;
        for (Position wanted : group_order) {
            if (wanted == Position::identical) {
                group.push_back(identical[next_identical++]);
                continue;
            }
            for (;;) {
                if (!steps.step()) {
                    sheet.problem = MixedProblem::stopped;
                    sheet.groups.clear();
                    return sheet;
                }
                const Exercise lines =
                    wanted == Position::parallel && parallel_list
                        ? (*parallel_list)[static_cast<std::size_t>(
                              random.below(parallel_list->size()))]
                        : candidates.of(wanted);
                const std::optional<PositionSolution> solution =
                    solve_position(lines, NiceRules{range});
                if (!solution || solution->position != wanted)
                    continue;
                const ExerciseClass key = class_of(lines);
                if (std::find(used.begin(), used.end(), key) != used.end())
                    continue;
                used.push_back(key);
                group.push_back({0, lines, *solution});
                break;
            }
        }
        sheet.groups.push_back(group);
    }
    return sheet;
}
