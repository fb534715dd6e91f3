// The builders of pieces, and a solution in reading order.
#include "document/paragraphs.h"

#include <utility>

// Each builder fills a Piece by position, with empty words before a formula, and reading_order
// flattens a solution into one list of paragraphs.
Piece words(std::string text)
{
    return {Piece::Kind::words, std::move(text)};
}

Piece formula(Math math)
{
    return {Piece::Kind::formula, {}, std::move(math)};
}

Piece display(Math math)
{
    return {Piece::Kind::display, {}, std::move(math)};
}

Piece wide(Math math)
{
    return {Piece::Kind::wide, {}, std::move(math)};
}

Piece together(std::vector<Piece> parts)
{
    // An empty row takes the formula's place, because parts come last in Piece.
    return {Piece::Kind::together, {}, {Math::Kind::row}, std::move(parts)};
}

std::vector<Paragraph> reading_order(const Solution &solution)
{
    std::vector<Paragraph> out;
    // Paragraphs are copied with their step numbers, but the borders of rows and cells are lost.
    for (const auto &cells : solution.rows)
        for (const SolutionCell &cell : cells)
            out.insert(out.end(), cell.begin(), cell.end());
    return out;
}
