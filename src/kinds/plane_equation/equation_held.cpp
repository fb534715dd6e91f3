// An exercise of a plane's equation kept as its own type; such exercises
// have no numbers.
#include "kinds/plane_equation/equation_held.h"

const EquationExercise *equation_exercise(const SheetExercise &exercise)
{
    return std::any_cast<EquationExercise>(&exercise.exercise);
}

SheetGroups equation_groups(const EquationGroups &groups)
{
    SheetGroups held;
    held.reserve(groups.size());
    for (const auto &group : groups) {
        std::vector<SheetExercise> exercises;
        exercises.reserve(group.size());
        for (const EquationExercise &exercise : group)
            exercises.push_back({0, exercise});
        held.push_back(std::move(exercises));
    }
    return held;
}
