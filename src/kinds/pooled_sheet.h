// How the kinds with planes draw a sheet: the settings checked first, each
// chosen position then listed up to a bound; where the listing ends, the
// range's exercises of that position are exactly those listed, and each is
// drawn from that list; where it does not, exercises are built from their
// hidden values, and the list only helps out where a build fails. The
// positions are spread as on mixed sheets; exercise i of group B is drawn
// to the targets that exercise i of group A gives, the closest first;
// within a group no two exercises of one position share their hidden
// values while the range has others; no exercise is on a sheet twice. The
// draws take the generator in this order: the positions that get one more
// exercise and the order of positions; then the exercises in sheet order,
// group A first. Pure: no I/O.
//
// A kind gives the draw a type K with:
//   Item (an exercise with its solution), Target, Pool (its `exercises`
//   and whether `complete`),
//   Class (the same for an exercise and its reorderings) and Key (its
//   position and hidden values), and the number `positions`;
//   target(p): any exercise of position p;
//   list(p, rules, most, budget): the listing of position p;
//   build(target, rules, random): an exercise built to `target`, or none;
//   meets(exercise, target, range), class_of(exercise), key_of(exercise);
//   keyed(exercise): whether its hidden values are to differ in a group;
//   place(target): the position that `target` asks for;
//   matching(exercise): the targets of group B beside it, closest first;
//   stops_building: whether a position whose builds of any exercise all
//   failed once draws from its list alone from then on, as in a range
//   where they always fail (a kind's sheets keep the way they were drawn
//   first, so that its links keep their sheets).
#pragma once

#include "kinds/plane_rules.h"
#include "search/actions.h"
#include "sheets/line_positions.h"
#include "sheets/position_spread.h"
#include "sheets/sheet_limits.h"
#include "sheets/worksheet.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <utility>
#include <vector>

// Whether a sheet of a kind with planes could be drawn.
enum class PooledProblem {
    none,              // the sheet is drawn
    bad_settings,      // a setting is outside its bounds, or no position
                       // is chosen
    empty_range,       // the lower bound lies above the upper one
    values_too_large,  // the range reaches beyond position_value_limit
    too_few_values,    // fewer than four nonzero values, and the numbers
                       // of an equation must differ
    no_position,       // the range holds no nice exercise of a chosen
                       // position
    too_few_exercises, // fewer different exercises than asked
    stopped,           // the progress action stopped the draw
};

// A drawn sheet of a kind with planes, of exercises `Item` with `count`
// positions.
template <class Item, std::size_t count>
struct PooledSheet {
    PooledProblem problem;        // none when drawn
    std::array<bool, count> held; // which chosen positions the range holds
    int largest;                  // most per group possible
    std::vector<std::vector<Item>> groups; // the exercises
};

namespace pooled {

// The most exercises a position's list holds, and the steps it may take.
constexpr std::size_t pool_size = 4096;
constexpr std::int64_t pool_budget = std::int64_t{1} << 21;
// Builds of an exercise that pass over hidden values taken in its group,
// and then builds that take any.
constexpr int fresh_builds = 32;
constexpr int any_builds = 8;

// What the draw of a sheet of the kind K keeps track of.
template <class K>
class Draw {
  public:
    using Item = typename K::Item;
    using Target = typename K::Target;
    using Keys = std::set<typename K::Key>;

    Draw(PlaneRules rules, SheetRandom &random, ProgressCounter &steps)
        : rules_(rules), random_(random), steps_(steps)
    {
    }

    std::array<typename K::Pool, K::positions> pools;

    // The exercise of `target` for a group whose hidden values so far are
    // `keys`, or nothing where the range has no more; `any` where the
    // target asks for nothing but a position.
    std::optional<Item> draw(const Target &target, const Keys &keys,
                             bool any = false)
    {
        const std::size_t place = K::place(target);
        const typename K::Pool &pool = pools[place];
        if (!pool.complete && !unbuilt_[place]) {
            bool built = false;
            for (int build = 0; build < fresh_builds + any_builds; build++) {
                if (!steps_.step())
                    return std::nullopt;
                std::optional<Item> e = K::build(target, rules_, random_);
                built = built || e.has_value();
                if (e && fits(*e, keys, build < fresh_builds))
                    return e;
            }
            unbuilt_[place] = any && !built && K::stops_building;
        }
        for (const bool fresh : {true, false}) {
            std::vector<std::size_t> candidates;
            for (std::size_t i = 0; i < pool.exercises.size(); i++) {
                const Item &e = pool.exercises[i];
                if (K::meets(e, target, rules_.range) && fits(e, keys, fresh))
                    candidates.push_back(i);
            }
            if (!candidates.empty())
                return pool.exercises[candidates[static_cast<std::size_t>(
                    random_.below(candidates.size()))]];
        }
        return std::nullopt;
    }

    void take(const Item &e) { on_sheet_.insert(K::class_of(e)); }

  private:
    PlaneRules rules_;
    SheetRandom &random_;
    ProgressCounter &steps_;
    std::set<typename K::Class> on_sheet_;
    std::array<bool, K::positions> unbuilt_{}; // builds given up

    bool fits(const Item &e, const Keys &keys, bool fresh) const
    {
        return !on_sheet_.contains(K::class_of(e)) &&
               !(fresh && K::keyed(e) && keys.contains(K::key_of(e)));
    }
};

// The classes of a complete list: how many different exercises it has.
template <class K>
std::int64_t classes_of(const typename K::Pool &pool)
{
    std::set<typename K::Class> classes;
    for (const auto &e : pool.exercises)
        classes.insert(K::class_of(e));
    return static_cast<std::int64_t>(classes.size());
}

// The positions of `settings` that the kind K has: the first of its
// choice.
template <class K>
std::array<bool, K::positions> chosen(const SheetSettings &settings)
{
    std::array<bool, K::positions> made{};
    for (std::size_t p = 0; p < K::positions; p++)
        made[p] = settings.positions[p];
    return made;
}

// Why the settings give no sheet before anything is drawn, or none.
template <class K>
PooledProblem settings_problem(const SheetSettings &s)
{
    const std::array<bool, K::positions> positions = chosen<K>(s);
    const bool in_bounds =
        std::find(positions.begin(), positions.end(), true) !=
            positions.end() &&
        s.per_group >= fewest_per_group && s.per_group <= most_per_group &&
        s.groups >= fewest_groups && s.groups <= most_groups &&
        s.sheet_number >= first_sheet_number &&
        s.sheet_number <= last_sheet_number;
    if (!in_bounds)
        return PooledProblem::bad_settings;
    if (s.range.lower > s.range.upper)
        return PooledProblem::empty_range;
    if (!positions_can_be_worked_out(s.range))
        return PooledProblem::values_too_large;
    if (nonzero_values(s.range) < (s.numbers == Numbers::different ? 4 : 1))
        return PooledProblem::too_few_values;
    return PooledProblem::none;
}

} // namespace pooled

// Draws the sheet of `settings` of the kind K by `rules`; `progress` is
// called before the draw and now and then during it, and stops the draw
// when it returns false.
template <class K>
PooledSheet<typename K::Item, K::positions>
draw_pooled_sheet(const SheetSettings &settings, PlaneRules rules,
                  ProgressAction progress)
{
    using Item = typename K::Item;
    PooledSheet<Item, K::positions> sheet{PooledProblem::none, {}, 0, {}};
    sheet.problem = pooled::settings_problem<K>(settings);
    if (sheet.problem != PooledProblem::none)
        return sheet;
    ProgressCounter steps{progress};
    if (!progress.call(progress.context, 0)) {
        sheet.problem = PooledProblem::stopped;
        return sheet;
    }
    SheetRandom random(static_cast<std::uint64_t>(settings.sheet_number));
    pooled::Draw<K> draw(rules, random, steps);
    const std::array<bool, K::positions> chosen = pooled::chosen<K>(settings);
    std::array<std::int64_t, K::positions> classes{};
    std::vector<std::size_t> available;
    for (std::size_t p = 0; p < K::positions; p++) {
        if (!chosen[p])
            continue;
        typename K::Pool pool =
            K::list(p, rules, pooled::pool_size, pooled::pool_budget);
        if (pool.exercises.empty() && !pool.complete) {
            SheetRandom first(1);
            if (std::optional<Item> e = K::build(K::target(p), rules, first))
                pool.exercises.push_back(*e);
        }
        sheet.held[p] = !pool.exercises.empty();
        classes[p] = pool.complete
                         ? pooled::classes_of<K>(pool)
                         : std::int64_t{most_per_group} * settings.groups;
        if (sheet.held[p])
            available.push_back(p);
        draw.pools[p] = std::move(pool);
    }
    if (available.empty()) {
        sheet.problem = PooledProblem::no_position;
        return sheet;
    }
    sheet.largest = largest_spread(classes, sheet.held, settings.groups);
    if (settings.per_group > sheet.largest) {
        sheet.problem = PooledProblem::too_few_exercises;
        return sheet;
    }
    const std::vector<std::size_t> order =
        spread_positions(available, settings.per_group, random);
    std::vector<std::vector<Item>> groups(
        static_cast<std::size_t>(settings.groups));
    for (std::size_t g = 0; g < groups.size(); g++) {
        std::set<typename K::Key> keys;
        for (std::size_t i = 0; i < order.size(); i++) {
            std::optional<Item> e;
            if (g > 0)
                for (const typename K::Target &target :
                     K::matching(groups[0][i]))
                    if (!e)
                        e = draw.draw(target, keys);
            if (!e)
                e = draw.draw(K::target(order[i]), keys, true);
            if (steps.stopped) {
                sheet.problem = PooledProblem::stopped;
                return sheet;
            }
            if (!e) {
                sheet.problem = PooledProblem::too_few_exercises;
                sheet.largest = std::min(settings.per_group - 1, sheet.largest);
                return sheet;
            }
            keys.insert(K::key_of(*e));
            draw.take(*e);
            groups[g].push_back(*e);
        }
    }
    sheet.groups = std::move(groups);
    return sheet;
}
