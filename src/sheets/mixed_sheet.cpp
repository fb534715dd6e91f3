// Drawing a mixed sheet: the settings are checked and refused with their
// reason before anything is drawn; then group A's order of positions is
// drawn, both groups' exercises are drawn in that order (draw_groups), and
// identical ones get their numbers where the range's total is known.
//
// The draws take the generator in this order: the positions that get one
// more exercise and the order of positions; then the exercises in sheet
// order, group A first.
#include "sheets/mixed_sheet.h"

#include "sheets/exercise_builder.h"
#include "sheets/group_draw.h"
#include "sheets/position_spread.h"

#include <algorithm>
#include <limits>

namespace {

constexpr std::size_t positions_count = 4;

// Essentially different identical exercises of `rules`, counted up to
// `enough`. Where the shown numbers must differ, each comes in six
// orders, so the range's total (or a lower bound) tells. Where they may
// repeat, an exercise is three rows (a_i, u_i, b_i, w_i), each with the
// exercise's k and s, and its class is the multiset of its rows, so the
// rows that one k and s allow give C(rows + 2, 3) classes.
std::int64_t identical_classes(NiceRules rules, std::int64_t total,
                               std::int64_t enough)
{
    if (rules.numbers == Numbers::different)
        return total < 0 ? std::numeric_limits<std::int64_t>::max()
                         : distinct_exercises(total);
    const ValueRange range = rules.range;
    std::int64_t classes = 0;
    for (std::int64_t k = range.lower; k <= range.upper; k++) {
        if (k == 0 || k == 1)
            continue;
        const Span us = steps_in_range(0, k, range);
        const std::int64_t u_first =
            std::max<std::int64_t>(us.first, range.lower);
        const std::int64_t u_last =
            std::min<std::int64_t>(us.last, range.upper);
        if (u_first > u_last)
            continue;
        for (std::int64_t s = range.lower; s <= range.upper; s++) {
            if (s == 0)
                continue;
            std::int64_t rows = 0;
            for (std::int64_t u = u_first; u <= u_last && rows < enough; u++) {
                if (u == 0)
                    continue;
                // a and b = a + s*u in the range, neither of them 0.
                const std::int64_t a_first =
                    std::max<std::int64_t>(range.lower, range.lower - s * u);
                const std::int64_t a_last =
                    std::min<std::int64_t>(range.upper, range.upper - s * u);
                if (a_first > a_last)
                    continue;
                rows += a_last - a_first + 1;
                if (a_first <= 0 && 0 <= a_last)
                    rows--;
                if (a_first <= -s * u && -s * u <= a_last)
                    rows--;
            }
            if (rows >= enough)
                return enough;
            classes += rows * (rows + 1) * (rows + 2) / 6;
            if (classes >= enough)
                return enough;
        }
    }
    return classes;
}

// Essentially different exercises of each position, as far as they are
// known: where a range has plenty, the most a sheet can ask for.
using ClassCounts = std::array<std::int64_t, positions_count>;

// The first reason, in the order of MixedProblem, why `settings` give no
// sheet; none when they may. Fills in which chosen positions occur, their
// classes and the most per group.
MixedProblem check(const SheetSettings &settings, MixedSheet &sheet,
                   ClassCounts &classes, GroupRules &drawn_by)
{
    const ValueRange range = settings.range;
    if (!settings_in_bounds(settings))
        return MixedProblem::bad_settings;
    if (range.lower > range.upper)
        return MixedProblem::empty_range;
    if (!positions_can_be_worked_out(range))
        return MixedProblem::values_too_large;
    const NiceRules rules = nice_rules(settings);
    if (rules.numbers == Numbers::different && nonzero_values(range) < 12)
        return MixedProblem::too_few_values;
    int available = 0;
    drawn_by = same_rules(rules, settings.fair_exercises);
    for (std::size_t p = 0; p < positions_count; p++) {
        const std::optional<NiceRules> of_position =
            settings.positions[p]
                ? position_rules(static_cast<Position>(p), settings)
                : std::nullopt;
        sheet.positions[p] = of_position.has_value();
        if (of_position)
            drawn_by.of_position[p] = *of_position;
        available += sheet.positions[p] ? 1 : 0;
    }
    if (available == 0)
        return MixedProblem::no_position;
    const bool identical = sheet.positions[0];
    // The total counts the exercises whose numbers differ: some exactly
    // when the range has identical exercises of such numbers.
    if (settings.positions[0] && settings.total >= 0 &&
        rules.numbers == Numbers::different &&
        identical != (settings.total > 0))
        return MixedProblem::bad_settings;
    const std::int64_t enough = std::int64_t{most_per_group} * settings.groups;
    classes.fill(enough);
    if (identical)
        classes[0] = identical_classes(rules, settings.total, enough);
    sheet.largest = largest_spread(classes, sheet.positions, settings.groups);
    if (settings.per_group > sheet.largest)
        return MixedProblem::too_few_exercises;
    return MixedProblem::none;
}

} // namespace

MixedSheet draw_mixed_sheet(const SheetSettings &settings,
                            ProgressAction progress)
{
    MixedSheet sheet{MixedProblem::none, {}, 0, {}};
    ClassCounts classes{};
    GroupRules drawn_by{};
    sheet.problem = check(settings, sheet, classes, drawn_by);
    if (sheet.problem != MixedProblem::none)
        return sheet;
    std::vector<Position> available;
    for (std::size_t p = 0; p < positions_count; p++)
        if (sheet.positions[p])
            available.push_back(static_cast<Position>(p));
    SheetRandom random(static_cast<std::uint64_t>(settings.sheet_number));
    const std::vector<Position> order =
        spread_positions(available, settings.per_group, random);
    // Asked once before the draw, so that a stop is heard even where the
    // draw is over before the first report.
    ProgressCounter steps{progress};
    if (!progress.call(progress.context, 0)) {
        sheet.problem = MixedProblem::stopped;
        return sheet;
    }
    DrawnGroups drawn =
        draw_groups(order, settings.groups, drawn_by, random, steps);
    if (steps.stopped) {
        sheet.problem = MixedProblem::stopped;
        return sheet;
    }
    if (!drawn.complete) {
        // Only narrow ranges of numbers that may repeat have so few
        // classes of a position other than identical lines; the draw has
        // found all of them that it could.
        classes[static_cast<std::size_t>(drawn.short_of)] = drawn.found;
        sheet.largest =
            std::min(settings.per_group - 1,
                     largest_spread(classes, sheet.positions, settings.groups));
        sheet.problem = MixedProblem::too_few_exercises;
        return sheet;
    }
    if (settings.total >= 0 &&
        !number_identical(settings.range, drawn.groups, false).all_met) {
        sheet.problem = MixedProblem::bad_settings;
        return sheet;
    }
    sheet.groups = std::move(drawn.groups);
    return sheet;
}
