// Paragraphs and formulas as JSON, the form in which the page receives
// them and draws them in MathML. Pure: no I/O.
//
// A formula is a number for a number, a string for an italic letter, and
// otherwise an array whose first member says what it is: ["i", name,
// index] an italic letter with a whole-number index, ["v", name] a name
// with an arrow, ["l", name] an upright name, ["o", sign] a sign as
// it is shown (the invisible times U+2062 between a number and a letter),
// ["r", part, ...] a row, ["f", numerator, denominator] a fraction,
// ["c", row, row, row] a column vector, ["s", row, ...] a system whose
// rows hold its cells as rows.
//
// A paragraph is {"step": n, "pieces": [piece, ...]}, each piece a string
// of words or {"f": formula} in running text, {"d": formula} on a line of
// its own, {"w": formula} wide, {"t": [piece, ...]} kept together.
#pragma once

#include "document/json_writer.h"
#include "document/paragraphs.h"

#include <vector>

// Writes `math` as a JSON value.
void write_math(JsonWriter &json, const Math &math);

// Writes `paragraphs` as a JSON array.
void write_paragraphs(JsonWriter &json,
                      const std::vector<Paragraph> &paragraphs);

// Writes `solution` as a JSON array of rows, each an array of cells, each
// an array of paragraphs.
void write_solution(JsonWriter &json, const Solution &solution);
