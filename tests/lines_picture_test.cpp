// The Schrägbild of two lines: each drawn through the points that matter
// for its position, which are marked, and said in words.
#include "kinds/lines/lines_picture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

LineExercise worked(const Exercise &e)
{
    const auto solved = solve_position(e, {{-20, 20}, Numbers::repeated});
    EXPECT_TRUE(solved);
    return {0, e, solved.value_or(identical_solution(e))};
}

// The distance of `p` from the piece `line`.
double distance(const SceneLine &line, const SpacePoint &p)
{
    double along = 0;
    double length = 0;
    for (std::size_t i = 0; i < 3; i++) {
        along += (p[i] - line.from[i]) * (line.to[i] - line.from[i]);
        length += (line.to[i] - line.from[i]) * (line.to[i] - line.from[i]);
    }
    const double t = std::clamp(along / length, 0.0, 1.0);
    double square = 0;
    for (std::size_t i = 0; i < 3; i++) {
        const double d = line.from[i] + t * (line.to[i] - line.from[i]) - p[i];
        square += d * d;
    }
    return std::sqrt(square);
}

SpacePoint space(const Vector &v)
{
    return {static_cast<double>(v[0]), static_cast<double>(v[1]),
            static_cast<double>(v[2])};
}

TEST(LinesPicture, DrawsEachLineThroughItsPoints)
{
    // S(3 | 4 | 5) on g (r = 2) and on h (t = -1).
    const LineExercise crossing =
        worked({{1, 2, 3}, {1, 1, 1}, {4, 2, 6}, {1, -2, 1}, 0, 0});
    const Scene s = lines_scene(crossing);
    ASSERT_EQ(s.lines.size(), 2u);
    ASSERT_EQ(s.points.size(), 3u);
    EXPECT_EQ(s.points[2].name, "S");
    for (const SceneLine &line : s.lines)
        EXPECT_LT(distance(line, space(s.points[2].at)), 1e-9);
    EXPECT_LT(distance(s.lines[0], space(s.points[0].at)), 1e-9);
    EXPECT_LT(distance(s.lines[1], space(s.points[1].at)), 1e-9);
    EXPECT_NE(s.description.find("schneiden sich in S("), std::string::npos);

    // Skew lines, drawn through the ends of their common perpendicular,
    // (0.36 | −2.32 | 3.32) on g and (0.64 | −0.92 | 5.28) on h: their
    // difference (0.28 | 1.4 | 1.96) is perpendicular to u and to w.
    PositionSolution apart{};
    apart.position = Position::skew;
    const LineExercise skew{
        0, {{1, -2, 3}, {2, 1, -1}, {-1, 4, 2}, {1, -3, 2}, 0, 0}, apart};
    const Scene w = lines_scene(skew);
    ASSERT_EQ(w.lines.size(), 2u);
    EXPECT_LT(distance(w.lines[0], {0.36, -2.32, 3.32}), 1e-9);
    EXPECT_LT(distance(w.lines[1], {0.64, -0.92, 5.28}), 1e-9);
    EXPECT_NE(w.description.find("windschief"), std::string::npos);

    // Identical lines: one piece through A and B.
    const LineExercise same =
        worked({{1, 2, 3}, {1, 1, 1}, {3, 4, 5}, {2, 2, 2}, 2, 2});
    const Scene i = lines_scene(same);
    ASSERT_EQ(i.lines.size(), 1u);
    EXPECT_EQ(i.lines[0].name, "g = h");
    EXPECT_LT(distance(i.lines[0], {3, 4, 5}), 1e-9);
}

} // namespace
