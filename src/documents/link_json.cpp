// The settings of a link as the page holds them, by the names of its
// scripts, each with the fragments of its sheet and of practising it.
#include "documents/link_json.h"

#include "document/json_writer.h"
#include "kinds/kind.h"

namespace {

// A value that matches no case also ends up at "none", because that return stands after the
// switch.
const char *count_word(CountUse use)
{
    switch (use) {
    case CountUse::first:
        return "first";
    case CountUse::numbers:
        return "numbers";
    case CountUse::none:
        break;
    }
    return "none";
}

// Writes one whole object, so the caller must already have written the key it belongs to.
// `link.kind` is dereferenced unchecked and has to be set.
void write_settings(JsonWriter &json, const SheetLink &link)
{
    json.begin_object();
    json.integer_field("sheet", link.sheet_number);
    json.integer_field("from", link.lower);
    json.integer_field("to", link.upper);
    json.word_field("kind", link.kind->art);
    // Asks the kind with the same settings that draw_document draws from, so the word fits the
    // sheet that these settings give.
    json.word_field("counts",
                    count_word(link.kind->counts(settings_of(link, -1))));
    json.integer_field("perGroup", link.per_group);
    json.integer_field("groups", link.groups);
    // `solutions`, `test` and `grid` go out as 1 or 0, while `answerKey`, `compact`, `repeated`,
    // `farPoints` and `byPoints` are JSON booleans. A script that compares strictly depends on
    // this difference.
    json.integer_field("solutions", link.solutions ? 1 : 0);
    json.key("answerKey");
    json.boolean(link.answer_key);
    json.integer_field("test", link.test ? 1 : 0);
    json.key("compact");
    json.boolean(link.compact);
    json.word_field("order", order_word(link.order));
    json.word_field("picture", picture_word(link.picture));
    json.integer_field("grid", link.grid ? 1 : 0);
    // Practice of a sheet of a kind without a choice of positions starts
    // from the positions its exercises have.
    const std::string chosen = position_letters_of(*link.kind, link.positions);
    json.word_field("positions", chosen);
    json.word_field("practised", link.kind->positions.empty()
                                     ? link.kind->practised_as
                                     : chosen);
    json.key("repeated");
    json.boolean(link.numbers == Numbers::repeated);
    json.key("farPoints");
    json.boolean(link.far_points);
    json.key("byPoints");
    json.boolean(link.by_points);
    json.integer_field("version", link.version);
    json.word_field("room", room_word(link.room));
    json.integer_field("roomHeight", link.room_height);
    json.key("title");
    json.string(link.title);
    json.key("line");
    json.string(link.line);
    json.key("fragment");
    json.string(sheet_fragment(link));
    json.key("practiceFragments");
    json.begin_array();
    // Both groups get a fragment even where the sheet has one group, so the place in the array is
    // always the group's number.
    for (int group = 0; group < 2; group++)
        json.string(practice_fragment(link, group));
    json.end_array();
    json.end_object();
}

} // namespace

std::string link_json(const LinkReading &reading)
{
    JsonWriter json;
    json.begin_object();
    // A problem is written only where there is no link; beside a link it would be dropped. With
    // neither, `settings` is null and no `note` or `practice` follows.
    if (!reading.link && !reading.problem.empty()) {
        json.key("problem");
        json.string(reading.problem);
    } else if (!reading.link) {
        json.key("settings");
        json.null();
    } else {
        json.key("settings");
        write_settings(json, *reading.link);
        json.key("note");
        json.string(reading.note);
        json.key("practice");
        // Group 0 is a real group, so only a negative number stands for a link that names none.
        if (reading.practice_group < 0) {
            json.null();
        } else {
            json.begin_object();
            json.integer_field("group", reading.practice_group);
            json.end_object();
        }
    }
    json.end_object();
    return json.text();
}
