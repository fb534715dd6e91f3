// Drawing a sheet of two planes, as kinds/pooled_sheet.h draws the sheets
// of every kind with planes: what the draw asks of the kind.
#include "kinds/two_planes/two_planes_sheet.h"

#include <cstdlib>
#include <vector>

namespace {

// Two planes as the pooled draw takes them.
struct TwoPlanesKind {
    using Item = TwoPlanesExercise;
    using Target = TwoPlanesTarget;
    using Pool = TwoPlanesPool;
    using Class = TwoPlanesClass;
    // What two exercises of a group should not share: a position and its
    // hidden values.
    using Key = std::pair<TwoPlanesPosition, HiddenKey>;
    static constexpr std::size_t positions = two_planes_positions;
    // In a range nearly of one sign builds seldom find a normal vector with
    // vectors of the range ⊥ it; its list has them.
    static constexpr bool stops_building = true;

    static Target target(std::size_t position)
    {
        return {static_cast<TwoPlanesPosition>(position)};
    }

    static Pool list(std::size_t position, PlaneRules rules, std::size_t most,
                     std::int64_t budget)
    {
        return list_two_planes_exercises(
            static_cast<TwoPlanesPosition>(position), rules, most, budget);
    }

    static std::optional<Item> build(const Target &target, PlaneRules rules,
                                     SheetRandom &random)
    {
        return build_two_planes_exercise(target, rules, random);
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
        return e.solution.position != TwoPlanesPosition::identical;
    }

    static std::size_t place(const Target &target)
    {
        return static_cast<std::size_t>(target.position);
    }

    // Group B's exercise beside `first` of group A: the same parameter
    // solved for, α and β of the same magnitudes, the same factor divided
    // by and a line of comparable size; where the range has none, the
    // same α and β with any. Parallel planes: c of 0 = c of the same
    // magnitude.
    static std::vector<Target> matching(const Item &first)
    {
        const TwoPlanesSolution &s = first.solution;
        TwoPlanesTarget loose{s.position, std::nullopt,
                              std::abs(hidden_key(s)[1])};
        if (s.position != TwoPlanesPosition::intersecting)
            return {loose};
        loose.solved = s.solved;
        loose.beta_size = std::abs(s.beta);
        TwoPlanesTarget close = loose;
        close.divisor_size = std::abs(divisor(s));
        close.point_size = largest_size(s.point);
        close.direction_size = largest_size(s.direction);
        return {close, loose};
    }
};

} // namespace

TwoPlanesChoice chosen_two_planes(const SheetSettings &settings)
{
    return pooled::chosen<TwoPlanesKind>(settings);
}

PlaneRules two_planes_rules(const SheetSettings &settings)
{
    return {settings.range, settings.numbers};
}

TwoPlanesSheet draw_two_planes_sheet(const SheetSettings &settings,
                                     ProgressAction progress)
{
    return draw_pooled_sheet<TwoPlanesKind>(
        settings, two_planes_rules(settings), progress);
}
