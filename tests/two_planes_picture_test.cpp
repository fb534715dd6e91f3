// The Schrägbild of two planes: a piece of each (one where they are the
// same), their line of intersection in both, and what is said of it.
#include "kinds/two_planes/two_planes_picture.h"

#include <gtest/gtest.h>

namespace {

TwoPlanesExercise worked(const TwoPlanes &e)
{
    const auto solved = solve_two_planes(e, {{-6, 6}});
    EXPECT_TRUE(solved);
    return {e, solved.value_or(work_out(e))};
}

double off(const ScenePlane &p, const SpacePoint &x)
{
    return p.normal[0] * x[0] + p.normal[1] * x[1] + p.normal[2] * x[2] -
           p.right;
}

// Whether `p`, a point of the plane of the convex piece, lies inside it.
bool holds(const ScenePlane &piece, const SpacePoint &p)
{
    const std::vector<SpacePoint> &c = piece.corners;
    const auto turn = [&](const SpacePoint &a, const SpacePoint &b) {
        const SpacePoint u{b[0] - a[0], b[1] - a[1], b[2] - a[2]};
        const SpacePoint w{p[0] - a[0], p[1] - a[1], p[2] - a[2]};
        return piece.normal[0] * (u[1] * w[2] - u[2] * w[1]) +
               piece.normal[1] * (u[2] * w[0] - u[0] * w[2]) +
               piece.normal[2] * (u[0] * w[1] - u[1] * w[0]);
    };
    bool left = true;
    bool right = true;
    for (std::size_t i = 0; i < c.size(); i++) {
        const double t = turn(c[i], c[(i + 1) % c.size()]);
        left = left && t >= -1e-9;
        right = right && t <= 1e-9;
    }
    return left || right;
}

TEST(TwoPlanesPicture, DrawsEachPlaneAndTheirLine)
{
    const Scene crossing = two_planes_scene(
        worked({{-2, 4, -3}, 5, {5, -1, 4}, {-6, 1, -5}, {-4, 2, -5}}));
    ASSERT_EQ(crossing.planes.size(), 2u);
    ASSERT_EQ(crossing.lines.size(), 1u);
    for (const ScenePlane &plane : crossing.planes) {
        EXPECT_NEAR(off(plane, crossing.lines[0].from), 0, 1e-9);
        EXPECT_NEAR(off(plane, crossing.lines[0].to), 0, 1e-9);
        for (const SpacePoint &corner : plane.corners)
            EXPECT_NEAR(off(plane, corner), 0, 1e-9);
    }
    EXPECT_EQ(crossing.points.back().name, "Q");
    // E₂'s piece holds its point P.
    const ScenePlane &second = crossing.planes[1];
    EXPECT_TRUE(holds(second, {5, -1, 4}));
    EXPECT_NE(crossing.description.find("schneiden sich in der Geraden g"),
              std::string::npos);

    const Scene same = two_planes_scene(
        worked({{-1, -2, -5}, 2, {-1, -3, 1}, {-5, 5, -1}, {-4, -3, 2}}));
    ASSERT_EQ(same.planes.size(), 1u);
    EXPECT_TRUE(same.lines.empty());
    EXPECT_NEAR(off(same.planes[0], {-1, -3, 1}), 0, 1e-9);

    const Scene apart = two_planes_scene(
        worked({{-6, 5, 6}, 4, {5, 3, 4}, {-4, -6, 1}, {-3, -6, 2}}));
    ASSERT_EQ(apart.planes.size(), 2u);
    EXPECT_NEAR(off(apart.planes[1], {5, 3, 4}), 0, 1e-9);
    EXPECT_GT(std::abs(off(apart.planes[0], {5, 3, 4})), 0.5);
    // Parallel planes as pieces of one shape, one moved onto the other.
    ASSERT_EQ(apart.planes[0].corners.size(), apart.planes[1].corners.size());
    const auto shift = [&](std::size_t i, std::size_t c) {
        return apart.planes[1].corners[i][c] - apart.planes[0].corners[i][c];
    };
    for (std::size_t i = 1; i < apart.planes[0].corners.size(); i++)
        for (std::size_t c = 0; c < 3; c++)
            EXPECT_NEAR(shift(i, c), shift(0, c), 1e-9);
}

} // namespace
