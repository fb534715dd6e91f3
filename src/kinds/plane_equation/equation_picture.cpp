// A plane given by a point and two spanning vectors, in a picture.
#include "kinds/plane_equation/equation_picture.h"

#include "kinds/lines/lines_document.h"
#include "kinds/plane_piece.h"

Scene equation_scene(const EquationExercise &x)
{
    const SpannedPlane &e = x.shown;
    const std::array<Vector, 3> corners = points_of(e);
    Scene scene;
    // All three points steer which piece of E is drawn, in parameter form too, where p + v and p +
    // w are not marked in the picture.
    const std::vector<SpacePoint> near{space_point(corners[0]),
                                       space_point(corners[1]),
                                       space_point(corners[2])};
    scene.planes = {
        plane_piece("E", x.solution.normal, x.solution.right, near)};
    // The test gets the same normal vector, d and points as plane_piece, so the words follow from
    // the same plane as the drawing. Passing other points to one of them could make the
    // description name the wrong shape.
    const std::string piece =
        has_trace_triangle(x.solution.normal, x.solution.right, near)
            ? "Schrägbild: E als Spurdreieck"
            : "Schrägbild: E als Parallelogramm";
    if (x.given == PlaneGiven::points) {
        scene.points = {
            {"A", corners[0]}, {"B", corners[1]}, {"C", corners[2]}};
        scene.description = piece + " durch " + point_words("A", corners[0]) +
                            ", " + point_words("B", corners[1]) + " und " +
                            point_words("C", corners[2]) + ".";
    } else {
        scene.points = {{"P", e.p}};
        scene.description = piece + " durch " + point_words("P", e.p) + ".";
    }
    return scene;
}
