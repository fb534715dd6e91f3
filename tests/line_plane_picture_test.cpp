// The Schrägbild of a line and a plane: D marked on g and on E's piece,
// g's part behind E dashed in the school's view.
#include "kinds/line_plane/plane_picture.h"

#include <gtest/gtest.h>

namespace {

TEST(LinePlanePicture, MarksDOnGAndOnE)
{
    const LinePlane e{{1, -2, 3}, {-6, -1, -3}, {2, -2, -3}, -4};
    const auto solved = solve_line_plane(e, {{-6, 6}});
    ASSERT_TRUE(solved);
    const Scene scene = line_plane_scene({e, *solved});
    ASSERT_EQ(scene.points.size(), 2u);
    EXPECT_EQ(scene.points[1].name, "D");
    EXPECT_EQ(scene.points[1].at, (Vector{-5, -3, 0}));
    ASSERT_EQ(scene.planes.size(), 1u);
    const ScenePlane &plane = scene.planes[0];
    EXPECT_NEAR(plane.normal[0] * -5 + plane.normal[1] * -3 - plane.right, 0,
                1e-9);
    // g runs from one side of E to the other.
    const auto side = [&](const SpacePoint &p) {
        return plane.normal[0] * p[0] + plane.normal[1] * p[1] +
               plane.normal[2] * p[2] - plane.right;
    };
    EXPECT_LT(side(scene.lines[0].from) * side(scene.lines[0].to), 0);
    EXPECT_NE(scene.description.find("schneidet E in D("), std::string::npos);
    const Drawing d = draw_scene(scene, {}, {});
    EXPECT_EQ(d.areas.size(), 1u);
}

// A long direction and a point of intersection far from A, where E's
// trace triangle is small: the picture still draws a unit at 2.5 mm or
// more, instead of stretching g and E so far that it shrinks to 1 mm.
TEST(LinePlanePicture, ALongDirectionKeepsTheScale)
{
    const LinePlane e{{6, -4, -1}, {-4, 3, 2}, {6, 3, 4}, -1};
    const auto solved = solve_line_plane(e, {{-6, 6}});
    ASSERT_TRUE(solved);
    EXPECT_EQ(solved->point, (Vector{-6, 5, 5}));
    const Drawing d = draw_scene(line_plane_scene({e, *solved}), {}, {});
    EXPECT_GE(d.unit, 250);
}

} // namespace
