// The JSON of a drawn picture.
#include "document/picture_json.h"

namespace {

// Turns a finished drawing into one JSON object, written straight to the caller's writer in the
// order of the calls, so each begin needs its matching end. Sizes and coordinates pass through as
// unscaled integers. Areas and strokes become arrays read by position, while points and texts
// become objects with named fields. A stroke carries only the word for its style, which leaves its
// look to the reader.
const char *style_word(StrokeStyle style)
{
    switch (style) {
    case StrokeStyle::grid:
        return "grid";
    case StrokeStyle::trace:
        return "trace";
    case StrokeStyle::axis:
        return "axis";
    case StrokeStyle::tick:
        return "tick";
    case StrokeStyle::line:
        return "line";
    case StrokeStyle::hidden:
        return "hidden";
    }
    // With no default in the switch, a compiler that checks enum switches can report a new style
    // without a word; a value outside the enumerators ends here.
    return "line";
}

} // namespace

void write_drawing(JsonWriter &json, const Drawing &drawing)
{
    json.begin_object();
    json.integer_field("width", drawing.width);
    json.integer_field("height", drawing.height);
    json.integer_field("unit", drawing.unit);
    json.key("scale");
    json.string(drawing.scale);
    json.key("description");
    json.string(drawing.description);
    json.key("areas");
    json.begin_array();
    for (const DrawnArea &area : drawing.areas) {
        json.begin_array();
        // The corners lie flat in their area's array, x before y: (0,0), (100,0), (100,50) become
        // [0,0,100,0,100,50].
        for (const auto &[x, y] : area.corners) {
            json.integer(x);
            json.integer(y);
        }
        json.end_array();
    }
    json.end_array();
    json.key("strokes");
    json.begin_array();
    for (const Stroke &s : drawing.strokes) {
        json.begin_array();
        json.word(style_word(s.style));
        json.integer(s.x1);
        json.integer(s.y1);
        json.integer(s.x2);
        json.integer(s.y2);
        json.end_array();
    }
    json.end_array();
    json.key("points");
    json.begin_array();
    for (const DrawnPoint &p : drawing.points) {
        json.begin_object();
        json.key("name");
        json.string(p.name);
        json.key("coordinates");
        json.string(p.coordinates);
        json.integer_field("x", p.x);
        json.integer_field("y", p.y);
        json.integer_field("labelX", p.label_x);
        json.integer_field("labelY", p.label_y);
        json.end_object();
    }
    json.end_array();
    json.key("texts");
    json.begin_array();
    for (const DrawnText &t : drawing.texts) {
        json.begin_object();
        json.key("text");
        json.string(t.text);
        json.integer_field("x", t.x);
        json.integer_field("y", t.y);
        json.end_object();
    }
    json.end_array();
    json.end_object();
}
