// What an exercise of two planes writes, in sentences and formulas: E₁ in
// coordinate form and E₂ in parameter form, the paragraph that names
// their vectors, the worked solution in three steps in the words of a
// German school (E₂ put into E₁, the case of the equation in s and t and
// the parameter solved for, the position and the line of intersection),
// its answer in one line and as a quiz's gaps, its points and the data
// attributes of the page's checks. Pure: no I/O.
#pragma once

#include "document/paragraphs.h"
#include "kinds/kind.h"
#include "kinds/two_planes/two_planes_builder.h"

// E₂'s rows put into E₁'s coordinate form:
// "2(1 + s − 2t) − (2 + 3s + t) + … = 7".
Math planes_inserted_equation(const TwoPlanes &exercise);

// The equation in s and t gathered: "5s − 3t = 10", "0 = 3".
Math planes_gathered_equation(const TwoPlanesSolution &solution);

// The parameter solved for as the solution writes it: "t = 2 − 3s".
Math solved_equation(const TwoPlanesSolution &solution);

// The direction of the line of intersection as a quiz asks for it: m
// divided by the common factor of its components, its first nonzero
// component positive.
Vector quiz_direction(const Vector &direction);

// The paragraph above a group's exercises that names the vectors of E₁,
// E₂ and g.
Paragraph two_planes_names_paragraph();

// The worked solution of `exercise`.
Solution two_planes_solution(const TwoPlanesExercise &exercise);

// E₁ and E₂ of the exercise `held`, its worked solution and its answers.
ExerciseDocument two_planes_exercise_document(const SheetExercise &held);
