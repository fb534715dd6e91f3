// What the native core makes of a sheet's settings, for the page tests to
// hold the page against: prints {"total":...,"sheet":...,"solved":...} as
// JSON: the page's answer for the sheet, and for each of its exercises the
// numbers it shows and those of its solution, as the tests recompute them
// (of the kinds with planes, its data-art and data-werte); the sheet of
// the kind whose art is KIND (identical lines where none is given), of
// all positions or those of the bit mask POSITIONS (for lines 1
// identical, 2 parallel, 4 intersecting, 8 skew, as the page passes them;
// for the kinds with planes the bits of their positions in the order of
// their letters; not read for identical lines), with REPEATED 1 where
// shown numbers may repeat.
//   sheet_dump LOWER UPPER PER_GROUP GROUPS SHEET_NUMBER
//              [KIND [POSITIONS [REPEATED [RULES]]]]
// RULES is the version of the rules that draw the sheet, the newest where
// not given.
#include "document/json_writer.h"
#include "documents/sheet_document.h"
#include "documents/sheet_json.h"
#include "kinds/kind.h"
#include "kinds/lines/line_exercise.h"
#include "kinds/lines/lines_sheet_words.h"
#include "search/exercise_numbers.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void write_solved(JsonWriter &json, const LineExercise &e)
{
    const PositionSolution &s = e.solution;
    json.begin_object();
    json.word_field("art",
                    line_positions[static_cast<std::size_t>(s.position)].word);
    if (s.position == Position::identical)
        json.integer_field("number", e.number);
    json.key("values");
    json.integers(shown_values(e.exercise));
    if (s.position == Position::identical || s.position == Position::parallel) {
        json.integer_field("k", s.k);
        if (s.position == Position::identical)
            json.integer_field("s", s.point_r[0]);
        json.key("pointR");
        json.integers(s.point_r);
    } else {
        json.key("pair");
        json.integers(s.pair);
        json.integer_field("check", s.check);
        json.integer_field("r", s.r);
        json.integer_field("t", s.t);
        json.integer_field("left", s.check_left);
        json.integer_field("right", s.check_right);
        if (s.position == Position::intersecting) {
            json.key("point");
            json.integers(s.point);
        }
    }
    json.end_object();
}

// The data-art and data-werte of an exercise of a kind with planes.
void write_shown(JsonWriter &json, const ExerciseDocument &document)
{
    json.begin_object();
    for (const auto &[name, value] : document.exercise_data) {
        if (name == "art") {
            json.key("art");
            json.string(value);
        } else if (name == "werte") {
            std::vector<std::int64_t> values;
            std::size_t at = 0;
            while (at < value.size()) {
                std::size_t end = value.find(' ', at);
                if (end == std::string::npos)
                    end = value.size();
                values.push_back(std::stoll(value.substr(at, end - at)));
                at = end + 1;
            }
            json.key("values");
            json.integers(values);
        }
    }
    json.end_object();
}

std::string solved_json(const ExerciseKind &kind, const SheetGroups &groups)
{
    JsonWriter json;
    json.begin_array();
    for (const auto &group : groups) {
        json.begin_array();
        for (const SheetExercise &e : group) {
            if (const LineExercise *line = line_exercise(e))
                write_solved(json, *line);
            else
                write_shown(json, kind.document(e));
        }
        json.end_array();
    }
    json.end_array();
    return json.text();
}

} // namespace

int main(int argc, char **argv)
{
    const ExerciseKind *kind = argc >= 7 ? kind_named(argv[6]) : &first_kind();
    if (argc < 6 || argc > 10 || !kind) {
        std::fputs("usage: sheet_dump LOWER UPPER PER_GROUP GROUPS SHEET "
                   "[KIND [POSITIONS [REPEATED [RULES]]]]\n",
                   stderr);
        return 2;
    }
    const ValueRange range{std::atoi(argv[1]), std::atoi(argv[2])};
    const ExerciseTotal total =
        count_exercises(range, numbered_exercise_limit, no_progress());
    SheetLink link;
    link.lower = range.lower;
    link.upper = range.upper;
    link.per_group = std::atoi(argv[3]);
    link.groups = std::atoi(argv[4]);
    link.sheet_number = std::atoll(argv[5]);
    link.kind = kind;
    if (!kind->positions.empty()) {
        const int positions = argc >= 8 ? std::atoi(argv[7]) : 15;
        for (std::size_t p = 0; p < link.positions.size(); p++)
            link.positions[p] = (positions >> p & 1) != 0;
        if (argc >= 9 && std::atoi(argv[8]) != 0)
            link.numbers = Numbers::repeated;
    }
    if (argc >= 10)
        link.version = std::atoi(argv[9]);
    const SheetDocument drawn = draw_document(link, no_progress(), total);
    const std::string text = "{\"total\":" + total_json(range, total) +
                             ",\"sheet\":" + document_json(drawn) +
                             ",\"solved\":" + solved_json(*kind, drawn.groups) +
                             "}\n";
    const bool written =
        std::fputs(text.c_str(), stdout) >= 0 && std::fflush(stdout) == 0;
    return written ? 0 : 1;
}
