// A kind of exercise as the sheets' renderers and practice know it: the
// words of its sheets, and for each exercise the formulas it shows, its
// worked solution, and the forms and checks of its steps in practice. Every
// kind stands in a folder of its own and in one line of the registry
// (registry.cpp); the LaTeX, Moodle, text and page renderers ask the registry
// and know no kind by name. Pure: no I/O.
#pragma once

#include "document/form.h"
#include "document/paragraphs.h"
#include "document/picture.h"
#include "practice/verdict.h"
#include "search/exercise_numbers.h"
#include "sheets/nearest_range.h"
#include "sheets/sheet_exercise.h"
#include "sheets/worksheet.h"

#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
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

// CountUse::none: for the kinds whose sheets need no count of their range.
inline CountUse no_count(const SheetSettings &)
{
    return CountUse::none;
}

// One exercise of a sheet, of any kind: its number where its kind numbers
// its exercises, and the exercise as its kind made it, which only that
// kind reads.
struct SheetExercise {
    std::int64_t number; // its number in its range, 0 for none
    std::any exercise;   // of the kind's own type
};

// The exercises of a sheet: group A, then group B.
using SheetGroups = std::vector<std::vector<SheetExercise>>;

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

// A gap of a question in a quiz: a short answer to be typed, or one of a
// few words to be chosen.
struct AnswerGap {
    std::string answer; // typed: the right answer ("-2", or "entfällt")
    std::string half;   // typed: an answer worth half the marks for the
                        // wrong sign ("2"), or ""
    std::vector<std::string> choices; // the words to choose from, or none
    std::size_t right = 0;            // the right one of the words
};

// Words and formulas of a question, followed by a gap where it has one.
struct AnswerPiece {
    std::vector<Piece> before;    // what stands before the gap
    std::optional<AnswerGap> gap; // the gap
};

// A line of a question with gaps, as a quiz shows it.
using AnswerLine = std::vector<AnswerPiece>;

// The data attributes of an element that a page's checks read, by name
// without "data-": ("werte", "1 2 3 ...").
using DataAttributes = std::vector<std::pair<std::string, std::string>>;

// What one exercise gives its renderers.
struct ExerciseDocument {
    std::vector<Math> given; // what it shows, each formula on its own line
    Solution solution;       // its worked solution, step by step
    // The lines of its question in a quiz, with the gaps for the answer.
    std::vector<AnswerLine> answer;
    DataAttributes exercise_data; // of the exercise on the page
    DataAttributes solution_data; // of its worked solution on the page
    // The Bewertungseinheiten of each step of its solution, from step 1.
    std::vector<int> points;
    // Its answer in one line, as an answer key has it.
    Paragraph brief = {};
    // What its Schrägbild shows; no lines and no points where it has none.
    Scene picture = {};
};

// A position an exercise of a kind can have, where the teacher chooses
// among several.
struct KindPosition {
    char letter;      // its letter in the link's "lagen"
    const char *word; // its word in the page's data-art
    const char *name; // German, as settings and answers name it
};

// A kind of exercise.
struct ExerciseKind {
    const char *art;    // its value of the link's key "art"
    const char *choice; // German, how the page's choice of kinds names it
    std::string title;  // of a sheet the teacher has not named
    // The task of a sheet of `settings`, said once above its exercises.
    std::string (*task)(const SheetSettings &settings);
    Paragraph names; // above a group's exercises: what the names in the
                     // solutions stand for
    // How a student works an exercise of this kind in practice.
    std::vector<Paragraph> practice_help;
    // The positions a teacher chooses among, in the order of their letters;
    // none where an exercise of the kind has one position only.
    std::vector<KindPosition> positions;
    // Where it has none: the letters of the positions of kind_to_practise()
    // that its exercises have, for practice of its sheets to start from.
    const char *practised_as;
    // What a range must hold to give a sheet of the kind.
    RangeTests range_tests;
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
    // Whether the teacher chooses how near the range a point of
    // intersection lies (the link's "punkte"): only where the kind's rules
    // could let it lie far outside.
    bool points_near_range;
    // Whether the teacher chooses if shown numbers may repeat (the link's
    // "zahlen").
    bool numbers_may_repeat;
    // Whether the teacher chooses to give each plane by three points rather
    // than in parameter form (the link's "gegeben").
    bool plane_by_points;
};

// The kind of a link that names none: the first of the registry.
const ExerciseKind &first_kind();

// The kind a link to practise draws where it names no sheet.
const ExerciseKind &kind_to_practise();

// The kind whose value of "art" is `art`, or nullptr.
const ExerciseKind *kind_named(std::string_view art);

// Every kind, in the order the registry lists them.
std::vector<const ExerciseKind *> every_kind();
