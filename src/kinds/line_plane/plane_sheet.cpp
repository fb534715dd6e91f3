// Drawing a sheet of a line and a plane. The settings are checked first;
// each chosen position is then listed up to a bound: where the listing
// ends, the range's exercises of that position are exactly those listed,
// and each is drawn from that list; where it does not, exercises are
// built from their hidden values, and the list only helps out where a
// build fails. The draws take the generator in this order: the positions
// that get one more exercise and the order of positions; then the
// exercises in sheet order, group A first.
#include "kinds/line_plane/plane_sheet.h"

#include "sheets/position_spread.h"

#include <algorithm>
#include <set>
#include <utility>

namespace {

// The most exercises a position's list holds, and the steps it may take.
constexpr std::size_t pool_size = 4096;
constexpr std::int64_t pool_budget = std::int64_t{1} << 21;
// Builds of an exercise that pass over hidden values taken in its group,
// and then builds that take any.
constexpr int fresh_builds = 32;
constexpr int any_builds = 8;

bool in_bounds(const SheetSettings &s)
{
    const PlaneChoice chosen = chosen_planes(s);
    return std::find(chosen.begin(), chosen.end(), true) != chosen.end() &&
           s.per_group >= fewest_per_group && s.per_group <= most_per_group &&
           s.groups >= fewest_groups && s.groups <= most_groups &&
           s.sheet_number >= first_sheet_number &&
           s.sheet_number <= last_sheet_number;
}

// The classes of a complete list: how many different exercises it has.
std::int64_t classes_of(const PlanePool &pool)
{
    std::set<PlaneClass> classes;
    for (const PlaneExercise &e : pool.exercises)
        classes.insert(class_of(e.shown));
    return static_cast<std::int64_t>(classes.size());
}

// What two exercises of a group should not share: a position and its
// hidden value.
using Key = std::pair<PlanePosition, std::int64_t>;

Key key_of(const PlaneSolution &solution)
{
    return {solution.position, hidden_key(solution)};
}

// What the draw of a sheet keeps track of.
class SheetDraw {
  public:
    SheetDraw(PlaneRules rules, SheetRandom &random, ProgressCounter &steps)
        : rules_(rules), random_(random), steps_(steps)
    {
    }

    std::array<PlanePool, plane_positions> pools;

    // The exercise of `target` for a group whose hidden values so far are
    // `keys`, or nothing where the range has no more.
    std::optional<PlaneExercise> draw(const PlaneTarget &target,
                                      const std::set<Key> &keys)
    {
        const PlanePool &pool =
            pools[static_cast<std::size_t>(target.position)];
        if (!pool.complete) {
            for (int build = 0; build < fresh_builds + any_builds; build++) {
                if (!steps_.step())
                    return std::nullopt;
                std::optional<PlaneExercise> e =
                    build_plane_exercise(target, rules_, random_);
                if (e && fits(*e, keys, build < fresh_builds))
                    return e;
            }
        }
        for (const bool fresh : {true, false}) {
            std::vector<std::size_t> candidates;
            for (std::size_t i = 0; i < pool.exercises.size(); i++) {
                const PlaneExercise &e = pool.exercises[i];
                if (meets(e.solution, target, rules_.range) &&
                    fits(e, keys, fresh))
                    candidates.push_back(i);
            }
            if (!candidates.empty())
                return pool.exercises[candidates[static_cast<std::size_t>(
                    random_.below(candidates.size()))]];
        }
        return std::nullopt;
    }

    void take(const PlaneExercise &e) { on_sheet_.insert(class_of(e.shown)); }

  private:
    PlaneRules rules_;
    SheetRandom &random_;
    ProgressCounter &steps_;
    std::set<PlaneClass> on_sheet_;

    bool fits(const PlaneExercise &e, const std::set<Key> &keys,
              bool fresh) const
    {
        return !on_sheet_.contains(class_of(e.shown)) &&
               !(fresh && e.solution.position != PlanePosition::lies_in &&
                 keys.contains(key_of(e.solution)));
    }
};

// The target of group B's exercise beside `first` of group A.
PlaneTarget matching(const PlaneExercise &first)
{
    const PlaneSolution &s = first.solution;
    PlaneTarget target{s.position, std::abs(hidden_key(s)), -1};
    if (s.position == PlanePosition::crossing)
        target.point_size = point_size(s);
    return target;
}

} // namespace

PlaneChoice chosen_planes(const SheetSettings &settings)
{
    return {settings.positions[0], settings.positions[1],
            settings.positions[2]};
}

PlaneRules plane_rules(const SheetSettings &settings)
{
    return {settings.range, settings.numbers};
}

PlaneSheet draw_plane_sheet(const SheetSettings &settings,
                            ProgressAction progress)
{
    PlaneSheet sheet{PlaneProblem::none, {}, 0, {}};
    const ValueRange range = settings.range;
    const PlaneRules rules = plane_rules(settings);
    if (!in_bounds(settings))
        sheet.problem = PlaneProblem::bad_settings;
    else if (range.lower > range.upper)
        sheet.problem = PlaneProblem::empty_range;
    else if (!positions_can_be_worked_out(range))
        sheet.problem = PlaneProblem::values_too_large;
    else if (nonzero_values(range) <
             (rules.numbers == Numbers::different ? 4 : 1))
        sheet.problem = PlaneProblem::too_few_values;
    if (sheet.problem != PlaneProblem::none)
        return sheet;
    ProgressCounter steps{progress};
    if (!progress.call(progress.context, 0)) {
        sheet.problem = PlaneProblem::stopped;
        return sheet;
    }
    SheetRandom random(static_cast<std::uint64_t>(settings.sheet_number));
    SheetDraw draw(rules, random, steps);
    const PlaneChoice chosen = chosen_planes(settings);
    std::array<std::int64_t, plane_positions> classes{};
    std::vector<PlanePosition> available;
    for (std::size_t p = 0; p < plane_positions; p++) {
        if (!chosen[p])
            continue;
        const auto position = static_cast<PlanePosition>(p);
        PlanePool pool =
            list_plane_exercises(position, rules, pool_size, pool_budget);
        if (pool.exercises.empty() && !pool.complete) {
            SheetRandom first(1);
            if (std::optional<PlaneExercise> e =
                    build_plane_exercise({position}, rules, first))
                pool.exercises.push_back(*e);
        }
        sheet.held[p] = !pool.exercises.empty();
        classes[p] = pool.complete
                         ? classes_of(pool)
                         : std::int64_t{most_per_group} * settings.groups;
        if (sheet.held[p])
            available.push_back(position);
        draw.pools[p] = std::move(pool);
    }
    if (available.empty()) {
        sheet.problem = PlaneProblem::no_position;
        return sheet;
    }
    sheet.largest = largest_spread(classes, sheet.held, settings.groups);
    if (settings.per_group > sheet.largest) {
        sheet.problem = PlaneProblem::too_few_exercises;
        return sheet;
    }
    const std::vector<PlanePosition> order =
        spread_positions(available, settings.per_group, random);
    PlaneGroups groups(static_cast<std::size_t>(settings.groups));
    for (std::size_t g = 0; g < groups.size(); g++) {
        std::set<Key> keys;
        for (std::size_t i = 0; i < order.size(); i++) {
            std::optional<PlaneExercise> e;
            if (g > 0)
                e = draw.draw(matching(groups[0][i]), keys);
            if (!e)
                e = draw.draw({order[i]}, keys);
            if (steps.stopped) {
                sheet.problem = PlaneProblem::stopped;
                return sheet;
            }
            if (!e) {
                sheet.problem = PlaneProblem::too_few_exercises;
                sheet.largest = std::min(settings.per_group - 1, sheet.largest);
                return sheet;
            }
            keys.insert(key_of(e->solution));
            draw.take(*e);
            groups[g].push_back(*e);
        }
    }
    sheet.groups = std::move(groups);
    return sheet;
}
