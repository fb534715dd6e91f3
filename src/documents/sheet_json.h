// Totals and sheets as JSON text, the form in which the web page receives
// what the core computes. Pure: no I/O.
#pragma once

#include "documents/sheet_document.h"
#include "search/exercise_numbers.h"

#include <string>

// {"count":N,"state":"exact"|"limit"|"stopped","reason":R}, where R is
// "none" or the argument that shows the range empty (see EmptyReason):
// "empty_range", "too_few_values", "no_factor" or "values_too_large".
std::string total_json(ValueRange range, const ExerciseTotal &total);

// The sheet `document` as the page shows it: {"problem": German, why
// there is none, "" when drawn; "status": German, the line over the drawn
// sheet; "offer": "none"|"fewer"|"nearest", what to offer where there is
// none; "largest": N, the most per group for "fewer"; then its words and
// "groups":[[exercise,...],...]}.
//
// The words are "title", "task", "names" and "practiceHelp" (paragraphs,
// as paragraphs_json.h writes them), "groupHeadings" ("Gruppe A", or "" for a
// sheet of one group), "sheetName", the "nameFields" for the student,
// "footers" and "solutionsFooters", one per group, each {"onePage": the
// footer of a part of one page, "pages": that of a page of a longer part,
// "Seite {seite} von {seiten}" in it for the page to fill in},
// "solutionsTitle", and "solutionsLines", per group the lines under the
// heading of its Lösungsblatt.
//
// Each exercise, of whatever kind, is {"heading":"Aufgabe 3", "lines", the
// formulas it shows, "solution", its worked solution as rows of cells of
// paragraphs, both as paragraphs_json.h writes them, "narrowFirst"
// (whether the first cell of each row is the narrower), "practice", the
// forms of its steps as form_json.h writes them, and "exerciseData" and
// "solutionData", the data attributes of the exercise and its solution on
// the page, names without "data-" to strings}.
std::string document_json(const SheetDocument &document);

// The Schrägbild of `exercise` of a sheet of `link` seen by `view`, with
// the sheet's grid, as a drawing's JSON (picture_json.h); null where its
// kind draws none.
std::string turned_picture_json(const SheetLink &link,
                                const SheetExercise &exercise,
                                const PictureView &view);
