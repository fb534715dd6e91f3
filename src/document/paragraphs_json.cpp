// Paragraphs and formulas written as JSON for the page.
#include "document/paragraphs_json.h"

namespace {

// For kinds that a name alone describes; the tag keeps them apart from a letter, which is written
// as a bare string.
void tagged(JsonWriter &json, const char *tag, const std::string &name)
{
    json.begin_array();
    json.word(tag);
    json.string(name);
    json.end_array();
}

// Children are told apart only by their place after the tag, so their order must be kept: a
// fraction of 1 and 2 becomes ["f",1,2]. Without children the array holds just the tag.
void with_children(JsonWriter &json, const char *tag, const Math &math)
{
    json.begin_array();
    json.word(tag);
    for (const Math &child : math.children)
        write_math(json, child);
    json.end_array();
}

void write_piece(JsonWriter &json, const Piece &piece)
{
    // The single key carries the kind of piece. This "f" is an object's key and does not clash
    // with the "f" that opens a fraction's array.
    const auto formula_of = [&](const char *key) {
        json.begin_object();
        json.key(key);
        write_math(json, piece.math);
        json.end_object();
    };
    switch (piece.kind) {
    case Piece::Kind::words:
        json.string(piece.words);
        return;
    case Piece::Kind::formula:
        formula_of("f");
        return;
    case Piece::Kind::display:
        formula_of("d");
        return;
    case Piece::Kind::wide:
        formula_of("w");
        return;
    case Piece::Kind::together:
        json.begin_object();
        json.key("t");
        json.begin_array();
        // Recursion lets groups nest, and each part is one complete value: the word A and the
        // formula 1 give {"t":["A",{"f":1}]}.
        for (const Piece &part : piece.parts)
            write_piece(json, part);
        json.end_array();
        json.end_object();
        return;
    }
}

} // namespace

void write_math(JsonWriter &json, const Math &math)
{
    switch (math.kind) {
    case Math::Kind::number:
        json.integer(math.value);
        return;
    case Math::Kind::letter:
        json.string(math.name);
        return;
    case Math::Kind::indexed:
        // Written out here because tagged has no room for the index, which follows the name as a
        // number: ["i","x",1].
        json.begin_array();
        json.word("i");
        json.string(math.name);
        json.integer(math.value);
        json.end_array();
        return;
    case Math::Kind::vector:
        tagged(json, "v", math.name);
        return;
    case Math::Kind::label:
        tagged(json, "l", math.name);
        return;
    case Math::Kind::sign:
        // Sign::adjacent gets its symbol here as well, whereas math_text leaves it out.
        tagged(json, "o", sign_symbol(math.sign));
        return;
    case Math::Kind::row:
        with_children(json, "r", math);
        return;
    case Math::Kind::fraction:
        with_children(json, "f", math);
        return;
    case Math::Kind::column:
        with_children(json, "c", math);
        return;
    case Math::Kind::system:
        with_children(json, "s", math);
        return;
    }
}

// Writes one complete array, even for no paragraphs, so write_solution can use it for a single
// cell.
void write_paragraphs(JsonWriter &json,
                      const std::vector<Paragraph> &paragraphs)
{
    json.begin_array();
    for (const Paragraph &paragraph : paragraphs) {
        json.begin_object();
        json.integer_field("step", paragraph.step);
        json.key("pieces");
        json.begin_array();
        for (const Piece &piece : paragraph.pieces)
            write_piece(json, piece);
        json.end_array();
        json.end_object();
    }
    json.end_array();
}

// Only the rows are written; narrow_first does not go into the JSON. An empty cell still becomes
// [], so the cells after it keep their place in the row.
void write_solution(JsonWriter &json, const Solution &solution)
{
    json.begin_array();
    for (const auto &cells : solution.rows) {
        json.begin_array();
        for (const SolutionCell &cell : cells)
            write_paragraphs(json, cell);
        json.end_array();
    }
    json.end_array();
}
