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
}

} // namespace
