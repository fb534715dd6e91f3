// Two lines in a picture: how far each is drawn, and what is said of it.
#include "kinds/lines/lines_picture.h"

#include "kinds/lines/lines_document.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace {

// The piece of the line through `point` in `direction` that holds the
// points at the parameters `marked`, a quarter of its length beyond them
// on each side; one direction's length each way where it holds one.
SceneLine piece(const char *name, const Vector &point, const Vector &direction,
                std::initializer_list<double> marked)
{
    const double low = std::min(marked);
    const double high = std::max(marked);
    const double beyond = high > low ? (high - low) / 4 : 1;
    return {name, along(point, direction, low - beyond),
            along(point, direction, high + beyond)};
}

double dot(const Vector &x, const Vector &y)
{
    return static_cast<double>(x[0]) * static_cast<double>(y[0]) +
           static_cast<double>(x[1]) * static_cast<double>(y[1]) +
           static_cast<double>(x[2]) * static_cast<double>(y[2]);
}

// Where skew lines come nearest: the parameters r on g and t on h of the
// ends of their common perpendicular. Drawn through them, the two lines
// pass each other in the picture, and the gap shows that they miss.
std::pair<double, double> nearest_parameters(const Exercise &e)
{
    const Vector apart{e.a[0] - e.b[0], e.a[1] - e.b[1], e.a[2] - e.b[2]};
    const double uu = dot(e.u, e.u);
    const double uw = dot(e.u, e.w);
    const double ww = dot(e.w, e.w);
    const double ud = dot(e.u, apart);
    const double wd = dot(e.w, apart);
    const double det = uw * uw - uu * ww; // not 0: the directions differ
    return {(ww * ud - uw * wd) / det, (uw * ud - uu * wd) / det};
}

// Whether `p` lies near the support points, within half as far again as
// their coordinates reach: lines that come nearest far away from them
// (nearly parallel ones) are drawn about their support points instead,
// so that the picture keeps a school's scale.
bool near_enough(const Exercise &e, const SpacePoint &p)
{
    double reach = 3;
    for (std::size_t i = 0; i < 3; i++)
        reach = std::max({reach, std::abs(static_cast<double>(e.a[i])),
                          std::abs(static_cast<double>(e.b[i]))});
    return std::all_of(p.begin(), p.end(),
                       [&](double c) { return std::abs(c) <= 1.5 * reach; });
}

std::string described(const LineExercise &x)
{
    const Exercise &e = x.exercise;
    const PositionSolution &s = x.solution;
    const std::string a = point_words("A", e.a);
    const std::string b = point_words("B", e.b);
    switch (s.position) {
    case Position::identical:
        return "Schrägbild: g und h sind dieselbe Gerade, gezeichnet durch " +
               a + " und " + b + ".";
    case Position::parallel:
        return "Schrägbild: die Gerade g durch " + a +
               " und die Gerade h durch " + b + " verlaufen parallel.";
    case Position::intersecting:
        return "Schrägbild: die Gerade g durch " + a +
               " und die Gerade h durch " + b + " schneiden sich in " +
               point_words("S", s.point) + ".";
    case Position::skew:
        break;
    }
    return "Schrägbild: die Gerade g durch " + a + " und die Gerade h durch " +
           b +
           " sind windschief; wo sie sich im Bild zu kreuzen scheinen, ist "
           "die hintere unterbrochen.";
}

} // namespace

Scene lines_scene(const LineExercise &x)
{
    const Exercise &e = x.exercise;
    const PositionSolution &s = x.solution;
    Scene scene;
    scene.description = described(x);
    scene.points = {{"A", e.a}, {"B", e.b}};
    switch (s.position) {
    case Position::identical:
        scene.lines = {
            piece("g = h", e.a, e.u, {0.0, static_cast<double>(s.point_r[0])})};
        return scene;
    case Position::intersecting:
        scene.lines = {piece("g", e.a, e.u, {0.0, static_cast<double>(s.r)}),
                       piece("h", e.b, e.w, {0.0, static_cast<double>(s.t)})};
        scene.points.push_back({"S", s.point});
        return scene;
    case Position::skew: {
        const auto [r, t] = nearest_parameters(e);
        if (near_enough(e, along(e.a, e.u, r)) &&
            near_enough(e, along(e.b, e.w, t))) {
            scene.lines = {piece("g", e.a, e.u, {0.0, r}),
                           piece("h", e.b, e.w, {0.0, t})};
            return scene;
        }
        break;
    }
    case Position::parallel:
        break;
    }
    scene.lines = {piece("g", e.a, e.u, {0.0}), piece("h", e.b, e.w, {0.0})};
    return scene;
}
