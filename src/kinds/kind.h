// A kind of exercise as the sheets' renderers and practice know it: the
// words of its sheets, and for each exercise the formulas it shows, its
// worked solution, and the forms and checks of its steps in practice. Every
// kind stands in a folder of its own and in one line of the registry
// (registry.cpp); the LaTeX, Moodle, text and page renderers ask the registry
// and know no kind by name. Pure: no I/O.
#pragma once

#include "document/form.h"
#include "document/paragraphs.h"
#include "practice/step_check.h"
#include "search/exercise_numbers.h"
#include "sheets/nearest_range.h"
#include "sheets/sheet_exercise.h"
#include "sheets/worksheet.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What a range that gives no sheet is best answered with.
enum class SheetOffer {
    none,
    fewer,   // the same sheet with `largest` exercises per group
    nearest, // the nearest range with exercises of its kind
};

// What a sheet needs of the count of its range's identical exercises.
enum class CountUse {
    first,   // the exact count, before it can be drawn
    numbers, // none to be drawn, but the count to number them
    none,    // none at all
};

// A sheet of a kind drawn, or why there is none.
struct DrawnSheet {
    std::string problem;     // German, why there is none; "" when drawn
    std::int64_t total = -1; // the range's identical exercises, or -1
                             // where there are more than can be numbered
    SheetGroups groups;      // the exercises, group A then group B
    std::string status;      // German, the line over the drawn sheet
    SheetOffer offer = SheetOffer::none; // where there is none, what to
                                         // offer instead
    int largest = 0; // for SheetOffer::fewer, the most per group
};

// What one exercise gives its renderers.
struct ExerciseDocument {
    std::vector<Math> given; // what it shows, each formula on its own line
    Solution solution;       // its worked solution, step by step
};

// A kind of exercise.
struct ExerciseKind {
    SheetKind id;      // how settings name it
    const char *art;   // its value of the link's key "art"
    std::string title; // of a sheet the teacher has not named
    std::string task;  // the task above each exercise
    Paragraph names;   // above a group's exercises: what the names in the
                       // solutions stand for
    // How a student works an exercise of this kind in practice.
    std::vector<Paragraph> practice_help;
    // What a sheet of `settings` needs of its range's count.
    CountUse (*counts)(const SheetSettings &settings);
    // Draws the sheet of `settings` (whose total is not read): `progress`
    // is asked now and then and stops the count or draw when it returns
    // false; where `known` gives the range's identical total, nothing is
    // counted (CountState::stopped for none, with which what is numbered
    // stays unnumbered).
    DrawnSheet (*draw)(const SheetSettings &settings, ProgressAction progress,
                       std::optional<ExerciseTotal> known);
    // The formulas and worked solution of an exercise of this kind.
    ExerciseDocument (*document)(const SheetExercise &exercise);
    // The forms of the steps in which a student works it out in practice.
    std::vector<StepForm> (*practice)(const SheetExercise &exercise);
    // The verdict on what a student typed in step `step` (from 1) of the
    // exercise, one "name=value" a line by the names of the step's form,
    // against the solution the exercise carries.
    Verdict (*check)(const SheetExercise &exercise, int step,
                     std::string_view typed);
};

// The kind `id`.
const ExerciseKind &kind_of(SheetKind id);

// Every kind, in the order the registry lists them.
std::vector<const ExerciseKind *> every_kind();
