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
#include "sheets/nearest_range.h"
#include "sheets/sheet_exercise.h"

#include <string>
#include <string_view>
#include <vector>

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
