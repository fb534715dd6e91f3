// Drawing the groups of a sheet.
//
// The hidden values are drawn as a tuple of slots: k and s (identical),
// k and r1 r2 r3 (parallel), r and t (intersecting and skew). Each slot
// takes its values from a set that holds every value it can have in an
// exercise of the range: nonzero values of the range, k not 1, and bounds
// that follow from the shown numbers lying in the range (k only where
// enough directions u keep k*u in the range; b = a + s*u gives
// |s| <= width / smallest magnitude). A tuple drawn evenly from all tuples
// of these sets is kept when an exercise can be built from it, so the
// kept tuple is drawn evenly from those that occur. Where the tuples are
// few, as in narrow ranges, they are listed, and a tuple that builds
// nothing is struck off for the rest of the sheet; once every tuple is
// tried, the draw knows that none is left. Where they are many, tuples are
// drawn again until one builds.
//
// Within a group, a tuple whose key (below) is taken by an exercise of
// the same position is passed over while tuples with other keys may still
// build. The key is the whole tuple except for parallel lines, where it is
// k: their three r rarely repeat, while k would. Group B draws, for its
// exercise i, among the tuples whose values have the magnitudes of group
// A's exercise i, only their signs drawn, those with keys not yet taken in
// group B first; where none of them builds an exercise of a class not yet
// on the sheet, it draws as group A does. So group B repeats a key where
// group A does, and both are equally hard.
#include "sheets/group_draw.h"

#include "sheets/exercise_builder.h"
#include "sheets/sheet_limits.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <utility>

namespace {

// Tuples of up to this many are listed and struck off: narrow ranges,
// where few tuples build an exercise, have fewer.
constexpr std::uint64_t listed_tuples = std::uint64_t{1} << 15;
// Draws of tuples, where they are not listed, that pass over taken keys;
// later draws take any key.
constexpr std::int64_t fresh_draws = 4096;
// Draws of tuples, where they are not listed, after which a position is
// given up as short of classes: far more than ranges of that many tuples
// need, where most tuples build an exercise.
constexpr std::int64_t most_draws = std::int64_t{1} << 16;
// Builds from one tuple that may meet classes already on the sheet before
// the tuple is passed over for this exercise; where no listed tuple gives
// a new class, those passed over get many more, since the few classes
// left may be built seldom.
constexpr int class_tries = 64;
constexpr int last_class_tries = 8 * class_tries;
// Builds that one sheet may take: a draw that needs more gives up as short
// of classes. Only narrow ranges with few classes of a position come near
// it, and it keeps their sheets within about a second.
constexpr std::int64_t sheet_builds = std::int64_t{1} << 16;

// The values of one slot: whole numbers from first to last without 0 and,
// for k, without 1.
struct ValueSet {
    std::int64_t first;
    std::int64_t last;
    bool without_one;

    bool holds(std::int64_t v) const
    {
        return first <= v && v <= last && v != 0 && !(without_one && v == 1);
    }

    std::uint64_t size() const
    {
        if (first > last)
            return 0;
        std::int64_t n = last - first + 1;
        if (first <= 0 && 0 <= last)
            n--;
        if (without_one && first <= 1 && 1 <= last)
            n--;
        return static_cast<std::uint64_t>(n);
    }

    // The value with place `i` in ascending order.
    std::int64_t at(std::uint64_t i) const
    {
        std::int64_t v = first + static_cast<std::int64_t>(i);
        if (first <= 0 && v >= 0)
            v++;
        if (without_one && first <= 1 && v >= 1)
            v++;
        return v;
    }
};

// The slots' values of one tuple; unused slots are 0.
using Tuple = std::array<std::int64_t, 4>;
// What two exercises of one position in a group must not share.
using Key = std::array<std::int64_t, 2>;

// How many directions u of the range have k*u in the range too.
std::int64_t directions_for(std::int64_t k, ValueRange range)
{
    const Span us = steps_in_range(0, k, range);
    const std::int64_t first = std::max<std::int64_t>(us.first, range.lower);
    const std::int64_t last = std::min<std::int64_t>(us.last, range.upper);
    if (first > last)
        return 0;
    return last - first + 1 - (first <= 0 && 0 <= last ? 1 : 0);
}

// The k of lines in one direction: those of the range with enough
// directions u for three rows (three different ones where the numbers
// must differ). Fewer directions fit as |k| grows on either side of 0, so
// the k that fit run from the least to the greatest that fit, found by
// bisection on each side.
ValueSet factors(NiceRules rules)
{
    const ValueRange range = rules.range;
    const std::int64_t needed = rules.numbers == Numbers::different ? 3 : 1;
    auto fits = [&](std::int64_t k) {
        return directions_for(k, range) >= needed;
    };
    // The last k from `inner` outwards by `step` (+1 or -1) that fits,
    // where `inner` fits and the k beyond `outer` do not matter.
    auto last_fitting = [&](std::int64_t inner, std::int64_t outer) {
        while (inner != outer) {
            const std::int64_t middle =
                inner + (outer - inner + (outer > inner ? 1 : -1)) / 2;
            if (fits(middle))
                inner = middle;
            else
                outer = middle + (outer > inner ? -1 : 1);
        }
        return inner;
    };
    // The innermost candidates on each side: -1 and 2, or the bound of a
    // range of one sign.
    const std::int64_t negative = std::min<std::int64_t>(range.upper, -1);
    const std::int64_t positive = std::max<std::int64_t>(range.lower, 2);
    const bool below = range.lower <= negative && fits(negative);
    const bool above = positive <= range.upper && fits(positive);
    if (!below && !above)
        return {1, 0, true};
    return {below ? last_fitting(negative, range.lower) : positive,
            above ? last_fitting(positive, range.upper) : negative, true};
}

// The sets of the header comment for the slots of `position`.
std::vector<ValueSet> slots_of(Position position, NiceRules rules)
{
    const ValueRange range = rules.range;
    const std::int64_t lower = range.lower;
    const std::int64_t upper = range.upper;
    const std::int64_t smallest =
        zero_inside(range) ? 1 : std::min(std::abs(lower), std::abs(upper));
    const std::int64_t s_most = (upper - lower) / smallest;
    const ValueSet s{std::max(lower, -s_most), std::min(upper, s_most), false};
    const ValueSet any{lower, upper, false};
    switch (position) {
    case Position::identical:
        return {factors(rules), s};
    case Position::parallel:
        return {factors(rules), s, s, s};
    case Position::intersecting:
    case Position::skew:
        break;
    }
    return {any, any};
}

HiddenValues hidden_of(Position position, const Tuple &v)
{
    switch (position) {
    case Position::identical:
        return {position, v[0], {v[1], v[1], v[1]}, 0, 0};
    case Position::parallel:
        return {position, v[0], {v[1], v[2], v[3]}, 0, 0};
    case Position::intersecting:
    case Position::skew:
        break;
    }
    return {position, 0, {0, 0, 0}, v[0], v[1]};
}

Key key_of(Position position, const Tuple &v)
{
    return position == Position::parallel ? Key{v[0], 0} : Key{v[0], v[1]};
}

// A parallel tuple whose three r agree would put h on g.
bool admissible(Position position, const Tuple &v)
{
    return position != Position::parallel || v[1] != v[2] || v[1] != v[3];
}

// The drawing of one position's tuples through a sheet.
struct PositionDraw {
    Position position;
    std::vector<ValueSet> slots;
    std::uint64_t tuples;   // all tuples of the slots, or more than listed
    std::vector<bool> dead; // listed tuples: those that build nothing
    bool listed() const { return !dead.empty(); }

    Tuple tuple_at(std::uint64_t index) const
    {
        Tuple v{};
        for (std::size_t j = slots.size(); j-- > 0;) {
            const std::uint64_t n = slots[j].size();
            v[j] = slots[j].at(index % n);
            index /= n;
        }
        return v;
    }
};

PositionDraw position_draw(Position position, NiceRules rules)
{
    PositionDraw draw{position, slots_of(position, rules), 1, {}};
    for (const ValueSet &slot : draw.slots) {
        const std::uint64_t n = slot.size();
        draw.tuples =
            n == 0 || draw.tuples > listed_tuples / n
                ? std::min<std::uint64_t>(n * draw.tuples, listed_tuples + 1)
                : draw.tuples * n;
    }
    if (draw.tuples <= listed_tuples) {
        draw.dead.assign(static_cast<std::size_t>(draw.tuples), false);
        for (std::uint64_t i = 0; i < draw.tuples; i++)
            if (!admissible(position, draw.tuple_at(i)))
                draw.dead[static_cast<std::size_t>(i)] = true;
    }
    return draw;
}

// An exercise drawn with the tuple it was built from.
struct Drawn {
    Tuple tuple;
    LineExercise exercise;
};

// What one tuple gave.
enum class Built { exercise, nothing, classes_taken };

// The draws of one sheet: its rules, generator, progress and the classes
// already on it.
struct SheetDraw {
    NiceRules rules;
    SheetRandom &random;
    ProgressCounter &steps;
    std::vector<ExerciseClass> classes;
    std::array<std::optional<PositionDraw>, 4> positions;
    std::int64_t builds = 0;

    PositionDraw &draw_of(Position position)
    {
        std::optional<PositionDraw> &draw =
            positions[static_cast<std::size_t>(position)];
        if (!draw)
            draw = position_draw(position, rules);
        return *draw;
    }

    bool taken(const ExerciseClass &c) const
    {
        return std::find(classes.begin(), classes.end(), c) != classes.end();
    }

    // An exercise of a class not yet on the sheet from the tuple `v`.
    Built build(Position position, const Tuple &v, Drawn &drawn,
                int tries = class_tries)
    {
        const HiddenValues hidden = hidden_of(position, v);
        for (int attempt = 0; attempt < tries; attempt++) {
            if (!steps.step() || ++builds > sheet_builds)
                return Built::nothing;
            const std::optional<Exercise> e =
                build_exercise(hidden, rules, random);
            if (!e)
                return Built::nothing;
            if (taken(class_of(*e)))
                continue;
            std::optional<PositionSolution> solution =
                position == Position::identical
                    ? std::optional<PositionSolution>(identical_solution(*e))
                    : solve_position(*e, rules);
            if (!solution || solution->position != position)
                return Built::nothing;
            drawn = {v, {0, *e, *solution}};
            return Built::exercise;
        }
        return Built::classes_taken;
    }

    // Tries `indices` of listed tuples in random order, striking off those
    // that build nothing, and then those that gave only classes on the
    // sheet with more builds.
    std::optional<Drawn> try_listed(PositionDraw &draw,
                                    std::vector<std::uint64_t> &indices)
    {
        Drawn drawn{};
        std::vector<std::uint64_t> passed;
        for (const int tries : {class_tries, last_class_tries}) {
            while (!indices.empty() && !steps.stopped) {
                const auto j = static_cast<std::size_t>(
                    random.below(static_cast<std::uint64_t>(indices.size())));
                const std::uint64_t index = indices[j];
                const Built built =
                    build(draw.position, draw.tuple_at(index), drawn, tries);
                if (built == Built::exercise)
                    return drawn;
                if (built == Built::nothing)
                    draw.dead[static_cast<std::size_t>(index)] = true;
                else
                    passed.push_back(index);
                indices[j] = indices.back();
                indices.pop_back();
            }
            indices.swap(passed);
            passed.clear();
        }
        return std::nullopt;
    }

    // A tuple of `draw` evenly among those that occur, its key not in
    // `keys` while another key may still occur.
    std::optional<Drawn> draw_any(PositionDraw &draw,
                                  const std::vector<Key> &keys)
    {
        if (draw.listed()) {
            std::vector<std::uint64_t> fresh;
            std::vector<std::uint64_t> reused;
            for (std::uint64_t i = 0; i < draw.tuples; i++) {
                if (draw.dead[static_cast<std::size_t>(i)])
                    continue;
                const Key key = key_of(draw.position, draw.tuple_at(i));
                const bool known =
                    std::find(keys.begin(), keys.end(), key) != keys.end();
                (known ? reused : fresh).push_back(i);
            }
            std::optional<Drawn> drawn = try_listed(draw, fresh);
            return drawn ? drawn : try_listed(draw, reused);
        }
        Drawn drawn{};
        for (std::int64_t attempt = 0; attempt < most_draws; attempt++) {
            Tuple v{};
            for (std::size_t j = 0; j < draw.slots.size(); j++)
                v[j] = draw.slots[j].at(random.below(draw.slots[j].size()));
            if (!admissible(draw.position, v))
                continue;
            if (attempt < fresh_draws &&
                std::find(keys.begin(), keys.end(), key_of(draw.position, v)) !=
                    keys.end())
                continue;
            if (build(draw.position, v, drawn) == Built::exercise)
                return drawn;
            if (steps.stopped)
                break;
        }
        return std::nullopt;
    }

    // A listed tuple whose magnitudes lie nearest those of `model` (the
    // least sum of differences), its key not in `keys` where one may be;
    // ties in random order.
    std::optional<Drawn> draw_nearest(PositionDraw &draw, const Tuple &model,
                                      const std::vector<Key> &keys)
    {
        std::vector<std::uint64_t> alive;
        for (std::uint64_t i = 0; i < draw.tuples; i++)
            if (!draw.dead[static_cast<std::size_t>(i)])
                alive.push_back(i);
        random.shuffle(alive);
        auto distance = [&](std::uint64_t index) {
            const Tuple v = draw.tuple_at(index);
            std::int64_t sum = 0;
            for (std::size_t j = 0; j < draw.slots.size(); j++)
                sum += std::abs(std::abs(v[j]) - std::abs(model[j]));
            return sum;
        };
        std::vector<std::pair<std::int64_t, std::uint64_t>> order;
        order.reserve(alive.size());
        for (std::uint64_t index : alive)
            order.emplace_back(distance(index), index);
        std::stable_sort(
            order.begin(), order.end(),
            [](const auto &x, const auto &y) { return x.first < y.first; });
        Drawn drawn{};
        for (const bool fresh : {true, false}) {
            for (const auto &[far, index] : order) {
                if (draw.dead[static_cast<std::size_t>(index)])
                    continue;
                const Tuple v = draw.tuple_at(index);
                const bool known =
                    std::find(keys.begin(), keys.end(),
                              key_of(draw.position, v)) != keys.end();
                if (known == fresh)
                    continue;
                const Built built = build(draw.position, v, drawn);
                if (built == Built::exercise)
                    return drawn;
                if (built == Built::nothing)
                    draw.dead[static_cast<std::size_t>(index)] = true;
                if (steps.stopped)
                    return std::nullopt;
            }
        }
        return std::nullopt;
    }

    // A tuple with the magnitudes of `model`, its signs drawn, its key not
    // in `keys` where one may be; else, where tuples are listed, one of the
    // nearest magnitudes; else any, as draw_any draws, which tries tuples
    // whose classes seem taken once more.
    std::optional<Drawn> draw_like(PositionDraw &draw, const Tuple &model,
                                   const std::vector<Key> &keys)
    {
        const std::size_t n = draw.slots.size();
        std::vector<std::uint64_t> signs;
        for (std::uint64_t bits = 0; bits < (std::uint64_t{1} << n); bits++) {
            Tuple v = model;
            bool holds = true;
            for (std::size_t j = 0; j < n; j++) {
                if ((bits >> j & 1) != 0)
                    v[j] = -v[j];
                holds = holds && draw.slots[j].holds(v[j]);
            }
            if (holds && admissible(draw.position, v))
                signs.push_back(bits);
        }
        random.shuffle(signs);
        auto with_signs = [&](std::uint64_t bits) {
            Tuple v = model;
            for (std::size_t j = 0; j < n; j++)
                if ((bits >> j & 1) != 0)
                    v[j] = -v[j];
            return v;
        };
        Drawn drawn{};
        for (const bool fresh : {true, false}) {
            for (std::uint64_t bits : signs) {
                const Tuple v = with_signs(bits);
                const bool known =
                    std::find(keys.begin(), keys.end(),
                              key_of(draw.position, v)) != keys.end();
                if (known == fresh)
                    continue;
                if (build(draw.position, v, drawn) == Built::exercise)
                    return drawn;
                if (steps.stopped)
                    return std::nullopt;
            }
        }
        if (draw.listed())
            if (std::optional<Drawn> near = draw_nearest(draw, model, keys))
                return near;
        return draw_any(draw, keys);
    }
};

} // namespace

DrawnGroups draw_groups(const std::vector<Position> &order, int groups,
                        NiceRules rules, SheetRandom &random,
                        ProgressCounter &steps)
{
    SheetDraw draw{rules, random, steps, {}, {}, 0};
    DrawnGroups drawn_groups{{}, true, Position::identical, 0};
    LineGroups &sheet = drawn_groups.groups;
    std::vector<Tuple> first_group;
    std::array<int, 4> held{};
    for (int g = 0; g < groups; g++) {
        std::vector<LineExercise> group;
        std::array<std::vector<Key>, 4> keys;
        for (std::size_t i = 0; i < order.size(); i++) {
            const Position position = order[i];
            const auto p = static_cast<std::size_t>(position);
            PositionDraw &of = draw.draw_of(position);
            const std::optional<Drawn> drawn =
                g == 0 ? draw.draw_any(of, keys[p])
                       : draw.draw_like(of, first_group[i], keys[p]);
            if (!drawn) {
                drawn_groups = {{}, false, position, held[p]};
                return drawn_groups;
            }
            keys[p].push_back(key_of(position, drawn->tuple));
            held[p]++;
            draw.classes.push_back(class_of(drawn->exercise.exercise));
            group.push_back(drawn->exercise);
            if (g == 0)
                first_group.push_back(drawn->tuple);
        }
        sheet.push_back(group);
    }
    return drawn_groups;
}
