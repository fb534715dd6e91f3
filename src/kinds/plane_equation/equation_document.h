// What an exercise of a plane's equation writes, in sentences and
// formulas: E in parameter form or its three points, the paragraph that
// names the vectors, the worked solution in the words of a German school
// (the spanning vectors, the cross product component by component, the
// shortened normal vector, d from the point, the coordinate form and a
// check with a second point), its answer in one line and as a quiz's gaps,
// its points and the data attributes of the page's checks. Pure: no I/O.
#pragma once

#include "document/paragraphs.h"
#include "kinds/kind.h"
#include "kinds/plane_equation/equation_builder.h"

// The names of the spanning vectors as a solution writes them: "v" and
// "w", or "AB" and "AC" for points.
std::array<const char *, 2> spanning_names(PlaneGiven given);

// The step (from 1) of a solution in which the normal vector is found,
// and the last one, the coordinate form: 1 and 2, or 2 and 3 for points.
int normal_step_of(PlaneGiven given);

// Component i (from 0) of v × w with the numbers put in:
// "2 · (−3) − 4 · 1".
Math cross_component(const Vector &v, const Vector &w, std::size_t i);

// The paragraph above a group's exercises that names the vectors of E.
Paragraph equation_names_paragraph();

// The worked solution of `exercise`.
Solution equation_solution(const EquationExercise &exercise);

// E of the exercise `held`, its worked solution and its answers.
ExerciseDocument equation_exercise_document(const SheetExercise &held);
