// A line and a plane in a picture.
#include "kinds/line_plane/plane_picture.h"

#include "kinds/lines/lines_document.h"
#include "kinds/plane_piece.h"

#include <algorithm>
#include <cmath>

namespace {

double length(const Vector &v)
{
    return std::sqrt(
        static_cast<double>(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]));
}

} // namespace

Scene line_plane_scene(const PlaneExercise &x)
{
    const LinePlane &e = x.shown;
    const PlaneSolution &s = x.solution;
    const bool crossing = s.position == PlanePosition::crossing;
    const auto r = static_cast<double>(s.r);
    const double low = crossing ? std::min(0.0, r) : 0;
    const double high = crossing ? std::max(0.0, r) : 0;
    // Beyond each end a fifth of the piece from A to D, and at least two
    // units, so that a short piece is still seen as a line and a long
    // direction does not stretch the picture.
    const double unit = 1 / length(e.u);
    const double beyond = std::max((high - low) / 5, (crossing ? 2 : 3) * unit);
    Scene scene;
    scene.lines = {
        {"g", along(e.a, e.u, low - beyond), along(e.a, e.u, high + beyond)}};
    scene.points = {{"A", e.a}};
    std::vector<SpacePoint> near{space_point(e.a)};
    // A line in E is drawn on E's piece, end to end.
    if (s.position == PlanePosition::lies_in)
        near = {space_point(e.a), scene.lines[0].from, scene.lines[0].to};
    if (crossing) {
        scene.points.push_back({"D", s.point});
        near.insert(near.begin(), space_point(s.point));
    }
    // Where g crosses E away from its trace triangle, a square around D:
    // A lies off E, and a piece reaching as far as A would shrink the
    // picture.
    scene.planes = {crossing && !has_trace_triangle(e.n, e.d, near)
                        ? plane_square("E", e.n, e.d, space_point(s.point), 3)
                        : plane_piece("E", e.n, e.d, near)};
    const std::string piece = has_trace_triangle(e.n, e.d, near)
                                  ? "E als Spurdreieck"
                                  : "E als Parallelogramm";
    const std::string a = point_words("A", e.a);
    switch (s.position) {
    case PlanePosition::lies_in:
        scene.description = "Schrägbild: " + piece + "; die Gerade g durch " +
                            a + " liegt in E.";
        break;
    case PlanePosition::parallel:
        scene.description = "Schrägbild: " + piece + "; die Gerade g durch " +
                            a + " verläuft parallel zu E.";
        break;
    case PlanePosition::crossing:
        scene.description = "Schrägbild: " + piece + "; die Gerade g durch " +
                            a + " schneidet E in " + point_words("D", s.point) +
                            ", hinter E gestrichelt.";
        break;
    }
    return scene;
}
