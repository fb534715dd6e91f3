// Drawing a sheet of a line and a plane, as kinds/pooled_sheet.h draws
// the sheets of every kind with planes: what the draw asks of the kind.
#include "kinds/line_plane/plane_sheet.h"

#include <cstdlib>
#include <vector>

namespace {

// A line and a plane as the pooled draw takes them.
struct LinePlaneKind {
    using Item = PlaneExercise;
    using Target = PlaneTarget;
    using Pool = PlanePool;
    using Class = PlaneClass;
    // What two exercises of a group should not share: a position and its
    // hidden value.
    using Key = std::pair<PlanePosition, std::int64_t>;
    static constexpr std::size_t positions = plane_positions;
    // Its sheets have always been built throughout.
    static constexpr bool stops_building = false;

    static Target target(std::size_t position)
    {
        return {static_cast<PlanePosition>(position)};
    }

    static Pool list(std::size_t position, PlaneRules rules, std::size_t most,
                     std::int64_t budget)
    {
        return list_plane_exercises(static_cast<PlanePosition>(position), rules,
                                    most, budget);
    }

    static std::optional<Item> build(const Target &target, PlaneRules rules,
                                     SheetRandom &random)
    {
        return build_plane_exercise(target, rules, random);
    }

    static bool meets(const Item &e, const Target &target, ValueRange range)
    {
        return ::meets(e.solution, target, range);
    }

    static Class class_of(const Item &e) { return ::class_of(e.shown); }

    static Key key_of(const Item &e)
    {
        return {e.solution.position, hidden_key(e.solution)};
    }

    static bool keyed(const Item &e)
    {
        return e.solution.position != PlanePosition::lies_in;
    }

    static std::size_t place(const Target &target)
    {
        return static_cast<std::size_t>(target.position);
    }

    // Group B's exercise beside `first` of group A: r of the same
    // magnitude and D of comparable size, or c of 0 = c of the same
    // magnitude.
    static std::vector<Target> matching(const Item &first)
    {
        const PlaneSolution &s = first.solution;
        PlaneTarget target{s.position, std::abs(hidden_key(s)), -1};
        if (s.position == PlanePosition::crossing)
            target.point_size = point_size(s);
        return {target};
    }
};

} // namespace

PlaneChoice chosen_planes(const SheetSettings &settings)
{
    return pooled::chosen<LinePlaneKind>(settings);
}

PlaneRules plane_rules(const SheetSettings &settings)
{
    return {settings.range, settings.numbers};
}

PlaneSheet draw_plane_sheet(const SheetSettings &settings,
                            ProgressAction progress)
{
    return draw_pooled_sheet<LinePlaneKind>(settings, plane_rules(settings),
                                            progress);
}
