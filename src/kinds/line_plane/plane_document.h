// What an exercise of a line and a plane writes, in sentences and
// formulas: g in parametric form and E in coordinate form, the paragraph
// that names their vectors, the worked solution in three steps in the
// words of a German school (g put into E, the case of the equation in r,
// the position and D), its answer in one line and as a quiz's gaps, its
// points and the data attributes of the page's checks. Pure: no I/O.
#pragma once

#include "document/paragraphs.h"
#include "kinds/kind.h"
#include "kinds/line_plane/plane_builder.h"

// g's rows put into E's coordinate form: "2(1 + r) − (2 + 3r) = 7".
Math inserted_equation(const LinePlane &exercise);

// The paragraph above a group's exercises that names the vectors of g
// and E.
Paragraph plane_names_paragraph();

// The worked solution of `exercise`.
Solution plane_solution(const PlaneExercise &exercise);

// g and E of the exercise `held`, its worked solution and its answers.
ExerciseDocument plane_exercise_document(const SheetExercise &held);
