// Building exercises from their hidden values, row by row. Each of the
// three rows (a_i, u_i, b_i, w_i) of an exercise obeys one equation in the
// hidden values; what spans the rows (which pair of equations determines r
// and t, whether the directions are parallel, whether all twelve numbers
// differ) is left to solve_position, which checks every exercise built.
// With every value within position_value_limit (below 2^20), no product
// below leaves 2^42.
#include "sheets/exercise_builder.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

// Ranges with at most this many nonzero values are searched through
// exhaustively, their values one bit each of a 64-bit mask.
constexpr std::int64_t narrow_values = 64;

// The most steps (a group or a row looked at) of one exhaustive search: a
// search that has not found an exercise by then gives up as if there were
// none. The longest search of the narrow ranges tried, which shows that
// r = t = 1 has no intersecting exercise in -11..1, takes 3 million; the
// budget ends a pathological case within some tens of milliseconds.
constexpr std::int64_t search_budget = std::int64_t{1} << 24;
// The part of it that a search in random order may take.
constexpr std::int64_t random_order_budget = std::int64_t{1} << 16;
// The budget of all searches of position_occurs together.
constexpr std::int64_t occurs_budget = std::int64_t{1} << 26;
// How many of the hidden values nearest 0 position_occurs tries in a wide
// range, for each hidden value of an exercise.
constexpr std::int64_t wide_hidden_values = 8;

// Whole exercises drawn directly before a narrow range is searched, and
// all that a wide range gets.
constexpr int narrow_draws = 8;
constexpr int wide_draws = 64;
// Draws of one row before its exercise is given up.
constexpr int row_draws = 16;
// Random draws of the free row of a skew exercise before the values left
// are tried one by one.
constexpr int free_row_draws = 16;

// A value a student meets: nonzero and inside the range.
bool fits(std::int64_t value, ValueRange range)
{
    return value != 0 && in_range(value, range);
}

// The equation of one row: w = k*u, or w free where k is 0, and
// b = a + p*u + q*w.
struct RowRule {
    std::int64_t k;
    std::int64_t p;
    std::int64_t q;
};

// One row of an exercise, component i of a, u, b and w, and in narrow
// ranges the bits of its values.
struct Row {
    std::int64_t a, u, b, w;
    std::uint64_t bits;
};

// Puts `row` into component i of the exercise.
void set_row(Exercise &e, std::size_t i, const Row &row)
{
    e.a[i] = row.a;
    e.u[i] = row.u;
    e.b[i] = row.b;
    e.w[i] = row.w;
}

// The equations of the three rows for `hidden`. The skew exercise's third
// row is the free one, which must not meet the equation given for it.
std::array<RowRule, 3> row_rules(const HiddenValues &hidden)
{
    switch (hidden.position) {
    case Position::identical:
    case Position::parallel:
        return {RowRule{hidden.k, hidden.point_r[0], 0},
                RowRule{hidden.k, hidden.point_r[1], 0},
                RowRule{hidden.k, hidden.point_r[2], 0}};
    case Position::intersecting:
    case Position::skew:
        break;
    }
    const RowRule crossing{0, hidden.r, -hidden.t};
    return {crossing, crossing, crossing};
}

// True when `hidden` are values the rule allows for their position, with
// those of other positions 0; any other hidden values have no exercise.
bool allowed(const HiddenValues &h, ValueRange range)
{
    const bool no_point_r = h.point_r == Vector{0, 0, 0};
    switch (h.position) {
    case Position::identical:
        return fits(h.k, range) && h.k != 1 && fits(h.point_r[0], range) &&
               h.point_r[1] == h.point_r[0] && h.point_r[2] == h.point_r[0] &&
               h.r == 0 && h.t == 0;
    case Position::parallel:
        return fits(h.k, range) && h.k != 1 && fits(h.point_r[0], range) &&
               fits(h.point_r[1], range) && fits(h.point_r[2], range) &&
               !(h.point_r[1] == h.point_r[0] &&
                 h.point_r[2] == h.point_r[0]) &&
               h.r == 0 && h.t == 0;
    case Position::intersecting:
    case Position::skew:
        return fits(h.r, range) && fits(h.t, range) && h.k == 0 && no_point_r;
    }
    return false;
}

// True when the rules can hold any exercise at all.
bool usable(NiceRules rules)
{
    const std::int64_t values = nonzero_values(rules.range);
    return positions_can_be_worked_out(rules.range) && values >= 1 &&
           (rules.numbers == Numbers::repeated || values >= 12);
}

// The nonzero values of a range, counted from its lower bound.
struct NonzeroValues {
    ValueRange range;

    std::int64_t count() const { return nonzero_values(range); }

    std::int64_t at(std::int64_t index) const
    {
        const std::int64_t v = range.lower + index;
        return zero_inside(range) && v >= 0 ? v + 1 : v;
    }

    std::uint64_t bit(std::int64_t value) const
    {
        const std::int64_t index =
            value - range.lower - (zero_inside(range) && value > 0 ? 1 : 0);
        return std::uint64_t{1} << index;
    }
};

// A nonzero value of `span` drawn with equal chances; nothing when it has
// none.
std::optional<std::int64_t> draw_nonzero(Span span, SheetRandom &random)
{
    if (span.first > span.last)
        return std::nullopt;
    const bool zero = span.first <= 0 && 0 <= span.last;
    const std::int64_t count = span.last - span.first + 1 - (zero ? 1 : 0);
    if (count <= 0)
        return std::nullopt;
    const std::int64_t v = span.first + static_cast<std::int64_t>(random.below(
                                            static_cast<std::uint64_t>(count)));
    return zero && v >= 0 ? v + 1 : v;
}

// The part of `x` inside `range`.
Span intersect(Span x, ValueRange range)
{
    return {std::max<std::int64_t>(x.first, range.lower),
            std::min<std::int64_t>(x.last, range.upper)};
}

// The x with low <= c*x <= high; c is not 0.
Span multiples_between(std::int64_t c, std::int64_t low, std::int64_t high)
{
    if (c > 0)
        return {ceil_div(low, c), floor_div(high, c)};
    return {ceil_div(high, c), floor_div(low, c)};
}

// The a for which a and a + d both lie in the range.
Span points_for(std::int64_t d, ValueRange range)
{
    return {std::max<std::int64_t>(range.lower, range.lower - d),
            std::min<std::int64_t>(range.upper, range.upper - d)};
}

// A row of `rule` drawn directly, its values nonzero and inside the
// range: u from an interval that holds every u for which some w keeps
// |b - a| within the range's width, then w from the values that do, then
// a from those that keep a and b inside, and where `point` is given,
// a + p*u inside it too (where `aimed`, u only from those for which some a
// in the range does that); nothing after row_draws misses.
std::optional<Row> draw_row(RowRule rule, ValueRange range,
                            std::optional<ValueRange> point, bool aimed,
                            SheetRandom &random)
{
    const std::int64_t reach = std::int64_t{range.upper} - range.lower;
    Span us{range.lower, range.upper};
    if (rule.k != 0) {
        us = intersect(steps_in_range(0, rule.k, range), range);
        const Span near = multiples_between(rule.p, -reach, reach);
        us = {std::max(us.first, near.first), std::min(us.last, near.last)};
    } else {
        const std::int64_t qw_low =
            std::min(rule.q * range.lower, rule.q * range.upper);
        const std::int64_t qw_high =
            std::max(rule.q * range.lower, rule.q * range.upper);
        us = intersect(
            multiples_between(rule.p, -qw_high - reach, -qw_low + reach),
            range);
    }
    if (point && aimed && rule.p != 0) {
        const Span reaching = multiples_between(
            rule.p, point->lower - range.upper, point->upper - range.lower);
        us = {std::max(us.first, reaching.first),
              std::min(us.last, reaching.last)};
    }
    for (int attempt = 0; attempt < row_draws; attempt++) {
        const std::optional<std::int64_t> u = draw_nonzero(us, random);
        if (!u)
            return std::nullopt;
        std::optional<std::int64_t> w = rule.k * *u;
        if (rule.k == 0)
            w = draw_nonzero(
                intersect(multiples_between(rule.q, -reach - rule.p * *u,
                                            reach - rule.p * *u),
                          range),
                random);
        if (!w)
            continue;
        const std::int64_t d = rule.p * *u + rule.q * *w;
        Span as = points_for(d, range);
        if (point) {
            const std::int64_t pu = rule.p * *u;
            as = {std::max(as.first, point->lower - pu),
                  std::min(as.last, point->upper - pu)};
        }
        const std::optional<std::int64_t> a = draw_nonzero(as, random);
        if (!a || *a + d == 0)
            continue;
        return Row{*a, *u, *a + d, *w, 0};
    }
    return std::nullopt;
}

// The b that the crossing equation b = a + r*u - t*w gives.
std::int64_t meeting_b(const HiddenValues &hidden, std::int64_t a,
                       std::int64_t u, std::int64_t w)
{
    return a + hidden.r * u - hidden.t * w;
}

// What an exercise built must be: nice under the rules, of the position
// asked and, when `exact`, with exactly the hidden values asked.
struct Goal {
    NiceRules rules;
    HiddenValues hidden;
    bool exact;

    // Where the point of intersection must lie near the range: the bounds
    // of each coordinate a + r*u.
    std::optional<ValueRange> point() const
    {
        if (!rules.near_point || hidden.position != Position::intersecting)
            return std::nullopt;
        return near_range(rules.range);
    }

    bool met_by(const Exercise &e) const
    {
        const std::optional<PositionSolution> solution =
            solve_position(e, rules);
        return solution && solution->position == hidden.position &&
               (!exact || hidden_values_of(*solution) == hidden);
    }
};

// A whole exercise drawn directly, row by row; nothing when a row could
// not be drawn or the exercise misses the goal.
std::optional<Exercise> draw_exercise(const Goal &goal, SheetRandom &random)
{
    const ValueRange range = goal.rules.range;
    const std::array<RowRule, 3> rules = row_rules(goal.hidden);
    const bool skew = goal.hidden.position == Position::skew;
    Exercise e{};
    for (std::size_t i = 0; i < 3; i++) {
        if (skew && i == 2)
            break;
        const std::optional<Row> row = draw_row(
            rules[i], range, goal.point(), goal.rules.aimed_points, random);
        if (!row)
            return std::nullopt;
        set_row(e, i, *row);
    }
    if (skew) {
        const Span all{range.lower, range.upper};
        e.a[2] = *draw_nonzero(all, random);
        e.u[2] = *draw_nonzero(all, random);
        e.w[2] = *draw_nonzero(all, random);
        e.b[2] = *draw_nonzero(all, random);
        if (e.b[2] == meeting_b(goal.hidden, e.a[2], e.u[2], e.w[2]))
            return std::nullopt;
    }
    if (!goal.met_by(e))
        return std::nullopt;
    return e;
}

// Every row of `rule` in a narrow range, with nonzero values inside it,
// four different ones where the numbers must differ, and where `point` is
// given, a + p*u inside it.
std::vector<Row> list_rows(RowRule rule, NiceRules rules,
                           std::optional<ValueRange> point = std::nullopt)
{
    const NonzeroValues values{rules.range};
    std::vector<Row> rows;
    auto add = [&](std::int64_t u, std::int64_t w) {
        const std::int64_t d = rule.p * u + rule.q * w;
        const Span as = points_for(d, rules.range);
        for (std::int64_t a = as.first; a <= as.last; a++) {
            const std::int64_t b = a + d;
            if (a == 0 || b == 0)
                continue;
            if (point && !in_range(a + rule.p * u, *point))
                continue;
            const std::uint64_t bits =
                values.bit(a) | values.bit(u) | values.bit(b) | values.bit(w);
            if (rules.numbers == Numbers::different && std::popcount(bits) != 4)
                continue;
            rows.push_back({a, u, b, w, bits});
        }
    };
    for (std::int64_t i = 0; i < values.count(); i++) {
        const std::int64_t u = values.at(i);
        if (rule.k != 0) {
            if (fits(rule.k * u, rules.range))
                add(u, rule.k * u);
            continue;
        }
        for (std::int64_t j = 0; j < values.count(); j++)
            add(u, values.at(j));
    }
    return rows;
}

// The rows of one list grouped by their u or their w, whichever has
// fewer values, the rows in each group in random order. Where the numbers
// must differ, the three rows of an exercise lie in three groups, and a
// group whose value is taken already is passed over whole. The groups
// come in random order, or the smallest first: a list whose rows cannot
// make an exercise together is gone through far faster that way (with
// r = 1 and t = 42 in 1..64, w = 3 only where b = 1, and the rows with
// w = 1 never fit with those).
struct RowGroups {
    std::vector<std::vector<const Row *>> rows; // one group each
    std::vector<std::uint64_t> bits;            // the bit of each group's value
    std::vector<std::uint64_t> bits_from;       // the bits of group g and later

    RowGroups(const std::vector<Row> &list, ValueRange range,
              bool smallest_first, SheetRandom &random)
    {
        const NonzeroValues values{range};
        std::uint64_t us = 0;
        std::uint64_t ws = 0;
        for (const Row &row : list) {
            us |= values.bit(row.u);
            ws |= values.bit(row.w);
        }
        const bool by_u = std::popcount(us) < std::popcount(ws);
        std::vector<std::vector<const Row *>> by_value(
            static_cast<std::size_t>(values.count()));
        for (const Row &row : list) {
            const std::uint64_t bit = values.bit(by_u ? row.u : row.w);
            by_value[static_cast<std::size_t>(std::countr_zero(bit))].push_back(
                &row);
        }
        std::vector<std::uint64_t> order;
        for (std::size_t i = 0; i < by_value.size(); i++)
            if (!by_value[i].empty())
                order.push_back(i);
        random.shuffle(order);
        if (smallest_first)
            std::stable_sort(
                order.begin(), order.end(),
                [&](std::uint64_t x, std::uint64_t y) {
                    return by_value[static_cast<std::size_t>(x)].size() <
                           by_value[static_cast<std::size_t>(y)].size();
                });
        for (std::uint64_t i : order) {
            const std::vector<const Row *> &group =
                by_value[static_cast<std::size_t>(i)];
            std::vector<std::uint64_t> places(group.size());
            for (std::size_t j = 0; j < places.size(); j++)
                places[j] = j;
            random.shuffle(places);
            std::vector<const Row *> shuffled;
            shuffled.reserve(group.size());
            for (std::uint64_t j : places)
                shuffled.push_back(group[static_cast<std::size_t>(j)]);
            rows.push_back(std::move(shuffled));
            bits.push_back(std::uint64_t{1} << i);
        }
        bits_from.resize(bits.size() + 1);
        for (std::size_t g = bits.size(); g-- > 0;)
            bits_from[g] = bits_from[g + 1] | bits[g];
    }
};

// The exhaustive search of a narrow range: three rows from the lists of
// their equations, mutually disjoint where the numbers must differ, in
// random order, the first exercise that meets the goal. A skew exercise
// takes its third row from the values the first two leave.
struct RowSearch {
    const Goal &goal;
    SheetRandom &random;
    std::array<const std::vector<Row> *, 3> lists;
    // Where the three lists are one and the goal does not mind the order
    // of the rows, each set of rows is tried in one order only: the
    // order of their places in the groups.
    bool one_order;
    std::int64_t &budget;
    std::vector<RowGroups> groups{};
    std::int64_t allowance = 0; // of the budget, for the current order
    Exercise e{};

    bool different() const { return goal.rules.numbers == Numbers::different; }

    bool spend()
    {
        if (allowance <= 0)
            return false;
        allowance--;
        budget--;
        return true;
    }

    // First with the groups in random order, for exercises as varied as
    // the draws give; where that finds nothing within a small part of the
    // budget, again with the smallest groups first.
    std::optional<Exercise> run()
    {
        const std::size_t listed =
            goal.hidden.position == Position::skew ? 2 : 3;
        for (bool smallest_first : {false, true}) {
            groups.clear();
            for (std::size_t i = 0; i < (one_order ? 1 : listed); i++)
                groups.emplace_back(*lists[i], goal.rules.range, smallest_first,
                                    random);
            allowance =
                smallest_first ? budget : std::min(budget, random_order_budget);
            if (rows(0, 0, listed, 0, 0)) {
                if (one_order)
                    reorder_rows();
                return e;
            }
            if (budget <= 0)
                break;
        }
        return std::nullopt;
    }

    // Puts the rows found in one order into a random one; the two rows
    // of a skew exercise that determine r and t stay the first two.
    void reorder_rows()
    {
        const std::size_t movable =
            goal.hidden.position == Position::skew ? 2 : 3;
        for (std::size_t i = movable; i-- > 1;) {
            const auto j = static_cast<std::size_t>(random.below(i + 1));
            std::swap(e.a[i], e.a[j]);
            std::swap(e.u[i], e.u[j]);
            std::swap(e.b[i], e.b[j]);
            std::swap(e.w[i], e.w[j]);
        }
    }

    // Rows from `level` on, taking no value of `used` where the numbers
    // must differ; in one order, from place `row_from` of group
    // `group_from` on.
    bool rows(std::size_t level, std::uint64_t used, std::size_t listed,
              std::size_t group_from, std::size_t row_from)
    {
        if (level == listed)
            return listed == 3 ? goal.met_by(e) : free_row(used);
        const RowGroups &all = groups[one_order ? 0 : level];
        for (std::size_t g = one_order ? group_from : 0; g < all.rows.size();
             g++) {
            if (!spend())
                return false;
            if (different() && (all.bits[g] & used) != 0)
                continue;
            // In one order, the rows still to come lie in this group and
            // later ones, each in its own where the numbers differ.
            if (one_order && different() &&
                std::popcount(all.bits_from[g] & ~used) <
                    static_cast<int>(listed - level))
                return false;
            const std::vector<const Row *> &group = all.rows[g];
            const std::size_t first =
                one_order && g == group_from ? row_from : 0;
            for (std::size_t n = first; n < group.size(); n++) {
                if (!spend())
                    return false;
                const Row &row = *group[n];
                if (different() && (row.bits & used) != 0)
                    continue;
                set_row(e, level, row);
                // Where numbers may repeat, so may rows.
                const std::size_t next = different() ? n + 1 : n;
                if (rows(level + 1, used | row.bits, listed, g, next))
                    return true;
                if (allowance <= 0)
                    return false;
            }
        }
        return false;
    }

    // The third row of a skew exercise: any values left, with b off the
    // equation of the first two; first drawn, then tried one by one.
    bool free_row(std::uint64_t used)
    {
        // Equations I and II must determine r and t. A skew exercise where
        // they do not is one where they do with its rows in another order,
        // so none is lost, and the search never looks for a third row
        // that cannot help.
        if (e.w[0] * e.u[1] - e.u[0] * e.w[1] == 0)
            return false;
        const NonzeroValues values{goal.rules.range};
        std::vector<std::int64_t> left;
        for (std::int64_t i = 0; i < values.count(); i++)
            if (!different() || (values.bit(values.at(i)) & used) == 0)
                left.push_back(values.at(i));
        if (different() && left.size() < 4)
            return false;
        const auto n = static_cast<std::uint64_t>(left.size());
        for (int attempt = 0; attempt < free_row_draws; attempt++) {
            if (!spend())
                return false;
            std::array<std::size_t, 4> pick{};
            if (different()) {
                const std::vector<std::uint64_t> drawn =
                    random.distinct_below(n, 4);
                for (std::size_t x = 0; x < 4; x++)
                    pick[x] = static_cast<std::size_t>(drawn[x]);
            } else {
                for (std::size_t &x : pick)
                    x = static_cast<std::size_t>(random.below(n));
            }
            if (fits_free_row(left[pick[0]], left[pick[1]], left[pick[2]],
                              left[pick[3]]))
                return true;
        }
        for (std::int64_t a : left)
            for (std::int64_t u : left)
                for (std::int64_t w : left)
                    for (std::int64_t b : left) {
                        if (!spend())
                            return false;
                        if (different() && (a == u || a == w || a == b ||
                                            u == w || u == b || w == b))
                            continue;
                        if (fits_free_row(a, u, w, b))
                            return true;
                    }
        return false;
    }

    bool fits_free_row(std::int64_t a, std::int64_t u, std::int64_t w,
                       std::int64_t b)
    {
        if (b == meeting_b(goal.hidden, a, u, w))
            return false;
        set_row(e, 2, {a, u, b, w, 0});
        return goal.met_by(e);
    }
};

// False when the rows of `rows` can make no exercise of `goal`: where the
// numbers must differ, the rows taken from it (three, two for skew lines)
// need as many different u; crossing lines need rows of two directions.
// Lists like these are long in some ranges (with r = t in 1..13 every row
// has u = w), and the search would go through all their pairs.
bool can_hold_three(const std::vector<Row> &rows, const Goal &goal)
{
    if (rows.empty())
        return false;
    if (goal.rules.numbers == Numbers::different) {
        const NonzeroValues values{goal.rules.range};
        std::uint64_t us = 0;
        for (const Row &row : rows)
            us |= values.bit(row.u);
        const int taken = goal.hidden.position == Position::skew ? 2 : 3;
        if (std::popcount(us) < taken)
            return false;
    }
    if (goal.hidden.position == Position::intersecting ||
        goal.hidden.position == Position::skew) {
        const Row &first = rows.front();
        return std::any_of(rows.begin(), rows.end(), [&](const Row &row) {
            return row.w * first.u != first.w * row.u;
        });
    }
    return true;
}

// The exhaustive search for an exercise of `goal` with rows of `rules`.
std::optional<Exercise> search_rows(const Goal &goal,
                                    const std::array<RowRule, 3> &rules,
                                    SheetRandom &random, std::int64_t &budget)
{
    std::array<std::vector<Row>, 3> lists;
    lists[0] = list_rows(rules[0], goal.rules, goal.point());
    const bool same = rules[1].k == rules[0].k && rules[1].p == rules[0].p &&
                      rules[1].q == rules[0].q && rules[2].k == rules[0].k &&
                      rules[2].p == rules[0].p && rules[2].q == rules[0].q;
    for (std::size_t i = 1; i < 3 && !same; i++)
        lists[i] = list_rows(rules[i], goal.rules, goal.point());
    if (same && !can_hold_three(lists[0], goal))
        return std::nullopt;
    const std::vector<Row> *first = &lists[0];
    RowSearch search{
        goal,
        random,
        {first, same ? first : &lists[1], same ? first : &lists[2]},
        same,
        budget};
    return search.run();
}

// The `count` nonzero values of the range nearest 0, the positive one
// first of two as near, for hidden values tried in turn.
std::vector<std::int64_t> nearest_zero(ValueRange range, std::int64_t count)
{
    std::vector<std::int64_t> list;
    std::int64_t m = 1;
    if (range.lower > 0)
        m = range.lower;
    else if (range.upper < 0)
        m = -std::int64_t{range.upper};
    for (; std::ssize(list) < count &&
           (in_range(m, range) || in_range(-m, range));
         m++) {
        if (in_range(m, range))
            list.push_back(m);
        if (in_range(-m, range) && std::ssize(list) < count)
            list.push_back(-m);
    }
    return list;
}

// An exercise of `goal`: drawn directly, and in narrow ranges searched
// for when the draws miss, within `budget`.
std::optional<Exercise> find_exercise(const Goal &goal, SheetRandom &random,
                                      std::int64_t &budget)
{
    const bool narrow = nonzero_values(goal.rules.range) <= narrow_values;
    for (int n = 0; n < (narrow ? narrow_draws : wide_draws); n++)
        if (std::optional<Exercise> drawn = draw_exercise(goal, random))
            return drawn;
    if (!narrow)
        return std::nullopt;
    return search_rows(goal, row_rules(goal.hidden), random, budget);
}

} // namespace

HiddenValues hidden_values_of(const PositionSolution &solution)
{
    HiddenValues hidden{solution.position, 0, {0, 0, 0}, 0, 0};
    switch (solution.position) {
    case Position::identical:
    case Position::parallel:
        hidden.k = solution.k;
        hidden.point_r = solution.point_r;
        break;
    case Position::intersecting:
    case Position::skew:
        hidden.r = solution.r;
        hidden.t = solution.t;
        break;
    }
    return hidden;
}

std::optional<Exercise> build_exercise(const HiddenValues &hidden,
                                       NiceRules rules, SheetRandom &random)
{
    if (!usable(rules) || !allowed(hidden, rules.range))
        return std::nullopt;
    std::int64_t budget = search_budget;
    std::optional<Exercise> found =
        find_exercise({rules, hidden, true}, random, budget);
    if (found && hidden.position == Position::identical) {
        found->k = hidden.k;
        found->s = hidden.point_r[0];
    }
    return found;
}

bool position_occurs(Position position, NiceRules rules)
{
    if (!usable(rules))
        return false;
    SheetRandom random(1);
    std::int64_t budget = occurs_budget;
    const bool narrow = nonzero_values(rules.range) <= narrow_values;
    // Hidden values nearest 0 first: they have the most exercises.
    const std::vector<std::int64_t> values =
        nearest_zero(rules.range, narrow ? narrow_values : wide_hidden_values);
    for (std::int64_t x : values) {
        if (position == Position::parallel && narrow) {
            if (x == 1)
                continue;
            // Every row of every point test's r, in one list.
            std::vector<Row> rows;
            for (std::int64_t r : values) {
                const std::vector<Row> some = list_rows({x, r, 0}, rules);
                rows.insert(rows.end(), some.begin(), some.end());
            }
            const Goal goal{rules, {position, x, {0, 0, 0}, 0, 0}, false};
            RowSearch search{goal, random, {&rows, &rows, &rows}, true, budget};
            if (search.run())
                return true;
            if (budget <= 0)
                return false;
            continue;
        }
        for (std::size_t j = 0; j < values.size(); j++) {
            const std::int64_t y = values[j];
            HiddenValues h{position, 0, {0, 0, 0}, 0, 0};
            switch (position) {
            case Position::identical:
                h.k = x;
                h.point_r = {y, y, y};
                break;
            case Position::parallel: // wide ranges only
                h.k = x;
                h.point_r = {y, y, values[j == 0 ? 1 : 0]};
                break;
            case Position::intersecting:
            case Position::skew:
                h.r = x;
                h.t = y;
                break;
            }
            if (allowed(h, rules.range) &&
                find_exercise({rules, h, false}, random, budget))
                return true;
            if (budget <= 0)
                return false;
        }
    }
    return false;
}
