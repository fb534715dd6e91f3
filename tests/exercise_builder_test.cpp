// Exercises built from their hidden values, held against the rule worked
// out again in exact fractions and, in small ranges, against a search
// through every exercise the hidden values allow.
#include "exact_positions.h"
#include "exercise_fixtures.h"
#include "parallel_listing.h"
#include "sheets/exercise_builder.h"
#include "sheets/mixed_sheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr std::array<Position, 4> positions = {
    Position::identical, Position::parallel, Position::intersecting,
    Position::skew};

std::string name_of(NiceRules rules)
{
    return std::to_string(rules.range.lower) + ".." +
           std::to_string(rules.range.upper) +
           (rules.numbers == Numbers::repeated ? " repeated" : " different");
}

// A nonzero value of `range` drawn with equal chances.
std::int64_t any_value(ValueRange range, SheetRandom &random)
{
    for (;;) {
        const std::int64_t v =
            range.lower + static_cast<std::int64_t>(random.below(
                              static_cast<std::uint64_t>(width(range))));
        if (v != 0)
            return v;
    }
}

// Hidden values of `position` drawn from the range, as a sheet might try
// them; some of them (k = 1, three equal r) no exercise can have.
HiddenValues any_hidden(Position position, ValueRange range,
                        SheetRandom &random)
{
    HiddenValues h{position, 0, {0, 0, 0}, 0, 0};
    switch (position) {
    case Position::identical: {
        h.k = any_value(range, random);
        const std::int64_t s = any_value(range, random);
        h.point_r = {s, s, s};
        break;
    }
    case Position::parallel:
        h.k = any_value(range, random);
        for (std::int64_t &r : h.point_r)
            r = any_value(range, random);
        break;
    case Position::intersecting:
    case Position::skew:
        h.r = any_value(range, random);
        h.t = any_value(range, random);
        break;
    }
    return h;
}

// The built exercise is nice under `rules` and a student finds exactly
// the hidden values asked for, as the exact fractions work it out.
void expect_built_right(const Exercise &e, const HiddenValues &h,
                        NiceRules rules)
{
    const std::optional<exact::Found> found = exact::solve(e, rules);
    ASSERT_TRUE(found.has_value()) << name_of(rules);
    EXPECT_EQ(found->position, h.position);
    const bool parallel_directions =
        h.position == Position::identical || h.position == Position::parallel;
    if (parallel_directions) {
        EXPECT_EQ(found->k, h.k);
        EXPECT_EQ(found->point_r, h.point_r);
    } else {
        EXPECT_EQ(found->r, h.r);
        EXPECT_EQ(found->t, h.t);
    }
    const bool identical = h.position == Position::identical;
    EXPECT_EQ(e.k, identical ? h.k : 0);
    EXPECT_EQ(e.s, identical ? h.point_r[0] : 0);
}

TEST(BuildExercise, GivesNiceExercisesWithTheHiddenValuesAsked)
{
    struct Rules {
        NiceRules rules;
        int least; // crossing exercises of 100 tried, at the least
    };
    // Crossing lines have exercises for most hidden values in these
    // ranges, fewer where all values lie far from 0; a builder that gives
    // up too soon shows in their count.
    const Rules table[] = {
        {{{-6, 6}}, 60},
        {{{1, 12}}, 60},
        {{{-3, 3}, Numbers::repeated}, 90},
        {{{1, 9}, Numbers::repeated}, 90},
        {{{-20, 20}}, 90},
        {{{5, 60}}, 90},
        {{{-1000, 1000}}, 90},
        {{{-1000000, 1000000}}, 90},
        {{{-1000000, 1000000}, Numbers::repeated}, 90},
        {{{999000, 1000000}}, 10},
    };
    SheetRandom random(2024);
    for (const auto &[rules, least] : table) {
        std::array<int, 4> built{};
        for (int n = 0; n < 400; n++) {
            const Position position =
                positions[static_cast<std::size_t>(n % 4)];
            const HiddenValues h = any_hidden(position, rules.range, random);
            const std::optional<Exercise> e = build_exercise(h, rules, random);
            if (!e)
                continue;
            built[static_cast<std::size_t>(n % 4)]++;
            expect_built_right(*e, h, rules);
        }
        EXPECT_GE(built[2], least) << name_of(rules);
        EXPECT_GE(built[3], least) << name_of(rules);
    }
}

// The hidden values of nice exercises found otherwise have an exercise, so
// the builder must find one: exercises of the search for identical lines,
// the parallel ones of a search of mixed sheets that keep the rule, and
// random twelve values that happen to be nice.
TEST(BuildExercise, FindsOneWhereOneIsKnown)
{
    std::vector<std::pair<Exercise, NiceRules>> known;
    const std::vector<Exercise> identical = all_exercises({-6, 6});
    for (std::size_t i = 0; i < identical.size(); i += 37)
        known.push_back({identical[i], {{-6, 6}}});
    const std::optional<std::vector<Exercise>> parallel =
        list_parallel({1, 12}, 4096, no_progress());
    for (const Exercise &e : *parallel)
        known.push_back({e, {{1, 12}}});
    // The twelve values of -6..6 in random orders, and any values of
    // -3..3 where they may repeat.
    SheetRandom draws(8);
    std::vector<std::uint64_t> order(12);
    for (std::size_t i = 0; i < order.size(); i++)
        order[i] = i;
    for (int n = 0; n < 20000; n++) {
        draws.shuffle(order);
        ShownValues v{};
        for (std::size_t i = 0; i < v.size(); i++) {
            const auto x = static_cast<std::int64_t>(order[i]) - 6;
            v[i] = x >= 0 ? x + 1 : x;
        }
        known.push_back({lines_of(v), {{-6, 6}}});
        for (std::int64_t &x : v)
            x = any_value({-3, 3}, draws);
        known.push_back({lines_of(v), {{-3, 3}, Numbers::repeated}});
    }
    std::array<int, 4> tried{};
    SheetRandom random(3);
    for (const auto &[e, rules] : known) {
        const std::optional<exact::Found> f = exact::solve(e, rules);
        if (!f)
            continue;
        const HiddenValues h{f->position, f->k, f->point_r, f->r, f->t};
        tried[static_cast<std::size_t>(h.position)]++;
        const std::optional<Exercise> built = build_exercise(h, rules, random);
        ASSERT_TRUE(built.has_value()) << name_of(rules);
        expect_built_right(*built, h, rules);
    }
    for (int count : tried)
        EXPECT_GT(count, 20);
}

// Hidden values whose exercises are so rare in these ranges that drawing
// rows at random misses them: the search through every row finds one.
TEST(BuildExercise, FindsRareExercisesOfNarrowRanges)
{
    const std::pair<HiddenValues, NiceRules> table[] = {
        {{Position::intersecting, 0, {0, 0, 0}, 1, 9}, {{1, 16}}},
        {{Position::intersecting, 0, {0, 0, 0}, 2, 15}, {{1, 20}}},
        {{Position::intersecting, 0, {0, 0, 0}, -8, 6}, {{-8, 8}}},
    };
    for (const auto &[h, rules] : table) {
        SheetRandom random(1);
        const std::optional<Exercise> e = build_exercise(h, rules, random);
        ASSERT_TRUE(e.has_value()) << name_of(rules);
        expect_built_right(*e, h, rules);
    }
}

// The draws stay as they are: a sheet number gives the same exercises in
// every later version. One exercise of each way of building: the search
// of a narrow range, and direct draws in a wide one.
TEST(BuildExercise, PinnedExercises)
{
    struct Pinned {
        HiddenValues hidden;
        NiceRules rules;
        ShownValues shown;
    };
    const Pinned table[] = {
        {{Position::intersecting, 0, {0, 0, 0}, 2, -3},
         {{-6, 6}},
         {-6, 6, 5, -1, 3, 4, -2, -3, 1, 2, -5, -4}},
        {{Position::parallel, 2, {1, -1, 2}, 0, 0},
         {{-6, 6}},
         {-4, -3, 1, -1, 3, 2, -5, -6, 5, -2, 6, 4}},
        {{Position::skew, 0, {0, 0, 0}, 5, 7},
         {{-1000, 1000}},
         {-882, -863, -75, 414, 765, 909, 929, 813, -26, 37, 307, -995}},
        {{Position::identical, -3, {4, 4, 4}, 0, 0},
         {{-1000, 1000}, Numbers::repeated},
         {852, -906, 543, -206, 262, 44, 28, 142, 719, 618, -786, -132}},
    };
    for (const Pinned &pinned : table) {
        SheetRandom random(42);
        const std::optional<Exercise> e =
            build_exercise(pinned.hidden, pinned.rules, random);
        ASSERT_TRUE(e.has_value());
        EXPECT_EQ(shown_values(*e), pinned.shown);
    }
}

// Hidden values that the rule itself refuses, that the rules' range
// cannot hold, or that no exercise can have give nothing.
TEST(BuildExercise, RefusesHiddenValuesNoExerciseHas)
{
    struct Row {
        const char *what;
        NiceRules rules;
        HiddenValues hidden;
    };
    const Row rows[] = {
        {"k = 1", {{-20, 20}}, {Position::identical, 1, {2, 2, 2}, 0, 0}},
        {"s = 0", {{-20, 20}}, {Position::identical, 2, {0, 0, 0}, 0, 0}},
        {"identical with unequal r",
         {{-20, 20}},
         {Position::identical, 2, {1, 2, 2}, 0, 0}},
        {"parallel with three equal r",
         {{-20, 20}},
         {Position::parallel, 2, {3, 3, 3}, 0, 0}},
        {"parallel with r = 21 outside",
         {{-20, 20}},
         {Position::parallel, 2, {1, 2, 21}, 0, 0}},
        {"intersecting with t = 0",
         {{-20, 20}},
         {Position::intersecting, 0, {0, 0, 0}, 2, 0}},
        {"intersecting with a k",
         {{-20, 20}},
         {Position::intersecting, 2, {0, 0, 0}, 2, 3}},
        {"skew with r = -21 outside",
         {{-20, 20}},
         {Position::skew, 0, {0, 0, 0}, -21, 3}},
        {"eleven values that must differ",
         {{1, 11}},
         {Position::skew, 0, {0, 0, 0}, 2, 3}},
        // Each row has b + w = a + u, so the twelve values would add up
        // to an even number; those of -11..1 add up to -65.
        {"r = t = 1 where the twelve values add up to an odd number",
         {{-11, 1}},
         {Position::intersecting, 0, {0, 0, 0}, 1, 1}},
        {"an empty range", {{3, 2}}, {Position::skew, 0, {0, 0, 0}, 2, 3}},
        {"a range beyond the limit",
         {{-1000001, 1000}},
         {Position::intersecting, 0, {0, 0, 0}, 2, 3}},
    };
    for (const Row &row : rows) {
        SheetRandom random(1);
        EXPECT_FALSE(build_exercise(row.hidden, row.rules, random).has_value())
            << row.what;
    }
}

// --- Every exercise the hidden values allow, in small ranges ---

// One row a_i u_i b_i w_i.
using Row = std::array<std::int64_t, 4>;

// Every row with values nonzero and inside the range that meets the
// equation of row i in a nice exercise with hidden values `h`: w = k*u and
// b = a + r_i*u for parallel directions, a + r*u = b + t*w otherwise.
std::vector<Row> rows_meeting(const HiddenValues &h, std::size_t i,
                              ValueRange range)
{
    std::vector<Row> rows;
    auto fits = [&](std::int64_t v) { return v != 0 && in_range(v, range); };
    for (std::int64_t a = range.lower; a <= range.upper; a++)
        for (std::int64_t u = range.lower; u <= range.upper; u++)
            for (std::int64_t w = range.lower; w <= range.upper; w++) {
                const bool parallel = h.position == Position::identical ||
                                      h.position == Position::parallel;
                if (parallel && w != h.k * u)
                    continue;
                const std::int64_t b =
                    parallel ? a + h.point_r[i] * u : a + h.r * u - h.t * w;
                if (fits(a) && fits(u) && fits(b) && fits(w))
                    rows.push_back({a, u, b, w});
            }
    return rows;
}

Exercise exercise_of_rows(const Row &x, const Row &y, const Row &z)
{
    return {{x[0], y[0], z[0]},
            {x[1], y[1], z[1]},
            {x[2], y[2], z[2]},
            {x[3], y[3], z[3]},
            0,
            0};
}

bool has_hidden_values(const Exercise &e, const HiddenValues &h,
                       NiceRules rules)
{
    const std::optional<exact::Found> f = exact::solve(e, rules);
    if (!f || f->position != h.position)
        return false;
    if (h.position == Position::identical || h.position == Position::parallel)
        return f->k == h.k && f->point_r == h.point_r;
    return f->r == h.r && f->t == h.t;
}

// Whether any nice exercise has the hidden values `h`. Every row of an
// identical, parallel or intersecting exercise meets its equation. The
// two rows of a skew exercise that determine r and t meet it, and the
// rows of any skew exercise can be put in an order where they are the
// first two, so the third row runs through every value.
bool any_exercise(const HiddenValues &h, NiceRules rules)
{
    const ValueRange range = rules.range;
    const std::vector<Row> first = rows_meeting(h, 0, range);
    const std::vector<Row> second = rows_meeting(h, 1, range);
    std::vector<Row> third;
    if (h.position != Position::skew) {
        third = rows_meeting(h, 2, range);
    } else {
        for (std::int64_t a = range.lower; a <= range.upper; a++)
            for (std::int64_t u = range.lower; u <= range.upper; u++)
                for (std::int64_t b = range.lower; b <= range.upper; b++)
                    for (std::int64_t w = range.lower; w <= range.upper; w++)
                        if (a != 0 && u != 0 && b != 0 && w != 0)
                            third.push_back({a, u, b, w});
    }
    auto apart = [&](const Row &x, const Row &y) {
        if (rules.numbers == Numbers::repeated)
            return true;
        for (std::int64_t v : x)
            if (std::find(y.begin(), y.end(), v) != y.end())
                return false;
        return true;
    };
    for (const Row &x : first)
        for (const Row &y : second) {
            if (!apart(x, y))
                continue;
            // Two rows of crossing lines that determine nothing need not
            // be looked at further, for speed alone.
            if (h.position == Position::skew && x[3] * y[1] == x[1] * y[3])
                continue;
            for (const Row &z : third)
                if (apart(x, z) && apart(y, z) &&
                    has_hidden_values(exercise_of_rows(x, y, z), h, rules))
                    return true;
        }
    return false;
}

// Every allowed hidden value of `position` in `range`.
std::vector<HiddenValues> all_hidden(Position position, ValueRange range)
{
    std::vector<std::int64_t> values;
    for (std::int64_t v = range.lower; v <= range.upper; v++)
        if (v != 0)
            values.push_back(v);
    std::vector<HiddenValues> all;
    for (std::int64_t x : values)
        for (std::int64_t y : values) {
            if (position == Position::intersecting ||
                position == Position::skew) {
                all.push_back({position, 0, {0, 0, 0}, x, y});
                continue;
            }
            if (x == 1)
                continue;
            if (position == Position::identical) {
                all.push_back({position, x, {y, y, y}, 0, 0});
                continue;
            }
            for (std::int64_t r1 : values)
                for (std::int64_t r2 : values)
                    if (y != r1 || y != r2)
                        all.push_back({position, x, {y, r1, r2}, 0, 0});
        }
    return all;
}

// Where the builder finds nothing, no exercise exists, for every hidden
// value of small ranges: where the numbers may repeat, and where all
// twelve values of -6..6 must show once each.
TEST(BuildExercise, NothingOnlyWhereNoExerciseExists)
{
    for (const NiceRules rules :
         {NiceRules{{1, 6}, Numbers::repeated},
          NiceRules{{2, 7}, Numbers::repeated}, NiceRules{{-6, 6}}}) {
        SheetRandom random(5);
        int nothing = 0;
        for (Position position : positions)
            for (const HiddenValues &h : all_hidden(position, rules.range)) {
                if (build_exercise(h, rules, random))
                    continue;
                nothing++;
                EXPECT_FALSE(any_exercise(h, rules))
                    << name_of(rules) << " position "
                    << static_cast<int>(position) << " k " << h.k << " r "
                    << h.point_r[0] << " " << h.point_r[1] << " "
                    << h.point_r[2] << " r " << h.r << " t " << h.t;
            }
        EXPECT_GT(nothing, 0) << name_of(rules);
    }
}

// Which positions small ranges hold, as trying every exercise of the
// tiny ones shows, and the search through every hidden value confirms.
TEST(PositionOccurs, AgreesWithEveryHiddenValueTried)
{
    struct Holds {
        NiceRules rules;
        std::array<bool, 4> holds; // identical, parallel, intersecting, skew
    };
    const Holds rows[] = {
        {{{1, 2}, Numbers::repeated}, {true, false, true, true}},
        {{{-1, 1}, Numbers::repeated}, {false, false, true, true}},
        {{{1, 3}, Numbers::repeated}, {true, true, true, true}},
        {{{2, 4}, Numbers::repeated}, {false, false, true, true}},
        {{{2, 7}, Numbers::repeated}, {true, false, true, true}},
        {{{1, 11}}, {false, false, false, false}},
        {{{1, 12}}, {true, true, true, true}},
        {{{-6, 6}}, {true, true, true, true}},
    };
    for (const Holds &row : rows)
        for (std::size_t p = 0; p < 4; p++) {
            EXPECT_EQ(position_occurs(positions[p], row.rules), row.holds[p])
                << name_of(row.rules) << " position " << p;
            // Eleven values cannot show twelve different numbers; the
            // search would go through every hidden value in vain.
            if (nonzero_values(row.rules.range) < 12 &&
                row.rules.numbers == Numbers::different)
                continue;
            bool any = false;
            for (const HiddenValues &h :
                 all_hidden(positions[p], row.rules.range))
                if (any_exercise(h, row.rules)) {
                    any = true;
                    break;
                }
            EXPECT_EQ(any, row.holds[p])
                << name_of(row.rules) << " position " << p;
        }
}

} // namespace
