// An exercise's lines and its worked solution as text with formulas in
// TeX, in the steps and words of the page's Lösungsblatt: the one source
// of both the LaTeX sheet and the Moodle questions' feedback, which set
// the words each in their own way. Pure: no I/O.
#pragma once

#include "search/exercise_model.h"
#include "sheets/sheet_exercise.h"

#include <string>
#include <vector>

// A piece of a paragraph: German words (UTF-8, not yet escaped), a formula
// in running text, or a formula on a line of its own, both in TeX that
// LaTeX's amsmath and MathJax read alike.
struct Piece {
    enum class Kind { words, formula, display };
    Kind kind;        // what the text is
    std::string text; // the words or the TeX
};

// One paragraph of a solution.
using Paragraph = std::vector<Piece>;

// A whole number in TeX: "-4" (TeX sets the minus sign).
std::string number_tex(std::int64_t value);

// A column vector, \begin{pmatrix}1\\-2\\3\end{pmatrix}.
std::string vector_tex(const Vector &values);

// The line "g\colon \vec{x} = ... + r\cdot ...".
std::string line_tex(const char *name, const char *parameter,
                     const Vector &point, const Vector &direction);

// A point as the words show it: "S(1 | −2 | 3)".
std::string point_words(const char *name, const Vector &values);

// A part of a solution that the page shows beside another.
using SolutionCell = std::vector<Paragraph>;

// The worked solution of `exercise` as the page lays it out: rows of
// cells side by side. For kollinear directions one row, the directions
// beside the point test and the answer; for the others the directions
// beside the linear system, its solution beside the check, and the answer
// across the width.
std::vector<std::vector<SolutionCell>>
solution_rows(const SheetExercise &exercise);

// The worked solution of `exercise`, paragraph by paragraph, in the order
// of solution_rows.
std::vector<Paragraph> solution_paragraphs(const SheetExercise &exercise);
