// Two planes in a picture.
#include "kinds/two_planes/two_planes_picture.h"

#include "kinds/lines/lines_document.h"
#include "kinds/plane_piece.h"

namespace {

SpacePoint space(const Vector &v)
{
    return {static_cast<double>(v[0]), static_cast<double>(v[1]),
            static_cast<double>(v[2])};
}

SpacePoint along(const Vector &from, const Vector &by, double t)
{
    return {static_cast<double>(from[0]) + t * static_cast<double>(by[0]),
            static_cast<double>(from[1]) + t * static_cast<double>(by[1]),
            static_cast<double>(from[2]) + t * static_cast<double>(by[2])};
}

Vector cross(const Vector &a, const Vector &b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2],
            a[0] * b[1] - a[1] * b[0]};
}

std::int64_t dot(const Vector &a, const Vector &b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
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
    std::vector<SpacePoint> second{space(e.p), along(e.p, e.v, 1),
                                   along(e.p, e.w, 1)};
    const std::string p = point_words("P", e.p);
    switch (s.position) {
    case TwoPlanesPosition::identical:
        scene.planes = {plane_piece("E\u2081 = E\u2082", e.n, e.d, second)};
        scene.description = "Schrägbild: E\u2081 und E\u2082 sind dieselbe "
                            "Ebene, gezeichnet um " +
                            p + ".";
        return scene;
    case TwoPlanesPosition::parallel:
        scene.planes = {plane_piece("E\u2081", e.n, e.d, {space(e.p)}),
                        plane_piece("E\u2082", normal, right, second)};
        scene.description = "Schrägbild: E\u2081 und E\u2082 durch " + p +
                            " sind echt parallel.";
        return scene;
    case TwoPlanesPosition::intersecting:
        break;
    }
    const SceneLine g{"g", along(s.point, s.direction, -1.5),
                      along(s.point, s.direction, 1.5)};
    scene.lines = {g};
    scene.points.push_back({"Q", s.point});
    const std::vector<SpacePoint> on_g{space(s.point), g.from, g.to};
    second.insert(second.end(), on_g.begin(), on_g.end());
    scene.planes = {plane_piece("E\u2081", e.n, e.d, on_g),
                    plane_piece("E\u2082", normal, right, second)};
    scene.description = "Schrägbild: E\u2081 und E\u2082 (durch " + p +
                        ") schneiden sich in der Geraden g durch " +
                        point_words("Q", s.point) + ".";
    return scene;
}
