// Drawing a sheet of a plane's equation. The settings are checked first;
// a narrow range's exercises are then listed up to a bound: where the
// listing ends, they are exactly those listed, and each is drawn from that
// list; where it does not, and in wider ranges, exercises are built from
// their hidden values, and the list only helps out where a build fails. The
// draws take the generator in sheet order, group A first.
#include "kinds/plane_equation/equation_sheet.h"

#include "sheets/position_spread.h"

#include <algorithm>
#include <set>
#include <utility>

namespace {

// The most exercises the list holds, and the steps it may take; ranges
// of more values are not listed, as their listing never ends within the
// budget and builds find their exercises.
constexpr std::size_t pool_size = 4096;
constexpr std::int64_t pool_budget = std::int64_t{1} << 21;
constexpr std::int64_t listed_width = 25;
// Builds of an exercise that pass over planes taken in its group, and
// builds that take any.
constexpr int fresh_builds = 32;
constexpr int any_builds = 8;

bool in_bounds(const SheetSettings &s)
{
    return s.per_group >= fewest_per_group && s.per_group <= most_per_group &&
           s.groups >= fewest_groups && s.groups <= most_groups &&
           s.sheet_number >= first_sheet_number &&
           s.sheet_number <= last_sheet_number;
}

// The classes of a complete list: how many different exercises it has.
std::int64_t classes_of(const EquationPool &pool)
{
    std::set<EquationClass> classes;
    for (const EquationExercise &e : pool.exercises)
        classes.insert(class_of(e.shown, e.given));
    return static_cast<std::int64_t>(classes.size());
}

// What the draw of a sheet keeps track of.
class SheetDraw {
  public:
    SheetDraw(EquationRules rules, EquationPool pool, SheetRandom &random,
              ProgressCounter &steps)
        : rules_(rules), pool_(std::move(pool)), random_(random), steps_(steps)
    {
    }

    // The exercise of `target` for a group whose planes so far are
    // `planes`, of a plane of its own where `fresh`, or nothing where the
    // range has no such exercise.
    std::optional<EquationExercise> draw(const EquationTarget &target,
                                         const std::set<PlaneKey> &planes,
                                         bool fresh)
    {
        if (!pool_.complete) {
            const int builds = fresh ? fresh_builds : any_builds;
            for (int build = 0; build < builds; build++) {
                if (!steps_.step())
                    return std::nullopt;
                std::optional<EquationExercise> e =
                    build_equation_exercise(target, rules_, random_);
                if (e && fits(*e, planes, fresh))
                    return e;
            }
        }
        std::vector<std::size_t> candidates;
        for (std::size_t i = 0; i < pool_.exercises.size(); i++) {
            const EquationExercise &e = pool_.exercises[i];
            if (meets(e.solution, target, rules_.range) &&
                fits(e, planes, fresh))
                candidates.push_back(i);
        }
        if (candidates.empty())
            return std::nullopt;
        return pool_.exercises[candidates[static_cast<std::size_t>(
            random_.below(candidates.size()))]];
    }

    void take(const EquationExercise &e)
    {
        on_sheet_.insert(class_of(e.shown, e.given));
    }

  private:
    EquationRules rules_;
    EquationPool pool_;
    SheetRandom &random_;
    ProgressCounter &steps_;
    std::set<EquationClass> on_sheet_;

    bool fits(const EquationExercise &e, const std::set<PlaneKey> &planes,
              bool fresh) const
    {
        return !on_sheet_.contains(class_of(e.shown, e.given)) &&
               !(fresh && planes.contains(plane_key(e.solution)));
    }
};

} // namespace

EquationRules equation_rules(const SheetSettings &settings)
{
    return {settings.range, settings.numbers,
            settings.points_given ? PlaneGiven::points
                                  : PlaneGiven::parameters};
}

EquationSheet draw_equation_sheet(const SheetSettings &settings,
                                  ProgressAction progress)
{
    EquationSheet sheet{EquationProblem::none, 0, {}};
    const ValueRange range = settings.range;
    const EquationRules rules = equation_rules(settings);
    if (!in_bounds(settings))
        sheet.problem = EquationProblem::bad_settings;
    else if (range.lower > range.upper)
        sheet.problem = EquationProblem::empty_range;
    else if (!positions_can_be_worked_out(range))
        sheet.problem = EquationProblem::values_too_large;
    else if (nonzero_values(range) <
             (rules.numbers == Numbers::different ? 3 : 1))
        sheet.problem = EquationProblem::too_few_values;
    if (sheet.problem != EquationProblem::none)
        return sheet;
    ProgressCounter steps{progress};
    if (!progress.call(progress.context, 0)) {
        sheet.problem = EquationProblem::stopped;
        return sheet;
    }
    SheetRandom random(static_cast<std::uint64_t>(settings.sheet_number));
    EquationPool pool =
        width(range) <= listed_width
            ? list_equation_exercises(rules, pool_size, pool_budget)
            : EquationPool{{}, false};
    if (pool.exercises.empty() && !pool.complete)
        if (std::optional<EquationExercise> e = first_equation_exercise(rules))
            pool.exercises.push_back(*e);
    if (pool.exercises.empty()) {
        sheet.problem = EquationProblem::no_exercise;
        return sheet;
    }
    const std::int64_t classes =
        pool.complete ? classes_of(pool)
                      : std::int64_t{most_per_group} * settings.groups;
    sheet.largest = largest_spread({classes}, settings.groups);
    if (settings.per_group > sheet.largest) {
        sheet.problem = EquationProblem::too_few_exercises;
        return sheet;
    }
    SheetDraw draw(rules, std::move(pool), random, steps);
    EquationGroups groups(static_cast<std::size_t>(settings.groups));
    for (std::size_t g = 0; g < groups.size(); g++) {
        std::set<PlaneKey> planes;
        for (std::size_t i = 0;
             i < static_cast<std::size_t>(settings.per_group); i++) {
            // A plane of its own comes first, then the sizes of group A's
            // exercise beside it.
            std::optional<EquationExercise> e;
            for (const bool fresh : {true, false}) {
                if (!e && g > 0)
                    e = draw.draw(sizes_of(groups[0][i].solution), planes,
                                  fresh);
                if (!e)
                    e = draw.draw({}, planes, fresh);
            }
            if (steps.stopped) {
                sheet.problem = EquationProblem::stopped;
                return sheet;
            }
            if (!e) {
                sheet.problem = EquationProblem::too_few_exercises;
                sheet.largest = std::min(settings.per_group - 1, sheet.largest);
                return sheet;
            }
            planes.insert(plane_key(e->solution));
            draw.take(*e);
            groups[g].push_back(*e);
        }
    }
    sheet.groups = std::move(groups);
    return sheet;
}
