// The drawing of a scene: its frame and scale, the axes with their ticks
// and names, the grid, the lines with the rear one broken at an apparent
// crossing, and the marked points.
#include "document/picture.h"

#include "document/math.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

namespace {

// A point of the drawing plane, in LE, y upwards.
struct Flat {
    double x, y;
};

// How a view maps space onto the drawing plane.
struct Projection {
    SpacePoint right; // the drawn x of a point is right·p
    SpacePoint up;    // the drawn y, up·p
    SpacePoint near;  // larger near·p lies nearer the viewer
    SpacePoint ray;   // towards the viewer, along which no point moves in
                      // the picture
};

double dot(const SpacePoint &a, const SpacePoint &b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// The school's view: x₂ − x₁/2 to the right, x₃ − x₁/2 up; along the
// projection's rays x₁ grows towards the viewer.
Projection projection_of(const PictureView &view)
{
    if (view.school)
        return {{-0.5, 1, 0}, {-0.5, 0, 1}, {1, 0, 0}, {2, 1, 1}};
    const double turn = view.turn * std::numbers::pi / 180;
    const double tilt = std::clamp(view.tilt, -90, 90) * std::numbers::pi / 180;
    const double ct = std::cos(tilt);
    const double st = std::sin(tilt);
    const double cp = std::cos(turn);
    const double sp = std::sin(turn);
    const SpacePoint towards{ct * cp, ct * sp, st};
    return {{-sp, cp, 0}, {-st * cp, -st * sp, ct}, towards, towards};
}

Flat flat(const Projection &p, const SpacePoint &point)
{
    return {dot(p.right, point), dot(p.up, point)};
}

SpacePoint along(int axis, double length)
{
    SpacePoint p{0, 0, 0};
    p[static_cast<std::size_t>(axis)] = length;
    return p;
}

// How far the axes run: from lowest[i] to highest[i] on axis i, one unit
// beyond everything drawn, and at least to 2 on the positive side.
struct AxisRuns {
    std::array<double, 3> lowest{};
    std::array<double, 3> highest{};
};

AxisRuns axis_runs(const Scene &scene)
{
    std::array<double, 3> low{0, 0, 0};
    std::array<double, 3> high{1, 1, 1};
    const auto take = [&](const SpacePoint &p) {
        for (std::size_t i = 0; i < 3; i++) {
            low[i] = std::min(low[i], std::floor(p[i]));
            high[i] = std::max(high[i], std::ceil(p[i]));
        }
    };
    for (const SceneLine &line : scene.lines) {
        take(line.from);
        take(line.to);
    }
    for (const ScenePoint &point : scene.points)
        take(space_point(point.at));
    for (const ScenePlane &plane : scene.planes)
        for (const SpacePoint &corner : plane.corners)
            take(corner);
    AxisRuns runs;
    for (std::size_t i = 0; i < 3; i++) {
        runs.lowest[i] = low[i] < 0 ? low[i] - 1 : 0;
        runs.highest[i] = high[i] + 1;
    }
    return runs;
}

// Everything whose drawn place decides the frame: the axes' ends, the
// lines' ends and the points.
std::vector<SpacePoint> frame_points(const Scene &scene, const AxisRuns &runs)
{
    std::vector<SpacePoint> points;
    for (int i = 0; i < 3; i++) {
        const auto k = static_cast<std::size_t>(i);
        points.push_back(along(i, runs.lowest[k]));
        points.push_back(along(i, runs.highest[k]));
    }
    for (const SceneLine &line : scene.lines) {
        points.push_back(line.from);
        points.push_back(line.to);
    }
    for (const ScenePoint &point : scene.points)
        points.push_back(space_point(point.at));
    for (const ScenePlane &plane : scene.planes)
        points.insert(points.end(), plane.corners.begin(), plane.corners.end());
    return points;
}

struct Box {
    double left = std::numeric_limits<double>::max();
    double right = std::numeric_limits<double>::lowest();
    double bottom = std::numeric_limits<double>::max();
    double top = std::numeric_limits<double>::lowest();
};

Box box_of(const Projection &p, const std::vector<SpacePoint> &points)
{
    Box box;
    for (const SpacePoint &point : points) {
        const Flat f = flat(p, point);
        box.left = std::min(box.left, f.x);
        box.right = std::max(box.right, f.x);
        box.bottom = std::min(box.bottom, f.y);
        box.top = std::max(box.top, f.y);
    }
    return box;
}

// The scales as a school writes them: LE per centimetre, and the words.
struct Scale {
    std::int64_t per_cm;
    std::string words;
};

// 1, 2, 4, 5 and then 1, 2, 5 times a power of ten LE per centimetre.
Scale scale_number(int step)
{
    static const std::int64_t first[] = {1, 2, 4, 5};
    static const char *const first_words[] = {"1 LE = 1 cm", "1 LE = 5 mm",
                                              "1 LE = 2,5 mm", "1 LE = 2 mm"};
    if (step < 4)
        return {first[step], first_words[step]};
    const int later = step - 4;
    std::int64_t per_cm = 10;
    for (int i = 0; i < later / 3; i++)
        per_cm *= 10;
    static const std::int64_t mantissa[] = {1, 2, 5};
    per_cm *= mantissa[later % 3];
    if (per_cm == 10)
        return {per_cm, "1 LE = 1 mm"};
    if (per_cm == 20)
        return {per_cm, "1 LE = 0,5 mm"};
    return {per_cm, shown_number(per_cm / 10) + " LE = 1 mm"};
}

// The largest scale at which `box` fits picture_room.
Scale fitting_scale(const Box &box)
{
    const double size = std::max(box.right - box.left, box.top - box.bottom);
    for (int step = 0;; step++) {
        Scale scale = scale_number(step);
        if (size * 1000.0 / static_cast<double>(scale.per_cm) <=
                static_cast<double>(picture_room) ||
            scale.per_cm >= 1'000'000'000'000)
            return scale;
    }
}

// Where drawn points land: the frame's margin around its box, in
// hundredths of a millimetre.
constexpr double margin = 700;

struct Placer {
    Projection projection;
    Box box;
    double unit; // hundredths of a millimetre per LE

    double x(const SpacePoint &p) const
    {
        return (flat(projection, p).x - box.left) * unit + margin;
    }
    double y(const SpacePoint &p) const
    {
        return (box.top - flat(projection, p).y) * unit + margin;
    }
};

std::int64_t whole(double value)
{
    return std::llround(value);
}

void add_stroke(Drawing &d, StrokeStyle style, double x1, double y1, double x2,
                double y2)
{
    d.strokes.push_back({style, whole(x1), whole(y1), whole(x2), whole(y2)});
}

// The squares of grid paper, 5 mm apart and through the origin.
void add_grid(Drawing &d, const Placer &place)
{
    const double ox = place.x({0, 0, 0});
    const double oy = place.y({0, 0, 0});
    const auto w = static_cast<double>(d.width);
    const auto h = static_cast<double>(d.height);
    for (double x = std::fmod(ox, 500.0); x <= w; x += 500)
        add_stroke(d, StrokeStyle::grid, x, 0, x, h);
    for (double y = std::fmod(oy, 500.0); y <= h; y += 500)
        add_stroke(d, StrokeStyle::grid, 0, y, w, y);
}

// The first of 1, 2, 5, 10, 20, … units whose ticks lie `least` apart on
// an axis that draws one unit `spacing` long.
double tick_step(double spacing, double least)
{
    double step = 1;
    static const double mantissa[] = {1, 2, 5};
    for (int i = 0; spacing * step < least && i < 60; i++)
        step = mantissa[(i + 1) % 3] * std::pow(10.0, (i + 1) / 3);
    return step;
}

std::string tick_words(double value)
{
    return shown_number(whole(value));
}

// An axis: its stroke, arrow head, ticks, the number at its first tick
// and its name beyond the arrow.
void add_axis(Drawing &d, const Placer &place, const AxisRuns &runs, int axis)
{
    const auto k = static_cast<std::size_t>(axis);
    const SpacePoint low = along(axis, runs.lowest[k]);
    const SpacePoint high = along(axis, runs.highest[k]);
    const double x1 = place.x(low);
    const double y1 = place.y(low);
    const double x2 = place.x(high);
    const double y2 = place.y(high);
    add_stroke(d, StrokeStyle::axis, x1, y1, x2, y2);
    const double dx = place.x(along(axis, 1)) - place.x({0, 0, 0});
    const double dy = place.y(along(axis, 1)) - place.y({0, 0, 0});
    const double spacing = std::hypot(dx, dy);
    static const char *const names[] = {"x\u2081", "x\u2082", "x\u2083"};
    if (spacing < 0.01 * place.unit) {
        // The axis points at the viewer: only its name, at the origin.
        d.texts.push_back({names[k], whole(x2 + 250), whole(y2 + 250)});
        return;
    }
    const double ux = dx / spacing;
    const double uy = dy / spacing;
    for (const double side : {1.0, -1.0}) {
        const double c = std::cos(0.45);
        const double s = std::sin(0.45) * side;
        add_stroke(d, StrokeStyle::axis, x2, y2, x2 - 200 * (ux * c - uy * s),
                   y2 - 200 * (uy * c + ux * s));
    }
    const double step = tick_step(spacing, 150);
    for (double t = step; t <= runs.highest[k] - 0.5; t += step)
        add_stroke(d, StrokeStyle::tick, place.x(along(axis, t)) - 80 * uy,
                   place.y(along(axis, t)) + 80 * ux,
                   place.x(along(axis, t)) + 80 * uy,
                   place.y(along(axis, t)) - 80 * ux);
    for (double t = -step; t >= runs.lowest[k] + 0.5; t -= step)
        add_stroke(d, StrokeStyle::tick, place.x(along(axis, t)) - 80 * uy,
                   place.y(along(axis, t)) + 80 * ux,
                   place.x(along(axis, t)) + 80 * uy,
                   place.y(along(axis, t)) - 80 * ux);
    // One number per axis, below x₂, up left of x₁, left of x₃, at the
    // first tick far enough from the origin to keep the three apart.
    double numbered = step;
    while (numbered * spacing < 600 && numbered + step <= runs.highest[k] - 1)
        numbered += step;
    const double side = axis == 2 ? -1 : 1;
    d.texts.push_back(
        {tick_words(numbered),
         whole(place.x(along(axis, numbered)) - side * 320 * uy),
         whole(place.y(along(axis, numbered)) + side * 320 * ux)});
    d.texts.push_back({names[k], whole(x2 + 350 * ux), whole(y2 + 350 * uy)});
}

// Where the drawn segments a and b cross, as their parameters; false
// where they do not.
bool drawn_crossing(const Placer &place, const SceneLine &a, const SceneLine &b,
                    double &on_a, double &on_b)
{
    const double ax = place.x(a.from), ay = place.y(a.from);
    const double rx = place.x(a.to) - ax, ry = place.y(a.to) - ay;
    const double bx = place.x(b.from), by = place.y(b.from);
    const double sx = place.x(b.to) - bx, sy = place.y(b.to) - by;
    const double det = rx * sy - ry * sx;
    if (std::abs(det) < 1e-9 * std::hypot(rx, ry) * std::hypot(sx, sy) + 1e-12)
        return false;
    on_a = ((bx - ax) * sy - (by - ay) * sx) / det;
    on_b = ((bx - ax) * ry - (by - ay) * rx) / det;
    return on_a > 0 && on_a < 1 && on_b > 0 && on_b < 1;
}

SpacePoint at(const SceneLine &line, double t)
{
    return {line.from[0] + t * (line.to[0] - line.from[0]),
            line.from[1] + t * (line.to[1] - line.from[1]),
            line.from[2] + t * (line.to[2] - line.from[2])};
}

// Half the gap in the rear line where two lines only seem to cross.
constexpr double half_gap = 160;

// For each line, the parameters where it is broken.
std::vector<std::vector<double>> gaps_of(const Scene &scene,
                                         const Placer &place)
{
    std::vector<std::vector<double>> gaps(scene.lines.size());
    for (std::size_t i = 0; i < scene.lines.size(); i++)
        for (std::size_t j = i + 1; j < scene.lines.size(); j++) {
            double ti = 0;
            double tj = 0;
            if (!drawn_crossing(place, scene.lines[i], scene.lines[j], ti, tj))
                continue;
            const SpacePoint pi = at(scene.lines[i], ti);
            const SpacePoint pj = at(scene.lines[j], tj);
            const SpacePoint apart{pi[0] - pj[0], pi[1] - pj[1], pi[2] - pj[2]};
            if (std::sqrt(dot(apart, apart)) < 1e-6)
                continue; // they do cross there
            const bool i_behind =
                dot(place.projection.near, pi) < dot(place.projection.near, pj);
            (i_behind ? gaps[i] : gaps[j]).push_back(i_behind ? ti : tj);
        }
    return gaps;
}

// Whether the drawn point (x, y) lies inside the drawn piece of `plane`.
bool inside(const Placer &place, const ScenePlane &plane, double x, double y)
{
    bool in = false;
    const std::size_t n = plane.corners.size();
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const double xi = place.x(plane.corners[i]);
        const double yi = place.y(plane.corners[i]);
        const double xj = place.x(plane.corners[j]);
        const double yj = place.y(plane.corners[j]);
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi)
            in = !in;
    }
    return in;
}

// Whether `p` lies behind the drawn piece of one of the scene's planes:
// the ray from it towards the viewer meets the plane inside the piece.
bool behind_a_plane(const Scene &scene, const Placer &place,
                    const SpacePoint &p)
{
    for (const ScenePlane &plane : scene.planes) {
        const double towards = dot(plane.normal, place.projection.ray);
        if (std::abs(towards) < 1e-12)
            continue;
        const double reach = (plane.right - dot(plane.normal, p)) / towards;
        if (reach > 1e-9 && inside(place, plane, place.x(p), place.y(p)))
            return true;
    }
    return false;
}

// The parameters of `line` where it may pass from in front of a plane to
// behind it: where it meets a plane, and where its drawn segment crosses
// a drawn edge of a plane's piece.
std::vector<double> plane_breaks(const Scene &scene, const Placer &place,
                                 const SceneLine &line)
{
    std::vector<double> breaks{0, 1};
    for (const ScenePlane &plane : scene.planes) {
        const double from = dot(plane.normal, line.from) - plane.right;
        const double to = dot(plane.normal, line.to) - plane.right;
        if ((from < 0) != (to < 0))
            breaks.push_back(from / (from - to));
        const std::size_t n = plane.corners.size();
        for (std::size_t i = 0; i < n; i++) {
            const SceneLine edge{"", plane.corners[i],
                                 plane.corners[(i + 1) % n]};
            double on_line = 0;
            double on_edge = 0;
            if (drawn_crossing(place, line, edge, on_line, on_edge))
                breaks.push_back(on_line);
        }
    }
    std::sort(breaks.begin(), breaks.end());
    return breaks;
}

void add_piece(Drawing &d, const Placer &place, const SceneLine &line,
               StrokeStyle style, double from, double to)
{
    const SpacePoint a = at(line, from);
    const SpacePoint b = at(line, to);
    add_stroke(d, style, place.x(a), place.y(a), place.x(b), place.y(b));
}

// A line: whole, broken at `gaps` where it seems to cross a nearer one,
// dashed where a plane hides it.
void add_line(Drawing &d, const Scene &scene, const Placer &place,
              const SceneLine &line, std::vector<double> gaps)
{
    const double x1 = place.x(line.from), y1 = place.y(line.from);
    const double x2 = place.x(line.to), y2 = place.y(line.to);
    const double length = std::hypot(x2 - x1, y2 - y1);
    const double half = length > 0 ? half_gap / length : 0;
    std::sort(gaps.begin(), gaps.end());
    // The parts between the gaps, each cut where a plane may hide it.
    std::vector<std::pair<double, double>> parts;
    double start = 0;
    for (const double gap : gaps) {
        if (gap - half > start)
            parts.emplace_back(start, gap - half);
        start = std::max(start, gap + half);
    }
    if (start < 1)
        parts.emplace_back(start, 1);
    const std::vector<double> breaks = plane_breaks(scene, place, line);
    for (const auto &[from, to] : parts) {
        double piece_start = from;
        StrokeStyle style = StrokeStyle::line;
        for (std::size_t k = 0; k + 1 < breaks.size(); k++) {
            const double low = std::max(breaks[k], from);
            const double high = std::min(breaks[k + 1], to);
            if (high <= low)
                continue;
            const StrokeStyle here =
                behind_a_plane(scene, place, at(line, (low + high) / 2))
                    ? StrokeStyle::hidden
                    : StrokeStyle::line;
            if (here != style && low > piece_start) {
                add_piece(d, place, line, style, piece_start, low);
                piece_start = low;
            }
            style = here;
        }
        add_piece(d, place, line, style, piece_start, to);
    }
    if (!line.name.empty() && length > 0)
        d.texts.push_back({line.name, whole(x2 + 300 * (x2 - x1) / length),
                           whole(y2 + 300 * (y2 - y1) / length)});
}

// A plane's piece: lightly shaded, its edges drawn, its name at its first
// corner, inside it.
void add_plane(Drawing &d, const Placer &place, const ScenePlane &plane)
{
    DrawnArea area;
    double cx = 0;
    double cy = 0;
    for (const SpacePoint &corner : plane.corners) {
        area.corners.push_back(
            {whole(place.x(corner)), whole(place.y(corner))});
        cx += place.x(corner);
        cy += place.y(corner);
    }
    const auto n = static_cast<double>(plane.corners.size());
    d.areas.push_back(std::move(area));
    for (std::size_t i = 0; i < plane.corners.size(); i++) {
        const SpacePoint &a = plane.corners[i];
        const SpacePoint &b = plane.corners[(i + 1) % plane.corners.size()];
        add_stroke(d, StrokeStyle::trace, place.x(a), place.y(a), place.x(b),
                   place.y(b));
    }
    // A fifth of the way from the first corner towards the middle.
    const double x = place.x(plane.corners[0]);
    const double y = place.y(plane.corners[0]);
    d.texts.push_back(
        {plane.name, whole(x + (cx / n - x) / 5), whole(y + (cy / n - y) / 5)});
}

std::string coordinates_words(const std::array<std::int64_t, 3> &at)
{
    return std::to_string(at[0]) + " " + std::to_string(at[1]) + " " +
           std::to_string(at[2]);
}

void add_point(Drawing &d, const Placer &place, const std::string &name,
               const std::array<std::int64_t, 3> &at)
{
    const SpacePoint p = space_point(at);
    const double x = place.x(p);
    const double y = place.y(p);
    // The origin's name below it, between x₁ and x₂; the others' above
    // and to the right.
    const double below = name == "O" ? 1 : -1;
    d.points.push_back({name, coordinates_words(at), whole(x), whole(y),
                        whole(x + 250), whole(y + below * 270)});
}

} // namespace

Drawing draw_scene(const Scene &scene, const PictureView &view,
                   const PictureContent &content)
{
    const AxisRuns runs = axis_runs(scene);
    const std::vector<SpacePoint> framed = frame_points(scene, runs);
    const Scale scale = fitting_scale(box_of(projection_of({}), framed));
    const Projection projection = projection_of(view);
    const Placer place{projection, box_of(projection, framed),
                       1000.0 / static_cast<double>(scale.per_cm)};
    Drawing d;
    d.width =
        whole((place.box.right - place.box.left) * place.unit + 2 * margin);
    d.height =
        whole((place.box.top - place.box.bottom) * place.unit + 2 * margin);
    d.scale = scale.words;
    d.unit = whole(place.unit);
    d.description = content.exercise ? scene.description : "";
    if (content.grid)
        add_grid(d, place);
    for (int axis = 0; axis < 3; axis++)
        add_axis(d, place, runs, axis);
    add_point(d, place, "O", {0, 0, 0});
    if (!content.exercise)
        return d;
    for (const ScenePlane &plane : scene.planes)
        add_plane(d, place, plane);
    const std::vector<std::vector<double>> gaps = gaps_of(scene, place);
    for (std::size_t i = 0; i < scene.lines.size(); i++)
        add_line(d, scene, place, scene.lines[i], gaps[i]);
    for (const ScenePoint &point : scene.points)
        add_point(d, place, point.name, point.at);
    return d;
}

SpacePoint space_point(const std::array<std::int64_t, 3> &at)
{
    return {static_cast<double>(at[0]), static_cast<double>(at[1]),
            static_cast<double>(at[2])};
}

SpacePoint along(const std::array<std::int64_t, 3> &from,
                 const std::array<std::int64_t, 3> &by, double t)
{
    const SpacePoint start = space_point(from);
    const SpacePoint step = space_point(by);
    return {start[0] + t * step[0], start[1] + t * step[1],
            start[2] + t * step[2]};
}
