// Pictures of an exercise in space as students draw them on grid paper:
// a scene of segments and marked points, and its drawing in the school's
// oblique projection (x₂ to the right, x₃ up, x₁ towards the viewer at
// 135° to x₂, shortened to half a square's diagonal) or turned, with axes,
// ticks, grid squares and the rear line broken where two lines only seem
// to cross. A drawing is in hundredths of a millimetre, so that every
// renderer (the page's SVG, TikZ) sets the same numbers on every
// platform. Pure: no I/O.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// A point of space, in units of length (LE).
using SpacePoint = std::array<double, 3>;

// The point of space at the whole coordinates `at`.
SpacePoint space_point(const std::array<std::int64_t, 3> &at);

// The point `from` + t · `by` of a line through whole numbers.
SpacePoint along(const std::array<std::int64_t, 3> &from,
                 const std::array<std::int64_t, 3> &by, double t);

// A piece of a line of the exercise, named at its end.
struct SceneLine {
    std::string name; // g, h, or "" for none
    SpacePoint from;  // where the piece starts
    SpacePoint to;    // where it ends, beside its name
};

// A point of the exercise, marked and named.
struct ScenePoint {
    std::string name;               // A, B, S, D, P
    std::array<std::int64_t, 3> at; // its coordinates
};

// A piece of a plane of the exercise: its trace triangle, or a
// parallelogram in it, named at its first corner.
struct ScenePlane {
    std::string name;                // E, E₁
    std::vector<SpacePoint> corners; // in order around it
    // The plane n·x = d itself, which tells what lies behind it.
    std::array<double, 3> normal;
    double right;
};

// What a picture of an exercise shows.
struct Scene {
    std::vector<SceneLine> lines;
    std::vector<ScenePoint> points;
    std::string description; // German, for a screen reader: what is drawn
                             // and where its points lie
    std::vector<ScenePlane> planes = {}; // each drawn as a piece of it
};

// How a picture looks at its scene: the school's oblique view, or turned
// about the x₃ axis and tilted towards the viewer, in whole degrees.
struct PictureView {
    bool school = true;
    int turn = 0; // about x₃, from the view along −x₁ (x₂ to the right)
    int tilt = 0; // up from the x₁x₂ plane, -90..90
};

// How a drawn stroke is set.
enum class StrokeStyle {
    grid,   // a light line of the grid paper
    trace,  // an edge of a plane's piece: a trace line of its triangle
    axis,   // an axis or its arrow head
    tick,   // a tick of an axis
    line,   // a line of the exercise
    hidden, // a line of the exercise behind something: dashed
};

// A straight stroke, in hundredths of a millimetre from the picture's top
// left corner, y downwards.
struct Stroke {
    StrokeStyle style;
    std::int64_t x1, y1, x2, y2;
};

// A marked point as drawn: its mark centred on (x, y), its name beside it.
struct DrawnPoint {
    std::string name;              // O for the origin
    std::string coordinates;       // "x1 x2 x3", as data attributes carry them
    std::int64_t x, y;             // the point
    std::int64_t label_x, label_y; // where its name stands (its centre)
};

// A short text of a picture, centred on (x, y): an axis's name, a tick's
// number, a line's name.
struct DrawnText {
    std::string text; // UTF-8
    std::int64_t x, y;
};

// A plane's piece as drawn: a lightly shaded polygon, in hundredths of a
// millimetre, its corners in order.
struct DrawnArea {
    std::vector<std::array<std::int64_t, 2>> corners;
};

// A picture drawn: what the renderers set.
struct Drawing {
    std::int64_t width = 0;         // hundredths of a millimetre
    std::int64_t height = 0;        // hundredths of a millimetre
    std::vector<DrawnArea> areas;   // planes, under every stroke but the grid
    std::vector<Stroke> strokes;    // grid first, then axes, ticks, lines
    std::vector<DrawnPoint> points; // the origin first
    std::vector<DrawnText> texts;
    std::string scale;       // "1 LE = 1 cm", written under the picture
    std::string description; // the scene's, for a screen reader
    std::int64_t unit = 0;   // one LE on x₂ and x₃, hundredths of a mm
};

// What a drawing holds besides its frame.
struct PictureContent {
    bool grid = true;     // the grid paper's squares behind it
    bool exercise = true; // the scene's lines and points; without them
                          // the empty axes for a drawing task
};

// The largest width and height of a picture's axes and lines at the
// school's scale, in hundredths of a millimetre: 8 cm.
constexpr std::int64_t picture_room = 8000;

// The drawing of `scene` seen by `view`: the largest of the scales 1 LE =
// 1 cm, 5 mm, 2.5 mm, 2 mm, 1 mm, … at which its axes and lines fit
// picture_room in the school's view, kept when it is turned.
Drawing draw_scene(const Scene &scene, const PictureView &view,
                   const PictureContent &content);
