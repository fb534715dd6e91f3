// A step's form written as JSON.
#include "document/form_json.h"

namespace {

// The text goes through string and is escaped; the key is written as it stands, so it must be a
// plain word.
void text_field(JsonWriter &json, std::string_view key, std::string_view text)
{
    json.key(key);
    json.string(text);
}

// Writes one array and calls itself for a group's fields, so groups may nest to any depth. No
// member names the kind as such: the first key of each object tells it, so number_field("r",
// "Wert") becomes {"number":"r","label":"Wert"}.
void write_items(JsonWriter &json, const std::vector<FormItem> &items)
{
    json.begin_array();
    for (const FormItem &item : items) {
        json.begin_object();
        switch (item.kind) {
        case FormItem::Kind::note:
            text_field(json, "note", item.text);
            break;
        case FormItem::Kind::number:
            text_field(json, "number", item.name);
            text_field(json, "label", item.text);
            break;
        case FormItem::Kind::line:
            text_field(json, "line", item.name);
            text_field(json, "label", item.text);
            break;
        case FormItem::Kind::choice:
            text_field(json, "choice", item.name);
            text_field(json, "question", item.text);
            json.key("options");
            json.begin_array();
            // Each option becomes a pair, the value sent back first and the words shown second;
            // the order alone tells them apart.
            for (const auto &option : item.options) {
                json.begin_array();
                json.string(option[0]);
                json.string(option[1]);
                json.end_array();
            }
            json.end_array();
            break;
        case FormItem::Kind::group:
            text_field(json, "group", item.text);
            json.key("when");
            json.begin_array();
            // The choice's name comes before the value of its answer, the order in which
            // group_shown_when stores them.
            json.string(item.shown_when[0]);
            json.string(item.shown_when[1]);
            json.end_array();
            json.key("items");
            write_items(json, item.items);
            break;
        }
        json.end_object();
    }
    json.end_array();
}

} // namespace

// Appends exactly one value, [] for no forms, so a caller may put it after a key or inside an
// array.
void write_forms(JsonWriter &json, const std::vector<StepForm> &forms)
{
    json.begin_array();
    for (const StepForm &form : forms) {
        json.begin_object();
        text_field(json, "title", form.title);
        json.key("items");
        write_items(json, form.items);
        json.end_object();
    }
    json.end_array();
}
