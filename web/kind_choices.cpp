// Writes the kinds of exercise as the page's choices name them, as JSON on
// standard output, for the build to put into the page's markup
// (web/kinds_markup.cjs): each kind's value of "art", its name in the
// choice of kinds, the positions a teacher chooses among, whether the
// teacher chooses how near points lie, whether numbers repeat and how a
// plane is given, and the kind that practice draws.
#include "document/json_writer.h"
#include "kinds/kind.h"

#include <cstdio>

int main()
{
    JsonWriter json;
    json.begin_object();
    json.key("kinds");
    json.begin_array();
    for (const ExerciseKind *kind : every_kind()) {
        json.begin_object();
        json.word_field("art", kind->art);
        json.key("choice");
        json.string(kind->choice);
        json.key("positions");
        json.begin_array();
        for (const KindPosition &position : kind->positions) {
            json.begin_object();
            json.key("letter");
            json.string(std::string(1, position.letter));
            json.key("name");
            json.string(position.name);
            json.end_object();
        }
        json.end_array();
        json.key("points");
        json.boolean(kind->points_near_range);
        json.key("numbers");
        json.boolean(kind->numbers_may_repeat);
        json.key("given");
        json.boolean(kind->plane_by_points);
        json.end_object();
    }
    json.end_array();
    json.word_field("practised", kind_to_practise().art);
    json.end_object();
    const std::string text = json.text() + "\n";
    return std::fputs(text.c_str(), stdout) >= 0 && std::fflush(stdout) == 0
               ? 0
               : 1;
}
