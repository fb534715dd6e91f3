// What the native core makes of a sheet's settings, for the page tests to
// hold the page against: prints {"total":...,"sheet":...,"solved":...} as
// JSON: the page's answer for the sheet, and for each of its exercises the
// numbers it shows and those of its solution, as the tests recompute them;
// the sheet of identical lines (KIND identisch, or none) or, with
// "gemischt", the mixed one, of all positions or those of the bit mask
// POSITIONS (1 identical, 2 parallel, 4 intersecting, 8 skew, as the page
// passes them; not read for identical lines), with REPEATED 1 where shown
// numbers may repeat.
//   sheet_dump LOWER UPPER PER_GROUP GROUPS SHEET_NUMBER
//              [KIND [POSITIONS [REPEATED [RULES]]]]
// RULES is the version of the rules that draw the sheet, the newest where
// not given. A sheet of any other kind is named by its art, with settings
// as a link writes them after it:
//   sheet_dump LOWER UPPER PER_GROUP GROUPS SHEET_NUMBER ART [NAME=VALUE ...]
// and each of its exercises with its data-art, the numbers of its
// data-werte and the data attributes of its solution.
#include "document/json_writer.h"
#include "documents/sheet_document.h"
#include "documents/sheet_json.h"
#include "kinds/lines/line_exercise.h"
#include "kinds/lines/lines_sheet_words.h"
#include "kinds/positions/positions_kind.h"
#include "search/exercise_numbers.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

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

// An exercise of a kind other than lines, by what its document gives the
// page's checks.
void write_document_data(JsonWriter &json, const ExerciseKind &kind,
                         const SheetExercise &e)
{
    const ExerciseDocument document = kind.document(e);
    json.begin_object();
    std::vector<std::int64_t> values;
    for (const auto &[name, value] : document.exercise_data) {
        if (name == "art")
            json.word_field("art", value);
        if (name != "werte")
            continue;
        std::size_t at = 0;
        while (at < value.size()) {
            const std::size_t end = std::min(value.find(' ', at), value.size());
            values.push_back(std::atoll(value.substr(at, end - at).c_str()));
            at = end + 1;
        }
    }
    json.key("values");
    json.integers(values);
    json.key("data");
    json.begin_object();
    for (const auto &[name, value] : document.solution_data) {
        json.key(name);
        json.string(value);
    }
    json.end_object();
    json.end_object();
}

std::string solved_json(const ExerciseKind &kind, const SheetGroups &groups)
{
    const bool of_lines = &kind == &positions_kind() || &kind == &first_kind();
    JsonWriter json;
    json.begin_array();
    for (const auto &group : groups) {
        json.begin_array();
        for (const SheetExercise &e : group) {
            if (of_lines)
                write_solved(json, *line_exercise(e));
            else
                write_document_data(json, kind, e);
        }
        json.end_array();
    }
    json.end_array();
    return json.text();
}

} // namespace

int main(int argc, char **argv)
{
    const bool mixed = argc >= 7 && std::strcmp(argv[6], "gemischt") == 0;
    const bool identical = argc < 7 || std::strcmp(argv[6], "identisch") == 0;
    const ExerciseKind *other =
        argc >= 7 && !mixed && !identical ? kind_named(argv[6]) : nullptr;
    if (argc < 6 || (argc > 10 && !other) || (!mixed && !identical && !other)) {
        std::fputs("usage: sheet_dump LOWER UPPER PER_GROUP GROUPS SHEET "
                   "[identisch|gemischt [POSITIONS [REPEATED [RULES]]]]\n"
                   "       sheet_dump LOWER UPPER PER_GROUP GROUPS SHEET ART "
                   "[NAME=VALUE ...]\n",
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
    if (mixed) {
        link.kind = &positions_kind();
        const int positions = argc >= 8 ? std::atoi(argv[7]) : 15;
        for (std::size_t p = 0; p < link.positions.size(); p++)
            link.positions[p] = (positions >> p & 1) != 0;
        if (argc >= 9 && std::atoi(argv[8]) != 0)
            link.numbers = Numbers::repeated;
    }
    if (other) {
        link.kind = other;
        for (int i = 7; i < argc; i++) {
            const std::string_view setting = argv[i];
            const std::size_t equals = setting.find('=');
            const std::string problem =
                equals == std::string_view::npos
                    ? "no NAME=VALUE"
                    : read_setting(link, setting.substr(0, equals),
                                   setting.substr(equals + 1));
            if (!problem.empty()) {
                std::fprintf(stderr, "sheet_dump: %s: %s\n", argv[i],
                             problem.c_str());
                return 2;
            }
        }
    } else if (argc >= 10) {
        link.version = std::atoi(argv[9]);
    }
    const SheetDocument drawn = draw_document(link, no_progress(), total);
    const std::string text =
        "{\"total\":" + total_json(range, total) +
        ",\"sheet\":" + document_json(drawn) +
        ",\"solved\":" + solved_json(*link.kind, drawn.groups) + "}\n";
    const bool written =
        std::fputs(text.c_str(), stdout) >= 0 && std::fflush(stdout) == 0;
    return written ? 0 : 1;
}
