// The sheet of a link, drawn by its kind in the one way that the page,
// practice and geraden-blatt share, with the status line over it, or why
// there is none and what to offer instead; and the words around it that
// every document shares. Pure: no I/O.
#pragma once

#include "document/math.h"
#include "documents/sheet_link.h"
#include "kinds/kind.h"
#include "search/exercise_numbers.h"
#include "sheets/sheet_exercise.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A link's sheet as its kind drew it, or why it has none.
struct SheetDocument : DrawnSheet {
    SheetLink link; // what it was drawn from
};

// Nothing drawn of `link` yet, for `problem`.
SheetDocument undrawn(const SheetLink &link, std::string problem);

// Draws the sheet of `link`; `progress` is asked now and then and stops
// the count or draw when it returns false. Where `known` gives the
// range's identical total, nothing is counted: exact, or beyond what can
// be numbered, or CountState::stopped for none, with which a mixed sheet
// is drawn with its identical exercises unnumbered.
SheetDocument draw_document(const SheetLink &link, ProgressAction progress,
                            std::optional<ExerciseTotal> known = {});

// The sheet of `link` for a download: `shown`, the sheet on screen, where
// it is drawn and of the same link, so that nothing is counted or drawn
// again; else the sheet draw_document draws, with `known`.
SheetDocument document_for(const SheetLink &link, const SheetDocument &shown,
                           ProgressAction progress,
                           std::optional<ExerciseTotal> known = {});

// The title of the sheet: the teacher's, or the one of its kind.
std::string sheet_title(const SheetLink &link);

// The settings that make the sheet of `link` again: "Blatt 4711 · Bereich
// −6 bis 6 · gemischt (...)", with the positions chosen and repeated
// numbers.
std::string settings_text(const SheetLink &link);

// The letter of group `g` (0 for A) of the sheet of `link`, "" where it
// has one group.
std::string group_letter(const SheetLink &link, std::size_t g);

// The heading of the exercise at `place` ("3", or a TeX counter): "Aufgabe
// 3".
std::string exercise_heading(std::string_view place);

// How a page's head names the group `group` ("A"): "Gruppe A"; "" where
// the sheet has one group.
std::string group_heading(std::string_view group);

// The heading of exercise `index` (from 0) of a group of `link`'s sheet:
// "Aufgabe 3", or in the compact layout "c)" ("aa)" after "z)").
std::string exercise_label(const SheetLink &link, std::size_t index);

// The title of the answer key of `link`: "Kurzlösungen: " and its title.
std::string answer_key_title(const SheetLink &link);

// The footer of the answer key of `link`, without its page:
// "Kurzlösungen, Blatt 4711".
std::string answer_key_footer(const SheetLink &link);

// What a sheet of one group is called where a group would be named.
std::string sheet_name();

// The fields at the head of a group's first page for the student to fill
// in: "Name:", "Klasse:", "Datum:".
std::vector<std::string> name_fields();

// The number of page `page` of `pages` ("2", "3"): "Seite 2 von 3"; only
// "Seite 2" where `pages` is empty.
std::string page_number_text(std::string_view page, std::string_view pages);

// The title of the solutions of `link`: "Lösungen: " and its title.
std::string solutions_title(const SheetLink &link);

// The footer of the Lösungsblatt of group `group` ("A", or "" for a sheet
// of one group), without its page: "Lösungen, Blatt 4711, Gruppe A".
std::string solutions_footer(const SheetLink &link, std::string_view group);

// The task of the sheet of `link`, said once above its exercises.
std::string task_text(const SheetLink &link);

// The footer of the student pages of group `group` ("A", or "" for a
// sheet of one group), without their page: "Blatt 4711, Gruppe A", for a
// test only the group, so that the pages do not name the sheet.
std::string student_footer(const SheetLink &link, std::string_view group);

// The footer of a page: `words`, a footer as student_footer or
// solutions_footer write it, then `page_number` (page_number_text) where
// not empty: "Blatt 4711, Gruppe A, Seite 1 von 2".
std::string footer_text(std::string_view words, std::string_view page_number);

// What a sheet of `link` writes of `exercise`: its kind's document, and
// for a test, under its solution, the Bewertungseinheiten of each step.
ExerciseDocument exercise_document(const SheetLink &link,
                                   const SheetExercise &exercise);

// The Schrägbild of `document` in the school's view as a sheet of `link`
// draws it under the worked solution, or nothing where the sheet or the
// kind has none.
std::optional<Drawing> solution_picture(const SheetLink &link,
                                        const ExerciseDocument &document);

// The empty axes beside the exercise of `document` for a drawing task,
// at the scale of its Schrägbild, or nothing where the sheet or the kind
// has none.
std::optional<Drawing> task_picture(const SheetLink &link,
                                    const ExerciseDocument &document);

// The lines under the heading of the Lösungsblatt of `exercises`, on its
// first page: the settings that make the sheet again, and for a test the
// sum of their Bewertungseinheiten.
std::vector<std::string>
solutions_lines(const SheetLink &link,
                const std::vector<SheetExercise> &exercises);
