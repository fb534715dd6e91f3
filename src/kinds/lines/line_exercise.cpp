// An exercise on two lines kept as its own type beside the number a sheet
// shows of it.
#include "kinds/lines/line_exercise.h"

const LineExercise *line_exercise(const SheetExercise &exercise)
{
    return std::any_cast<LineExercise>(&exercise.exercise);
}

SheetExercise sheet_exercise(const LineExercise &exercise)
{
    return {exercise.number, exercise};
}

SheetGroups sheet_groups(const LineGroups &groups)
{
    SheetGroups held;
    held.reserve(groups.size());
    for (const auto &group : groups) {
        std::vector<SheetExercise> exercises;
        exercises.reserve(group.size());
        for (const LineExercise &exercise : group)
            exercises.push_back(sheet_exercise(exercise));
        held.push_back(std::move(exercises));
    }
    return held;
}
