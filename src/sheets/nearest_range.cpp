// The nearest range with exercises: the asked range widened step by step
// until one passes a kind's tests; and the tests of the kinds of lines.
#include "sheets/nearest_range.h"

#include "search/exercise_numbers.h"
#include "search/exercise_search.h"
#include "sheets/exercise_builder.h"

#include <cstddef>
#include <cstdint>
#include <limits>

bool every_range_gives_sheet(const SheetSettings &)
{
    return true;
}

bool has_identical_exercise(const SheetSettings &settings)
{
    const ValueRange range = settings.range;
    if (range.lower > range.upper ||
        why_no_exercise(range) != EmptyReason::none)
        return false;
    // A count that stops at the first exercise.
    return count_exercises(range, 0, no_progress()).count > 0;
}

bool identical_exercises_numbered(const SheetSettings &settings)
{
    return count_exercises(settings.range, numbered_exercise_limit,
                           no_progress())
               .state == CountState::exact;
}

bool has_chosen_position(const SheetSettings &settings)
{
    const ValueRange range = settings.range;
    if (range.lower > range.upper || !positions_can_be_worked_out(range))
        return false;
    const NiceRules rules = nice_rules(settings);
    if (rules.numbers == Numbers::different && nonzero_values(range) < 12)
        return false;
    for (std::size_t p = 0; p < settings.positions.size(); p++) {
        if (settings.positions[p] &&
            position_rules(static_cast<Position>(p), settings))
            return true;
    }
    return false;
}

namespace {

// How far `range` lies from being symmetric about 0.
std::int64_t off_centre(std::int64_t lower, std::int64_t upper)
{
    const std::int64_t sum = lower + upper;
    return sum < 0 ? -sum : sum;
}

} // namespace

std::optional<ValueRange> nearest_range(const SheetSettings &settings,
                                        const RangeTests &tests)
{
    const ValueRange asked = settings.range;
    if (asked.lower > asked.upper)
        return std::nullopt;
    SheetSettings widened = settings;
    for (int step = 0; step <= nearest_range_steps; step++) {
        // The ranges `step` values wider, lower by `below` of them; those
        // nearer symmetric about 0 first, then those lower down.
        std::optional<ValueRange> found;
        std::int64_t found_off = 0;
        bool too_many = false;
        for (int below = 0; below <= step; below++) {
            const std::int64_t lower = std::int64_t{asked.lower} - below;
            const std::int64_t upper =
                std::int64_t{asked.upper} + (step - below);
            if (lower < std::numeric_limits<std::int32_t>::min() ||
                upper > std::numeric_limits<std::int32_t>::max())
                continue;
            widened.range = {static_cast<std::int32_t>(lower),
                             static_cast<std::int32_t>(upper)};
            if (!tests.works_out(widened.range))
                continue;
            if (found && off_centre(lower, upper) >= found_off)
                continue;
            if (!tests.has_exercise(widened))
                continue;
            if (!tests.gives_sheet(widened)) {
                too_many = true;
                continue;
            }
            found = widened.range;
            found_off = off_centre(lower, upper);
        }
        if (found)
            return found;
        // Every wider range holds one of these, and with it too many
        // exercises to number.
        if (too_many)
            return std::nullopt;
    }
    return std::nullopt;
}
