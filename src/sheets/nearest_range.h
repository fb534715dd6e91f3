// The nearest range around one without exercises that has some of a
// sheet's kind, so that the page can offer it. Pure: no I/O.
#pragma once

#include "sheets/worksheet.h"

#include <optional>

// The kinds of sheet: of identical lines, or of the chosen positions.
enum class SheetKind { identical, mixed };

// The most values nearest_range adds to a range, at either end.
constexpr int nearest_range_steps = 16;

// Whether the range of `settings` holds an exercise that a sheet of `kind`
// shows: an identical one, or one of a chosen position under the rules of
// `settings` (range and numbers).
bool range_has_exercise(const SheetSettings &settings, SheetKind kind);

// The range nearest that of `settings` with an exercise of `kind`: the
// range itself where it has one, else one with as few values added at its
// ends as can be (up to nearest_range_steps), of those the nearest
// symmetric about 0, then the lowest; within the limits of a range (for
// mixed sheets, position_value_limit). For identical lines only a range
// whose exercises can be numbered on a sheet is offered. Nothing where
// none of these has one, and for an empty range.
std::optional<ValueRange> nearest_range(const SheetSettings &settings,
                                        SheetKind kind);
