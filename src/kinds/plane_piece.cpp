// A plane's trace triangle or a parallelogram in it.
#include "kinds/plane_piece.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace {

// How far the points reach from the origin in any coordinate, at least 3.
double reach_of(const std::vector<SpacePoint> &near)
{
    double reach = 3;
    for (const SpacePoint &p : near)
        for (const double c : p)
            reach = std::max(reach, std::abs(c));
    return reach;
}

// The result is perpendicular to both arguments and flips its sign when they are swapped: (1, 0,
// 0) and (0, 1, 0) give (0, 0, 1). Parallel arguments give the zero vector, which scaled cannot
// take.
SpacePoint cross(const SpacePoint &a, const SpacePoint &b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2],
            a[0] * b[1] - a[1] * b[0]};
}

// Keeps the direction of `v` and replaces its length, so `v` must not be the zero vector: the
// division by `size` would leave no usable numbers.
SpacePoint scaled(const SpacePoint &v, double length)
{
    const double size = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    return {v[0] * length / size, v[1] * length / size, v[2] * length / size};
}

double dot(const SpacePoint &a, const SpacePoint &b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

SpacePoint minus(const SpacePoint &a, const SpacePoint &b)
{
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}

double length(const SpacePoint &v)
{
    return std::sqrt(dot(v, v));
}

// Whether `p`, a point of the plane of the triangle a b c, lies in it.
bool in_triangle(const SpacePoint &p, const SpacePoint &a, const SpacePoint &b,
                 const SpacePoint &c)
{
    // The triangle's own normal, turned by the order of its corners. Each side is compared with
    // it, so the test works for corners in either sense of rotation.
    const SpacePoint turn = cross(minus(b, a), minus(c, a));
    const auto side = [&](const SpacePoint &from, const SpacePoint &to) {
        // The small negative bound still counts a point on an edge as inside when rounding puts it
        // just beyond.
        return dot(cross(minus(to, from), minus(p, from)), turn) >= -1e-9;
    };
    return side(a, b) && side(b, c) && side(c, a);
}

} // namespace

bool has_trace_triangle(const Vector &normal, std::int64_t right,
                        const std::vector<SpacePoint> &near)
{
    // Such a plane passes through the origin, where its axis intercepts coincide, so there is no
    // triangle to span.
    if (right == 0)
        return false;
    const double reach = reach_of(near);
    // The test for 0 comes first because it guards the division. With a reach of 3 the limit is 6:
    // 2x₁ − x₂ + 3x₃ = 7 meets the x₂ axis at −7 and is refused, while a point with a coordinate
    // of 4 raises the limit to 8 and lets it pass here.
    if (!std::all_of(normal.begin(), normal.end(), [&](std::int64_t n) {
            return n != 0 && std::abs(static_cast<double>(right) /
                                      static_cast<double>(n)) <= 2 * reach;
        }))
        return false;
    // A triangle too small to hold the points of the plane would show
    // them outside it.
    const auto d = static_cast<double>(right);
    const SpacePoint a{d / static_cast<double>(normal[0]), 0, 0};
    const SpacePoint b{0, d / static_cast<double>(normal[1]), 0};
    const SpacePoint c{0, 0, d / static_cast<double>(normal[2])};
    return std::all_of(near.begin(), near.end(), [&](const SpacePoint &p) {
        // Zero for a point of the plane, up to rounding. Points off the plane have no say in
        // whether the triangle is large enough.
        const double off = static_cast<double>(normal[0]) * p[0] +
                           static_cast<double>(normal[1]) * p[1] +
                           static_cast<double>(normal[2]) * p[2] - d;
        return std::abs(off) > 1e-9 || in_triangle(p, a, b, c);
    });
}

ScenePlane plane_piece(std::string name, const Vector &normal,
                       std::int64_t right, const std::vector<SpacePoint> &near)
{
    const SpacePoint n = space_point(normal);
    const auto d = static_cast<double>(right);
    ScenePlane plane{std::move(name), {}, n, d};
    if (has_trace_triangle(normal, right, near)) {
        for (std::size_t i = 0; i < 3; i++) {
            SpacePoint corner{0, 0, 0};
            // No component of `n` is 0 here, as has_trace_triangle has just checked.
            corner[i] = d / n[i];
            plane.corners.push_back(corner);
        }
        return plane;
    }
    // Around the first point, moved onto the plane along n.
    const SpacePoint &first = near.front();
    // The multiple of n that separates the point from the plane. For n = (1, 2, 0), d = 4 and the
    // point (3, 3, 3) it is (9 − 4) / 5 = 1, so the centre becomes (2, 1, 3), and 2 + 2 · 1 = 4
    // holds.
    const double off =
        (n[0] * first[0] + n[1] * first[1] + n[2] * first[2] - d) /
        (n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    const SpacePoint centre{first[0] - off * n[0], first[1] - off * n[1],
                            first[2] - off * n[2]};
    // Half the side of the square: a fifth more than the farthest point's distance from the
    // centre, and at least 2 where the points lie close together.
    double size = 2;
    for (const SpacePoint &p : near)
        size = std::max(size, 1.2 * length(minus(p, centre)));
    // The name is taken from `plane` because `name` was moved into it above.
    return plane_square(plane.name, normal, right, centre, size);
}

ScenePlane plane_square(std::string name, const Vector &normal,
                        std::int64_t right, const SpacePoint &centre,
                        double size)
{
    const SpacePoint n = space_point(normal);
    ScenePlane plane{std::move(name), {}, n, static_cast<double>(right)};
    // Two directions in the plane, from the axis n leans on least.
    std::size_t least = 0;
    // The axis of the smallest component cannot be parallel to a nonzero n, so the cross product
    // below does not vanish. For n = (2, −1, 3) it is the second axis, and the cross product is
    // (−3, 0, 2).
    for (std::size_t i = 1; i < 3; i++)
        if (std::abs(n[i]) < std::abs(n[least]))
            least = i;
    SpacePoint axis{0, 0, 0};
    axis[least] = 1;
    const SpacePoint one = scaled(cross(n, axis), size);
    const SpacePoint two = scaled(cross(n, one), size);
    // From one pair of signs to the next only one sign changes, so the corners run round the
    // square instead of crossing it.
    for (const auto &[a, b] : {std::pair{1.0, 1.0}, std::pair{-1.0, 1.0},
                               std::pair{-1.0, -1.0}, std::pair{1.0, -1.0}})
        plane.corners.push_back({centre[0] + a * one[0] + b * two[0],
                                 centre[1] + a * one[1] + b * two[1],
                                 centre[2] + a * one[2] + b * two[2]});
    return plane;
}

ScenePlane plane_strip(std::string name, const Vector &normal,
                       std::int64_t right, const SceneLine &along,
                       const SpacePoint &toward, double margin)
{
    const SpacePoint n = space_point(normal);
    ScenePlane plane{std::move(name), {}, n, static_cast<double>(right)};
    // Across the segment within the plane, turned towards `toward`.
    SpacePoint across = scaled(cross(n, minus(along.to, along.from)), 1);
    double reach = dot(minus(toward, along.from), across);
    if (reach < 0) {
        across = {-across[0], -across[1], -across[2]};
        reach = -reach;
    }
    const auto moved = [&](const SpacePoint &p, double by) {
        return SpacePoint{p[0] + by * across[0], p[1] + by * across[1],
                          p[2] + by * across[2]};
    };
    // The corners run round the strip. With a reach of 3 and a margin of 1 it extends from −1 to 4
    // across the segment; with `toward` on the segment's line it is just two margins wide.
    plane.corners = {moved(along.from, -margin), moved(along.to, -margin),
                     moved(along.to, reach + margin),
                     moved(along.from, reach + margin)};
    return plane;
}
