// TikZ of a drawn picture.
#include "document/picture_tex.h"

#include <string_view>
#include <utility>

namespace {

// Writes the drawing as a tikzpicture whose unit is 0.01 mm with y turned downwards, so that the
// drawing's integers go in unchanged. TikZ paints in source order: areas first, then the strokes
// as the drawing lists them, then texts and marked points. Texts pass through maths and become
// formulas, point names are set in bold, and the scale follows as a line of text.
const char *style_options(StrokeStyle style)
{
    switch (style) {
    case StrokeStyle::grid:
        return "raster, line width=0.08mm";
    case StrokeStyle::trace:
        return "line width=0.2mm";
    case StrokeStyle::axis:
        return "line width=0.18mm";
    case StrokeStyle::tick:
        return "line width=0.14mm";
    case StrokeStyle::line:
        return "line width=0.3mm";
    case StrokeStyle::hidden:
        return "line width=0.22mm, dash pattern=on 1.2mm off 0.9mm";
    }
    return "";
}

std::string at(std::int64_t x, std::int64_t y)
{
    std::string out = "(";
    out += std::to_string(x);
    out += ',';
    out += std::to_string(y);
    out += ')';
    return out;
}

// An axis's name, a tick's number or a line's name in TeX's maths: the
// subscript digits of x₁ as indices.
std::string maths(std::string_view text)
{
    // The thin space between groups of digits, and the minus sign.
    static const std::pair<std::string_view, std::string_view> signs[] = {
        {"\u202f", "\\,"}, {"\u2212", "-"}};
    // The index is the digit itself, so the entries must stay in order from 0 to 9.
    static const std::string_view subscripts[] = {
        "\u2080", "\u2081", "\u2082", "\u2083", "\u2084",
        "\u2085", "\u2086", "\u2087", "\u2088", "\u2089"};
    std::string out = "$";
    // Goes through the bytes, not the characters. A sign from the tables is skipped by its whole
    // UTF-8 length; other bytes are copied one at a time, which keeps other characters whole. x₁
    // becomes $x_{1}$.
    for (std::size_t i = 0; i < text.size();) {
        bool found = false;
        for (const auto &[sign, tex] : signs)
            if (!found && text.substr(i).starts_with(sign)) {
                out += tex;
                i += sign.size();
                found = true;
            }
        for (std::size_t d = 0; d < 10 && !found; d++)
            if (text.substr(i).starts_with(subscripts[d])) {
                out += "_{";
                out += static_cast<char>('0' + d);
                out += '}';
                i += subscripts[d].size();
                found = true;
            }
        if (!found)
            out += text[i++];
    }
    return out + "$";
}

} // namespace

std::string picture_tex(const Drawing &d)
{
    // The fixed bounding box keeps the picture at the drawing's size, even where a label or a
    // thick stroke reaches past the edge.
    std::string out = "\\begin{tikzpicture}[x=0.01mm, y=-0.01mm, "
                      "line cap=round, font=\\footnotesize]\n"
                      "\\useasboundingbox (0,0) rectangle " +
                      at(d.width, d.height) + ";\n";
    // The shade is opaque, so it has to come before the strokes, or it would cover them.
    for (const DrawnArea &area : d.areas) {
        out += "\\fill[black!8]";
        for (const auto &[x, y] : area.corners) {
            out += ' ';
            out += at(x, y);
            // Each corner leaves a connector behind it, and the closing cycle takes up the last
            // one.
            out += " --";
        }
        out += " cycle;\n";
    }
    for (const Stroke &s : d.strokes)
        out += "\\draw[" + std::string(style_options(s.style)) + "] " +
               at(s.x1, s.y1) + " -- " + at(s.x2, s.y2) + ";\n";
    for (const DrawnText &t : d.texts)
        out += "\\node at " + at(t.x, t.y) + " {" + maths(t.text) + "};\n";
    for (const DrawnPoint &p : d.points) {
        constexpr std::int64_t size = 110;
        out += "\\draw[line width=0.22mm] " + at(p.x - size, p.y - size) +
               " -- " + at(p.x + size, p.y + size) + " " +
               at(p.x - size, p.y + size) + " -- " +
               at(p.x + size, p.y - size) + ";\n\\node at " +
               at(p.label_x, p.label_y) + " {\\textbf{" + p.name + "}};\n";
    }
    std::string scale = d.scale;
    // The scale stands outside maths, so only its thin spaces are rewritten. Each search starts
    // again at the front, and this ends because the replacement does not contain the sign sought.
    // Inside the loop, at is the position and hides the function.
    for (std::size_t at = scale.find("\u202f"); at != std::string::npos;
         at = scale.find("\u202f"))
        scale.replace(at, std::string_view("\u202f").size(), "\\,");
    return out + "\\end{tikzpicture}\\par\n{\\footnotesize " + scale +
           "}\\par\n";
}
