// The piece of a plane that a Schrägbild draws: its trace triangle where
// it holds the exercise's points, else a parallelogram in the plane around
// them; and a line behind it dashed.
#include "kinds/plane_piece.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

double off_plane(const ScenePlane &p, const SpacePoint &x)
{
    return p.normal[0] * x[0] + p.normal[1] * x[1] + p.normal[2] * x[2] -
           p.right;
}

TEST(PlanePiece, TraceTriangleOrParallelogram)
{
    struct Case {
        Vector normal;
        std::int64_t right;
        SpacePoint near;
        std::size_t corners;
    };
    const Case cases[] = {
        // 2x₁ + 3x₂ + 6x₃ = 6 meets the axes at 3, 2 and 1; (1 | 0 | ⅔)
        // lies in its triangle.
        {{2, 3, 6}, 6, {1, 0, 4.0 / 6}, 3},
        // Through the origin: no triangle.
        {{1, -1, 2}, 0, {1, 1, 0}, 4},
        // Parallel to x₃: an intercept missing.
        {{1, 1, 0}, 4, {2, 2, 5}, 4},
        // A point of the plane outside its small triangle.
        {{5, -5, -3}, -4, {5, 4, 3}, 4},
        // Intercepts far beyond the points.
        {{1, 1, 1}, 60, {20, 20, 20}, 4},
    };
    for (const Case &c : cases) {
        const ScenePlane piece = plane_piece("E", c.normal, c.right, {c.near});
        ASSERT_EQ(piece.corners.size(), c.corners) << c.right;
        for (const SpacePoint &corner : piece.corners)
            EXPECT_NEAR(off_plane(piece, corner), 0, 1e-9);
    }
}

// A strip along a segment of the plane: two of its edges the segment's
// length beside it, holding the point it is to reach and the margin
// beyond it, whichever side that point lies on.
TEST(PlanePiece, StripAlongASegmentReachesItsPoint)
{
    // In x₃ = 1, the segment from (0 | 0 | 1) to (4 | 0 | 1), a point
    // 3 to either side of it.
    const SceneLine segment{"g", {0, 0, 1}, {4, 0, 1}};
    for (const double side : {3.0, -3.0}) {
        const ScenePlane strip =
            plane_strip("E", {0, 0, 1}, 1, segment, {2, side, 1}, 1);
        ASSERT_EQ(strip.corners.size(), 4u);
        double low = 0;
        double high = 0;
        for (const SpacePoint &corner : strip.corners) {
            EXPECT_NEAR(off_plane(strip, corner), 0, 1e-9);
            EXPECT_TRUE(std::abs(corner[0]) < 1e-9 ||
                        std::abs(corner[0] - 4) < 1e-9);
            low = std::min(low, corner[1]);
            high = std::max(high, corner[1]);
        }
        EXPECT_NEAR(side > 0 ? high : -low, 4, 1e-9) << side;
        EXPECT_NEAR(side > 0 ? -low : high, 1, 1e-9) << side;
    }
}

// A line through a plane: in the school's view the part on the far side
// of E, seen through E's piece, is dashed.
TEST(PlanePiece, TheLineBehindThePlaneIsDashed)
{
    // E: x₁ = 2 in front; g along x₁ through (0 | 1 | 1): its part with
    // x₁ < 2 lies behind E, seen through the piece around (2 | 1 | 1).
    const ScenePlane e = plane_piece("E", {1, 0, 0}, 2, {{2, 1, 1}});
    const Scene scene{{{"g", {-2, 1, 1}, {5, 1, 1}}}, {}, "", {e}};
    const Drawing d = draw_scene(scene, {}, {});
    std::size_t hidden = 0;
    std::size_t seen = 0;
    for (const Stroke &s : d.strokes) {
        hidden += s.style == StrokeStyle::hidden ? 1 : 0;
        seen += s.style == StrokeStyle::line ? 1 : 0;
    }
    EXPECT_EQ(hidden, 1u);
    EXPECT_GE(seen, 1u);
    EXPECT_EQ(d.areas.size(), 1u);
}

} // namespace
