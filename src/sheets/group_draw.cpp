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
//
// Where the groups are to be fair, group B also passes over the very tuple
// of group A's exercise i, so that neighbours do not find the same r and
// t, and keeps an exercise only when it asks for the same work: the same
// pair of equations determining r and t, eliminated with the factor 1 in
// both or in neither (where one of its orders of rows does, that order is
// taken), and a point of intersection of comparable size. No two
// exercises of such a sheet show the same pair of lines, whichever points
// and directions show them, nor, for identical lines, the same exercise
// with g and h swapped.
#include "sheets/group_draw.h"

#include "sheets/exercise_builder.h"
#include "sheets/sheet_limits.h"
#include "sheets/written_solution.h"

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

// Whether x and y have one direction: their cross product is 0.
bool parallel(const Vector &x, const Vector &y)
{
    return x[1] * y[2] == x[2] * y[1] && x[2] * y[0] == x[0] * y[2] &&
           x[0] * y[1] == x[1] * y[0];
}

// Whether the line through a in direction u is the one through b in
// direction w.
bool same_line(const Vector &a, const Vector &u, const Vector &b,
               const Vector &w)
{
    return parallel(u, w) &&
           parallel({b[0] - a[0], b[1] - a[1], b[2] - a[2]}, u);
}

// The six orders of an exercise's rows, the given one first.
constexpr std::array<std::array<std::size_t, 3>, 6> row_orders_of = {{
    {0, 1, 2},
    {0, 2, 1},
    {1, 0, 2},
    {1, 2, 0},
    {2, 0, 1},
    {2, 1, 0},
}};

// `e` with row i taken from row order[i].
Exercise reordered(const Exercise &e, const std::array<std::size_t, 3> &order)
{
    Exercise made = e;
    for (std::size_t i = 0; i < 3; i++) {
        made.a[i] = e.a[order[i]];
        made.u[i] = e.u[order[i]];
        made.b[i] = e.b[order[i]];
        made.w[i] = e.w[order[i]];
    }
    return made;
}

// `e` with g and h swapped.
Exercise swapped(const Exercise &e)
{
    Exercise made = e;
    made.a = e.b;
    made.u = e.w;
    made.b = e.a;
    made.w = e.u;
    return made;
}

// Whether x and y show the same two lines, in any order of their rows and
// of the lines, through any of their points and in any of their
// directions.
bool same_pair(const Exercise &x, const Exercise &y)
{
    for (const auto &order : row_orders_of) {
        const Exercise z = reordered(y, order);
        if ((same_line(x.a, x.u, z.a, z.u) && same_line(x.b, x.w, z.b, z.w)) ||
            (same_line(x.a, x.u, z.b, z.w) && same_line(x.b, x.w, z.a, z.u)))
            return true;
    }
    return false;
}

// The work a student does on an exercise, where groups are compared.
struct Work {
    std::array<int, 2> pair; // the equations that determine r and t
    bool plain;              // eliminated with the factor 1 on both sides
    std::int64_t point_size; // |S1| + |S2| + |S3| of intersecting lines
};

Work work_of(const Exercise &e, const PositionSolution &solution)
{
    Work work{{0, 1}, true, 0};
    if (solution.position != Position::intersecting &&
        solution.position != Position::skew)
        return work;
    const WrittenSolution written = write_solution(e, solution);
    const Elimination &elimination = written.system->elimination;
    work.pair = solution.pair;
    work.plain = elimination.factors[0] == 1 && elimination.factors[1] == 1;
    if (solution.position == Position::intersecting)
        for (const std::int64_t c : solution.point)
            work.point_size += std::abs(c);
    return work;
}

// Whether `found` asks for the work of `model` in a range of `range`:
// points of intersection whose sizes differ by at most a quarter of the
// width of the range in which they lie.
bool same_work(const Work &model, const Work &found, ValueRange range)
{
    const ValueRange near = near_range(range);
    const std::int64_t spread =
        std::max<std::int64_t>(1, (std::int64_t{near.upper} - near.lower) / 4);
    return model.pair == found.pair && model.plain == found.plain &&
           std::abs(model.point_size - found.point_size) <= spread;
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
    const GroupRules &rules;
    SheetRandom &random;
    ProgressCounter &steps;
    std::vector<ExerciseClass> classes;
    std::vector<Exercise> shown; // fair groups: every exercise on the sheet
    std::array<std::optional<PositionDraw>, 4> positions;
    std::int64_t builds = 0;

    NiceRules rules_of(Position position) const
    {
        return rules.of_position[static_cast<std::size_t>(position)];
    }

    PositionDraw &draw_of(Position position)
    {
        std::optional<PositionDraw> &draw =
            positions[static_cast<std::size_t>(position)];
        if (!draw)
            draw = position_draw(position, rules_of(position));
        return *draw;
    }

    bool has_class(const Exercise &e) const
    {
        return std::find(classes.begin(), classes.end(), class_of(e)) !=
               classes.end();
    }

    // Whether `e`, of `position`, is on the sheet already: its class, or
    // where the groups are fair, the same lines with g and h swapped, and
    // for lines that are not identical, the same two lines through other
    // points. Identical lines through other points are other exercises:
    // a range has too few lines for a sheet of them otherwise.
    bool taken(const Exercise &e, Position position) const
    {
        if (has_class(e))
            return true;
        if (!rules.fair)
            return false;
        if (position == Position::identical)
            return has_class(swapped(e));
        return std::any_of(shown.begin(), shown.end(),
                           [&](const Exercise &x) { return same_pair(x, e); });
    }

    void put_on_sheet(const Exercise &e)
    {
        classes.push_back(class_of(e));
        if (rules.fair)
            shown.push_back(e);
    }

    // `e` of `solution`, in the first order of its rows that asks for the
    // work of `model`: any order for intersecting lines, whose r and t
    // hold in every equation, the one built for the others.
    std::optional<LineExercise> like_model(const Exercise &e,
                                           const PositionSolution &solution,
                                           const Drawn &model) const
    {
        const Position position = solution.position;
        const NiceRules nice = rules_of(position);
        const Work wanted =
            work_of(model.exercise.exercise, model.exercise.solution);
        const std::size_t orders =
            position == Position::intersecting ? row_orders_of.size() : 1;
        for (std::size_t o = 0; o < orders; o++) {
            const Exercise z = reordered(e, row_orders_of[o]);
            const std::optional<PositionSolution> of_z =
                o == 0 ? solution : solve_position(z, nice);
            if (of_z && of_z->position == position &&
                same_work(wanted, work_of(z, *of_z), nice.range))
                return LineExercise{0, z, *of_z};
        }
        return std::nullopt;
    }

    // An exercise of a class not yet on the sheet from the tuple `v`; where
    // the groups are fair and `model` is given, one that asks for its work.
    Built build(Position position, const Tuple &v, Drawn &drawn,
                int tries = class_tries, const Drawn *model = nullptr)
    {
        const HiddenValues hidden = hidden_of(position, v);
        const NiceRules nice = rules_of(position);
        for (int attempt = 0; attempt < tries; attempt++) {
            if (!steps.step() || ++builds > sheet_builds)
                return Built::nothing;
            const std::optional<Exercise> e =
                build_exercise(hidden, nice, random);
            if (!e)
                return Built::nothing;
            if (taken(*e, position))
                continue;
            std::optional<PositionSolution> solution =
                position == Position::identical
                    ? std::optional<PositionSolution>(identical_solution(*e))
                    : solve_position(*e, nice);
            if (!solution || solution->position != position)
                return Built::nothing;
            if (rules.fair && model != nullptr) {
                const std::optional<LineExercise> like =
                    like_model(*e, *solution, *model);
                if (!like)
                    continue;
                drawn = {v, *like};
                return Built::exercise;
            }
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

    // Whether a tuple of group B must be passed over: where the groups
    // are fair, the one of its model in group A.
    bool passed_over(const Tuple &v, const Drawn &model) const
    {
        return rules.fair && v == model.tuple;
    }

    // A listed tuple whose magnitudes lie nearest those of `model`'s (the
    // least sum of differences), its key not in `keys` where one may be;
    // ties in random order.
    std::optional<Drawn> draw_nearest(PositionDraw &draw, const Drawn &model,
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
                sum += std::abs(std::abs(v[j]) - std::abs(model.tuple[j]));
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
                if (known == fresh || passed_over(v, model))
                    continue;
                const Built built =
                    build(draw.position, v, drawn, class_tries, &model);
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

    // A tuple with the magnitudes of `model`'s, its signs drawn, its key
    // not in `keys` where one may be; else, where tuples are listed, one of
    // the nearest magnitudes; else any, as draw_any draws, which tries
    // tuples whose classes seem taken once more.
    std::optional<Drawn> draw_like(PositionDraw &draw, const Drawn &model,
                                   const std::vector<Key> &keys)
    {
        const std::size_t n = draw.slots.size();
        std::vector<std::uint64_t> signs;
        for (std::uint64_t bits = 0; bits < (std::uint64_t{1} << n); bits++) {
            Tuple v = model.tuple;
            bool holds = true;
            for (std::size_t j = 0; j < n; j++) {
                if ((bits >> j & 1) != 0)
                    v[j] = -v[j];
                holds = holds && draw.slots[j].holds(v[j]);
            }
            if (holds && admissible(draw.position, v) && !passed_over(v, model))
                signs.push_back(bits);
        }
        random.shuffle(signs);
        auto with_signs = [&](std::uint64_t bits) {
            Tuple v = model.tuple;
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
                if (build(draw.position, v, drawn, class_tries, &model) ==
                    Built::exercise)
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

GroupRules same_rules(NiceRules rules, bool fair)
{
    return {{rules, rules, rules, rules}, fair};
}

DrawnGroups draw_groups(const std::vector<Position> &order, int groups,
                        const GroupRules &rules, SheetRandom &random,
                        ProgressCounter &steps)
{
    SheetDraw draw{rules, random, steps, {}, {}, {}, 0};
    DrawnGroups drawn_groups{{}, true, Position::identical, 0};
    LineGroups &sheet = drawn_groups.groups;
    std::vector<Drawn> first_group;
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
            draw.put_on_sheet(drawn->exercise.exercise);
            group.push_back(drawn->exercise);
            if (g == 0)
                first_group.push_back(*drawn);
        }
        sheet.push_back(group);
    }
    return drawn_groups;
}
