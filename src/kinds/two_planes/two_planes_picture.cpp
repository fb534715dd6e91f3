// Two planes in a picture.
#include "kinds/two_planes/two_planes_picture.h"

#include "kinds/lines/lines_document.h"
#include "kinds/plane_piece.h"

#include <algorithm>
#include <cmath>

namespace {

Vector cross(const Vector &a, const Vector &b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2],
            a[0] * b[1] - a[1] * b[0]};
}

std::int64_t dot(const Vector &a, const Vector &b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

Vector minus(const Vector &a, const Vector &b)
{
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}

} // namespace

Scene two_planes_scene(const TwoPlanesExercise &x)
{
    const TwoPlanes &e = x.shown;
    const TwoPlanesSolution &s = x.solution;
    // E₂ in coordinate form, as a picture needs it: v × w is small, since
    // v and w lie in the range.
    const Vector normal = cross(e.v, e.w);
    const std::int64_t right = dot(normal, e.p);
    Scene scene;
    scene.points = {{"P", e.p}};
    const std::string p = point_words("P", e.p);
    switch (s.position) {
    case TwoPlanesPosition::identical:
        scene.planes = {plane_piece(
            "E\u2081 = E\u2082", e.n, e.d,
            {space_point(e.p), along(e.p, e.v, 1), along(e.p, e.w, 1)})};
        scene.description = "Schrägbild: E\u2081 und E\u2082 sind dieselbe "
                            "Ebene, gezeichnet um " +
                            p + ".";
        return scene;
    case TwoPlanesPosition::parallel: {
        // Both trace triangles, or else two squares of one size, one
        // through P and one straight across from it in E₁: a triangle
        // beside a square would not look parallel.
        const double off = static_cast<double>(dot(e.n, e.p) - e.d) /
                           static_cast<double>(dot(e.n, e.n));
        const SpacePoint across = along(e.p, e.n, -off);
        if (has_trace_triangle(e.n, e.d, {across}) &&
            has_trace_triangle(normal, right, {space_point(e.p)}))
            scene.planes = {
                plane_piece("E\u2081", e.n, e.d, {across}),
                plane_piece("E\u2082", normal, right, {space_point(e.p)})};
        else
            scene.planes = {
                plane_square("E\u2081", e.n, e.d, across, 3),
                plane_square("E\u2082", normal, right, space_point(e.p), 3)};
        scene.description = "Schrägbild: E\u2081 und E\u2082 durch " + p +
                            " sind echt parallel.";
        return scene;
    }
    case TwoPlanesPosition::intersecting:
        break;
    }
    // g from Q past the point of g nearest to P, and two units beyond;
    // each plane its trace triangle where that holds g's piece (and P),
    // else a strip along g, E₂'s wide enough to hold P.
    const Vector &m = s.direction;
    const auto squared = static_cast<double>(dot(m, m));
    const double nearest =
        static_cast<double>(dot(minus(e.p, s.point), m)) / squared;
    const double beyond = 2 / std::sqrt(squared);
    const SceneLine g{"g", along(s.point, m, std::min(0.0, nearest) - beyond),
                      along(s.point, m, std::max(0.0, nearest) + beyond)};
    scene.lines = {g};
    scene.points.push_back({"Q", s.point});
    const std::vector<SpacePoint> first{space_point(s.point), g.from, g.to};
    const std::vector<SpacePoint> second{space_point(e.p), space_point(s.point),
                                         g.from, g.to};
    scene.planes = {
        has_trace_triangle(e.n, e.d, first)
            ? plane_piece("E\u2081", e.n, e.d, first)
            : plane_strip("E\u2081", e.n, e.d, g, space_point(s.point), 2),
        has_trace_triangle(normal, right, second)
            ? plane_piece("E\u2082", normal, right, second)
            : plane_strip("E\u2082", normal, right, g, space_point(e.p), 1.5)};
    scene.description = "Schrägbild: E\u2081 und E\u2082 (durch " + p +
                        ") schneiden sich in der Geraden g durch " +
                        point_words("Q", s.point) + ".";
    return scene;
}
