// The Schrägbild of a plane's equation: a piece of E through its points,
// which are marked as the exercise names them.
#include "kinds/plane_equation/equation_picture.h"

#include <gtest/gtest.h>

namespace {

TEST(EquationPicture, DrawsEThroughItsPoints)
{
    // E through A(1 | 2 | 3) spanned by (−3 | −1 | 1) and (−3 | 1 | 2):
    // −x₁ + x₂ − 2x₃ = −5.
    const SpannedPlane plane{{1, 2, 3}, {-3, -1, 1}, {-3, 1, 2}};
    for (const PlaneGiven given :
         {PlaneGiven::parameters, PlaneGiven::points}) {
        const auto solved =
            solve_plane_equation(plane, {{-6, 6}, Numbers::different, given});
        ASSERT_TRUE(solved);
        const Scene scene = equation_scene({plane, given, *solved});
        ASSERT_EQ(scene.planes.size(), 1u);
        const ScenePlane &e = scene.planes[0];
        const auto off = [&](const SpacePoint &x) {
            return e.normal[0] * x[0] + e.normal[1] * x[1] +
                   e.normal[2] * x[2] - e.right;
        };
        for (const SpacePoint &corner : e.corners)
            EXPECT_NEAR(off(corner), 0, 1e-9);
        for (const ScenePoint &p : scene.points)
            EXPECT_NEAR(
                off({static_cast<double>(p.at[0]), static_cast<double>(p.at[1]),
                     static_cast<double>(p.at[2])}),
                0, 1e-9);
        EXPECT_EQ(scene.points.size(), given == PlaneGiven::points ? 3u : 1u);
        EXPECT_EQ(scene.points.front().name,
                  given == PlaneGiven::points ? "A" : "P");
    }
}

} // namespace
