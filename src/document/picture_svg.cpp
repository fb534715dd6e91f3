// A drawn picture as an SVG file.
#include "document/picture_svg.h"

#include "document/xml_text.h"

namespace {

// Builds the SVG as one string, with a viewBox in hundredths of a millimetre so that coordinates
// and stroke widths go in unscaled. Later elements cover earlier ones, so the strokes are gone
// through twice: the grid, then the shaded areas, then the other strokes, and last the texts and
// the marked points.
const char *stroke_look(StrokeStyle style)
{
    switch (style) {
    case StrokeStyle::grid:
        return "stroke=\"#c8c8c8\" stroke-width=\"8\"";
    case StrokeStyle::trace:
        return "stroke=\"#000\" stroke-width=\"20\"";
    case StrokeStyle::axis:
        return "stroke=\"#000\" stroke-width=\"18\"";
    case StrokeStyle::tick:
        return "stroke=\"#000\" stroke-width=\"14\"";
    case StrokeStyle::line:
        return "stroke=\"#000\" stroke-width=\"30\"";
    case StrokeStyle::hidden:
        // The round caps set on the svg element add 11 at both ends of a dash, so 120 on and 90
        // off look like 142 and 68.
        return "stroke=\"#000\" stroke-width=\"22\" "
               "stroke-dasharray=\"120 90\"";
    }
    return "stroke=\"#000\"";
}

std::string number(std::int64_t value)
{
    return std::to_string(value);
}

std::string line(std::int64_t x1, std::int64_t y1, std::int64_t x2,
                 std::int64_t y2, const char *look)
{
    return "<line x1=\"" + number(x1) + "\" y1=\"" + number(y1) + "\" x2=\"" +
           number(x2) + "\" y2=\"" + number(y2) + "\" " + look + "/>\n";
}

// The words are escaped here, so callers pass them raw. The two anchor attributes centre them on
// (x, y).
std::string text(const std::string &words, std::int64_t x, std::int64_t y,
                 bool bold)
{
    return "<text x=\"" + number(x) + "\" y=\"" + number(y) +
           "\" font-size=\"320\" text-anchor=\"middle\" "
           "dominant-baseline=\"central\" font-family=\"serif\"" +
           (bold ? " font-weight=\"bold\"" : " font-style=\"italic\"") + ">" +
           xml_text(words) + "</text>\n";
}

} // namespace

std::string picture_svg(const Drawing &d)
{
    // The size is put together from integers, with one decimal and the rest cut off: a width of
    // 4567 gives 45.6mm, while the viewBox keeps 4567. This needs sizes that are not negative.
    std::string out =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
        number(d.width / 100) + "." + number(d.width % 100 / 10) +
        "mm\" height=\"" + number(d.height / 100) + "." +
        number(d.height % 100 / 10) + "mm\" viewBox=\"0 0 " + number(d.width) +
        " " + number(d.height) + "\" stroke-linecap=\"round\">\n<title>" +
        xml_text(d.description) +
        "</title>\n<rect width=\"100%\" height=\"100%\" fill=\"#fff\"/>\n";
    for (const Stroke &s : d.strokes)
        if (s.style == StrokeStyle::grid)
            out += line(s.x1, s.y1, s.x2, s.y2, stroke_look(s.style));
    for (const DrawnArea &area : d.areas) {
        // A polygon closes itself, so the first corner is not repeated.
        out += "<polygon fill=\"#000\" fill-opacity=\"0.08\" points=\"";
        for (const auto &[x, y] : area.corners)
            out += number(x) + "," + number(y) + " ";
        out += "\"/>\n";
    }
    for (const Stroke &s : d.strokes)
        if (s.style != StrokeStyle::grid)
            out += line(s.x1, s.y1, s.x2, s.y2, stroke_look(s.style));
    for (const DrawnText &t : d.texts)
        out += text(t.text, t.x, t.y, false);
    for (const DrawnPoint &p : d.points) {
        // Half the side of the cross: its strokes span 220 units, 2.2 mm, each way.
        constexpr std::int64_t size = 110;
        const char *look = "stroke=\"#000\" stroke-width=\"22\"";
        out += line(p.x - size, p.y - size, p.x + size, p.y + size, look) +
               line(p.x - size, p.y + size, p.x + size, p.y - size, look) +
               text(p.name, p.label_x, p.label_y, true);
    }
    return out + "</svg>\n";
}
