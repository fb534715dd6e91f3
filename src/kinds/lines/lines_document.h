// What an exercise on two lines in space writes, in sentences and
// formulas, for both kinds of them (identical lines, and the four
// positions): the two lines, the paragraph that names their vectors, and
// the worked solution step by step, in the
// words of a German school: terms as a school writes them (5r, −r,
// 5 · (−2)), equations named I, II, III, and the answer. Every renderer
// (page, LaTeX, Moodle, text) sets these; none words them again. Pure: no
// I/O.
#pragma once

#include "document/paragraphs.h"
#include "kinds/kind.h"
#include "sheets/sheet_exercise.h"

#include <string>

// The line "g: x⃗ = (a) + r · (u)": `name`, its parameter and vectors.
Math line_formula(const char *name, const char *parameter, const Vector &point,
                  const Vector &direction);

// The paragraph above a group's exercises that names the vectors a, u, b
// and w of its solutions.
Paragraph names_paragraph();

// A point as the words show it: "S(1 | −2 | 3)", apart by thin spaces.
std::string point_words(const char *name, const Vector &values);

// The worked solution of `exercise` as the sheet lays it out. For
// kollinear directions one row: step 1 beside the point test and the
// answer; for the others step 1 beside the linear system, its solution
// beside the check, and the answer across the width.
Solution worked_solution(const LineExercise &exercise);

// The lines g and h of the exercise `held` and its worked solution.
ExerciseDocument lines_exercise_document(const SheetExercise &held);
