// An exercise of a line and a plane kept as its own type; such exercises
// have no numbers.
#include "kinds/line_plane/plane_held.h"

const PlaneExercise *plane_exercise(const SheetExercise &exercise)
{
    return std::any_cast<PlaneExercise>(&exercise.exercise);
}

SheetGroups sheet_groups(const PlaneGroups &groups)
{
    SheetGroups held;
    held.reserve(groups.size());
    for (const auto &group : groups) {
        std::vector<SheetExercise> exercises;
        exercises.reserve(group.size());
        for (const PlaneExercise &exercise : group)
            exercises.push_back({0, exercise});
        held.push_back(std::move(exercises));
    }
    return held;
}
