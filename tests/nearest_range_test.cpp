// The nearest range with exercises: the range itself where it has some,
// else the first of it widened at both ends that has, held against counts
// and the positions that occur; nothing for empty ranges and those that
// no widening within the limits helps.
#include "search/exercise_numbers.h"
#include "sheets/exercise_builder.h"
#include "sheets/nearest_range.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace {

// Whether `range` holds an identical exercise, by a whole count.
bool has_identical(ValueRange range)
{
    return count_exercises(range, 0, no_progress()).count > 0;
}

std::string text(std::optional<ValueRange> range)
{
    return range ? std::to_string(range->lower) + ".." +
                       std::to_string(range->upper)
                 : "none";
}

// The tests of the two kinds of lines: identical ones that can be
// numbered, and those of the chosen positions.
const RangeTests identical_tests{[](ValueRange) { return true; },
                                 has_identical_exercise,
                                 identical_exercises_numbered};
const RangeTests position_tests{positions_can_be_worked_out,
                                has_chosen_position,
                                [](const SheetSettings &) { return true; }};

TEST(NearestRange, IdenticalSheets)
{
    struct Row {
        ValueRange asked;
        std::optional<ValueRange> nearest;
    };
    const Row rows[] = {
        {{-6, 6}, ValueRange{-6, 6}}, // has exercises itself
        {{-3, 3}, ValueRange{-6, 6}}, // too few values up to -5..5
        {{-5, 5}, ValueRange{-6, 6}}, // one step
        {{1, 11}, ValueRange{1, 12}}, // all positive, one value short
        {{1, 12}, ValueRange{1, 12}}, // enough of them
        {{3, 2}, std::nullopt},       // empty
        {{2000000000, 2000000011}, std::nullopt}, // too large all along
        {{2147483640, 2147483647}, std::nullopt}, // the end of the values
    };
    for (const Row &row : rows) {
        const SheetSettings settings{row.asked, 0, 6, 1, 1};
        const auto nearest = nearest_range(settings, identical_tests);
        const std::string asked = text(row.asked);
        EXPECT_EQ(text(nearest), text(row.nearest)) << asked;
        if (!nearest)
            continue;
        // It has an exercise, and no range with fewer values added does.
        EXPECT_TRUE(has_identical(*nearest)) << asked;
        const std::int64_t added = width(*nearest) - width(row.asked);
        for (std::int64_t below = 0; below < added; below++) {
            const ValueRange narrower{
                static_cast<std::int32_t>(row.asked.lower - below),
                static_cast<std::int32_t>(row.asked.upper + added - 1 - below)};
            EXPECT_FALSE(has_identical(narrower)) << asked;
        }
    }
}

// A range beyond the numbering limit gives no sheet of identical lines,
// so it is never offered, nor anything wider, which holds it: near these
// ranges all negative, the first with exercises have millions.
TEST(NearestRange, OffersOnlyARangeWhoseExercisesCanBeNumbered)
{
    const ValueRange asked[] = {
        {-50, -1}, {-100, -1}, {-30, 0}, {-1000, -1}, {-2147483647 - 1, -1}};
    for (const ValueRange range : asked) {
        const SheetSettings settings{range, 0, 6, 1, 1};
        EXPECT_EQ(text(nearest_range(settings, identical_tests)), "none")
            << text(range);
    }
}

TEST(NearestRange, MixedSheetsOfTheChosenPositions)
{
    constexpr PositionChoice all = {true, true, true, true};
    constexpr PositionChoice identical_only = {true, false, false, false};
    struct Row {
        ValueRange asked;
        PositionChoice chosen;
        Numbers numbers;
        std::optional<ValueRange> nearest;
    };
    const Row rows[] = {
        {{-6, 6}, all, Numbers::different, ValueRange{-6, 6}},
        {{-3, 3}, all, Numbers::different, ValueRange{-6, 6}},
        {{-3, 3}, identical_only, Numbers::different, ValueRange{-6, 6}},
        {{1, 11}, identical_only, Numbers::different, ValueRange{1, 12}},
        // Beyond position_value_limit, no mixed sheet at all.
        {{999990, 1000010}, all, Numbers::different, std::nullopt},
        {{3, 2}, all, Numbers::repeated, std::nullopt},
    };
    for (const Row &row : rows) {
        SheetSettings settings{row.asked, 0, 6, 1, 1};
        settings.positions = row.chosen;
        settings.numbers = row.numbers;
        const auto nearest = nearest_range(settings, position_tests);
        const std::string asked = text(row.asked);
        EXPECT_EQ(text(nearest), text(row.nearest)) << asked;
        if (!nearest)
            continue;
        // A chosen position occurs in it.
        const NiceRules rules{*nearest, row.numbers};
        bool occurs = false;
        for (std::size_t p = 0; p < row.chosen.size(); p++)
            occurs =
                occurs || (row.chosen[p] &&
                           position_occurs(static_cast<Position>(p), rules));
        EXPECT_TRUE(occurs) << asked;
    }
}

} // namespace
