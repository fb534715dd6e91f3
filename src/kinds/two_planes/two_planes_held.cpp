// An exercise of two planes kept as its own type; such exercises have no
// numbers.
#include "kinds/two_planes/two_planes_held.h"

const TwoPlanesExercise *two_planes_exercise(const SheetExercise &exercise)
{
    return std::any_cast<TwoPlanesExercise>(&exercise.exercise);
}

SheetGroups sheet_groups(const TwoPlanesGroups &groups)
{
    SheetGroups held;
    held.reserve(groups.size());
    for (const auto &group : groups) {
        std::vector<SheetExercise> exercises;
        exercises.reserve(group.size());
        for (const TwoPlanesExercise &exercise : group)
            exercises.push_back({0, exercise});
        held.push_back(std::move(exercises));
    }
    return held;
}
