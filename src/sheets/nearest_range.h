// The nearest range around one without exercises that has some of a
// sheet's kind, so that the page can offer it. Pure: no I/O.
#pragma once

#include "sheets/worksheet.h"

#include <optional>

// What a kind of sheet asks of a range it is drawn from.
struct RangeTests {
    // Whether the kind works out exercises of `range` at all.
    bool (*works_out)(ValueRange range);
    // Whether the range of `settings` holds an exercise of the kind.
    bool (*has_exercise)(const SheetSettings &settings);
    // Whether a sheet can be drawn from the range of `settings`, which holds
    // an exercise of the kind.
    bool (*gives_sheet)(const SheetSettings &settings);
};
// The most values nearest_range adds to a range, at either end.
constexpr int nearest_range_steps = 16;

// Whether the range of `settings` holds an identical exercise.
bool has_identical_exercise(const SheetSettings &settings);

// True: for the kinds where every range that holds an exercise of a
// chosen position gives a sheet.
bool every_range_gives_sheet(const SheetSettings &settings);

// Whether the identical exercises of the range of `settings` can be counted
// and numbered on a sheet.
bool identical_exercises_numbered(const SheetSettings &settings);

// Whether the range of `settings` holds an exercise of a chosen position
// under its rules (range and numbers).
bool has_chosen_position(const SheetSettings &settings);

// The range nearest that of `settings` that passes `tests`: the range
// itself where it does, else one with as few values added at its ends as
// can be (up to nearest_range_steps), of those the nearest symmetric about
// 0, then the lowest; within the limits of a range and those the kind
// works out. A range with an exercise that gives no sheet is never
// offered, nor, where every wider range holds it, any other. Nothing where
// none of these passes, and for an empty range.
std::optional<ValueRange> nearest_range(const SheetSettings &settings,
                                        const RangeTests &tests);
