// What a sheet writes in sentences: paragraphs of German words and
// formulas, and a worked solution as rows of cells side by side, each a
// few paragraphs. Built once in the core; the LaTeX, Moodle, text and page
// renderers only set them. Pure: no I/O.
#pragma once

#include "document/math.h"

#include <string>
#include <vector>

// A piece of a paragraph.
struct Piece {
    enum class Kind {
        words,    // German words, UTF-8
        formula,  // a formula in running text
        display,  // a formula on a line of its own
        wide,     // a formula too wide for running text in print: on a
                  // line of its own there, in the paragraph's flow where
                  // lines may wrap, as on the page
        together, // pieces that stay on one line
    };
    Kind kind;
    std::string words = {};        // of words
    Math math = {Math::Kind::row}; // of a formula
    std::vector<Piece> parts = {}; // of together
};

// Words.
Piece words(std::string text);

// A formula in running text.
Piece formula(Math math);

// A formula on a line of its own.
Piece display(Math math);

// A formula on a line of its own in print, in the flow on the page.
Piece wide(Math math);

// Pieces that stay on one line.
Piece together(std::vector<Piece> parts);

// A paragraph, and the step of a solution it belongs to.
struct Paragraph {
    int step;                  // 1, 2, 3 in a solution; 0 elsewhere
    std::vector<Piece> pieces; // its words and formulas
};

// A part of a solution shown beside another.
using SolutionCell = std::vector<Paragraph>;

// A worked solution as its sheet lays it out: rows of cells side by side.
struct Solution {
    std::vector<std::vector<SolutionCell>> rows; // top to bottom
    // Whether the first cell of each row is the narrower (2 : 3), beside
    // wide systems of equations, rather than all of equal width.
    bool narrow_first = false;
};

// The paragraphs of `solution` in reading order: row by row, each row's
// cells from left to right.
std::vector<Paragraph> reading_order(const Solution &solution);
