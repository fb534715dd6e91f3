// Drawing a sheet of identical lines: its groups are drawn (group_draw),
// and one walk of the search then gives each exercise its number.
#include "sheets/worksheet.h"

#include "search/exercise_search.h"
#include "sheets/exercise_builder.h"
#include "sheets/group_draw.h"
#include "sheets/sheet_random.h"

#include <algorithm>
#include <utility>

// Turns settings into rules, rules into drawn groups and groups into numbered exercises.
// draw_sheet refuses bad settings before it seeds the generator, so the draws depend on the sheet
// number and the rules alone. The numbering walk comes last and also tests the given total against
// the range, so the groups reach the sheet only once both agree. The helpers for rules, bounds and
// numbering serve mixed sheets too.
NiceRules nice_rules(const SheetSettings &settings)
{
    // Filled by place, so the order must stay that of the fields of NiceRules; fair_exercises
    // becomes plain_directions.
    return {settings.range, settings.numbers, settings.near_points,
            settings.fair_exercises, settings.aimed_points};
}

std::optional<NiceRules> position_rules(Position position,
                                        const SheetSettings &settings)
{
    NiceRules rules = nice_rules(settings);
    if (position_occurs(position, rules))
        return rules;
    if (!rules.plain_directions)
        return std::nullopt;
    // Plain directions are given up where the position occurs only without them, so a caller must
    // draw by the rules returned here, not by those of nice_rules.
    rules.plain_directions = false;
    if (position_occurs(position, rules))
        return rules;
    return std::nullopt;
}

bool settings_in_bounds(const SheetSettings &settings)
{
    const SheetSettings &s = settings;
    // A total of -1 passes, since mixed sheets take a negative one as unknown; draw_sheet refuses
    // it itself. The range is left to the callers.
    return std::find(s.positions.begin(), s.positions.end(), true) !=
               s.positions.end() &&
           s.total >= -1 && s.per_group >= 1 && s.per_group <= most_per_group &&
           s.groups >= 1 && s.groups <= most_groups &&
           s.sheet_number >= first_sheet_number &&
           s.sheet_number <= last_sheet_number;
}

std::int64_t distinct_exercises(std::int64_t total)
{
    return total / row_orders;
}

NumberWalk number_identical(ValueRange range, LineGroups &groups, bool to_end)
{
    // The exercises to meet, by their shown numbers.
    std::vector<std::pair<ShownValues, LineExercise *>> wanted;
    for (auto &group : groups)
        for (LineExercise &e : group) {
            if (e.solution.position != Position::identical)
                continue;
            // Cleared first, so that an exercise left out of the walk keeps 0.
            e.number = 0;
            if (shows_nice_numbers(e.exercise, range))
                wanted.emplace_back(shown_values(e.exercise), &e);
        }
    // Sorted for the binary search that each visited exercise makes below.
    std::sort(wanted.begin(), wanted.end(),
              [](const auto &x, const auto &y) { return x.first < y.first; });
    NumberWalk walk{wanted.empty(), 0};
    if (wanted.empty() && !to_end)
        return walk;
    std::size_t met = 0;
    auto visit = [&](const Exercise &e) {
        walk.walked++;
        const ShownValues shown = shown_values(e);
        const auto found = std::lower_bound(
            wanted.begin(), wanted.end(), shown,
            [](const auto &x, const ShownValues &v) { return x.first < v; });
        if (found != wanted.end() && found->first == shown) {
            // walked is already raised for this exercise, so the numbers start at 1.
            found->second->number = walk.walked;
            met++;
        }
        // Without to_end the walk ends at the last wanted exercise, and walked is then no count of
        // the whole range.
        return to_end || met < wanted.size();
    };
    search_exercises(range, accept_action(visit));
    walk.all_met = met == wanted.size();
    return walk;
}

int largest_per_group(std::int64_t total, int groups)
{
    if (groups < 1)
        return 0;
    // A total of 36 has 6 classes, so two groups get at most 3 each, as no class comes twice on a
    // sheet.
    return static_cast<int>(std::min<std::int64_t>(
        most_per_group, distinct_exercises(total) / groups));
}

Sheet draw_sheet(const SheetSettings &settings)
{
    Sheet sheet{SheetProblem::none, {}};
    const ValueRange range = settings.range;
    if (!settings_in_bounds(settings) || settings.total < 0 ||
        range.lower > range.upper) {
        sheet.problem = SheetProblem::bad_settings;
        return sheet;
    }
    if (settings.per_group >
        largest_per_group(settings.total, settings.groups)) {
        sheet.problem = SheetProblem::too_few_exercises;
        return sheet;
    }
    // A range with identical exercises lies within position_value_limit,
    // since u and k*u both lie in it; a total that says otherwise is not
    // the range's.
    const NiceRules rules{range, Numbers::different};
    const GroupRules drawn_by = same_rules(rules, settings.fair_exercises);
    if (!positions_can_be_worked_out(range) ||
        !position_occurs(Position::identical, rules)) {
        sheet.problem = SheetProblem::bad_settings;
        return sheet;
    }
    SheetRandom random(static_cast<std::uint64_t>(settings.sheet_number));
    ProgressCounter steps{no_progress()};
    DrawnGroups drawn = draw_groups(
        std::vector<Position>(static_cast<std::size_t>(settings.per_group),
                              Position::identical),
        settings.groups, drawn_by, random, steps);
    if (!drawn.complete) {
        sheet.problem = SheetProblem::too_few_exercises;
        return sheet;
    }
    // Walked to the end even after all are met, because the next test needs the full count.
    const NumberWalk walk = number_identical(range, drawn.groups, true);
    if (!walk.all_met || walk.walked != settings.total) {
        sheet.problem = SheetProblem::bad_settings;
        return sheet;
    }
    sheet.groups = std::move(drawn.groups);
    return sheet;
}
