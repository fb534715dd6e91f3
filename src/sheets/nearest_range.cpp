// The nearest range with exercises: the asked range widened step by step
// until an identical exercise, or one of a chosen position, occurs.
#include "sheets/nearest_range.h"

#include "search/exercise_numbers.h"
#include "search/exercise_search.h"
#include "sheets/exercise_builder.h"

#include <cstddef>
#include <cstdint>
#include <limits>

bool range_has_exercise(const SheetSettings &settings, SheetKind kind)
{
    const ValueRange range = settings.range;
    if (range.lower > range.upper)
        return false;
    if (kind == SheetKind::identical) {
        if (why_no_exercise(range) != EmptyReason::none)
            return false;
        // A count that stops at the first exercise.
        return count_exercises(range, 0, no_progress()).count > 0;
    }
    if (!positions_can_be_worked_out(range))
        return false;
    const NiceRules rules{range, settings.numbers};
    if (rules.numbers == Numbers::different && nonzero_values(range) < 12)
        return false;
    for (std::size_t p = 0; p < settings.positions.size(); p++) {
        if (settings.positions[p] &&
            position_occurs(static_cast<Position>(p), rules))
            return true;
    }
    return false;
}

std::optional<ValueRange> nearest_range(const SheetSettings &settings,
                                        SheetKind kind)
{
    if (settings.range.lower > settings.range.upper)
        return std::nullopt;
    SheetSettings widened = settings;
    for (int step = 0; step <= nearest_range_steps; step++) {
        const std::int64_t lower = std::int64_t{settings.range.lower} - step;
        const std::int64_t upper = std::int64_t{settings.range.upper} + step;
        if (lower < std::numeric_limits<std::int32_t>::min() ||
            upper > std::numeric_limits<std::int32_t>::max())
            return std::nullopt;
        widened.range = {static_cast<std::int32_t>(lower),
                         static_cast<std::int32_t>(upper)};
        if (kind == SheetKind::mixed &&
            !positions_can_be_worked_out(widened.range))
            return std::nullopt;
        if (range_has_exercise(widened, kind))
            return widened.range;
    }
    return std::nullopt;
}
