// The Schrägbild as a school draws it: where a point lands at the printed
// scale, which scale a scene gets, and the gap in the rear of two lines
// that only seem to cross.
#include "document/picture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>

namespace {

const DrawnPoint &point_named(const Drawing &d, const std::string &name)
{
    for (const DrawnPoint &p : d.points)
        if (p.name == name)
            return p;
    ADD_FAILURE() << "no point " << name;
    return d.points.front();
}

std::size_t strokes_of(const Drawing &d, StrokeStyle style)
{
    std::size_t n = 0;
    for (const Stroke &s : d.strokes)
        n += s.style == style ? 1 : 0;
    return n;
}

// A point lies x₂ − x₁/2 to the right of the origin and x₃ − x₁/2 up, in
// units of the scale; the x₁ axis runs down and to the left at 225°.
TEST(Picture, PutsEachPointWhereTheSchoolsProjectionDoes)
{
    struct Case {
        std::array<std::int64_t, 3> at;
        const char *scale;
        std::int64_t unit; // hundredths of a millimetre
    };
    const Case cases[] = {
        {{2, 4, 3}, "1 LE = 1 cm", 1000},  {{-2, 1, -1}, "1 LE = 1 cm", 1000},
        {{6, -5, 4}, "1 LE = 5 mm", 500},  {{-12, 11, 9}, "1 LE = 2,5 mm", 250},
        {{40, 0, 30}, "1 LE = 1 mm", 100},
    };
    for (const Case &c : cases) {
        const Scene scene{{}, {{"P", c.at}}, "P"};
        const Drawing d = draw_scene(scene, {}, {});
        EXPECT_EQ(d.scale, c.scale) << c.at[0];
        EXPECT_EQ(d.unit, c.unit);
        const DrawnPoint &o = point_named(d, "O");
        const DrawnPoint &p = point_named(d, "P");
        const double x1 = static_cast<double>(c.at[0]);
        EXPECT_NEAR(static_cast<double>(p.x - o.x),
                    (static_cast<double>(c.at[1]) - x1 / 2) *
                        static_cast<double>(c.unit),
                    1);
        EXPECT_NEAR(static_cast<double>(o.y - p.y),
                    (static_cast<double>(c.at[2]) - x1 / 2) *
                        static_cast<double>(c.unit),
                    1);
        EXPECT_LE(d.width, picture_room + 1400);
        EXPECT_LE(d.height, picture_room + 1400);
        // The first stroke after the grid is the x₁ axis, drawn from its
        // negative end (or the origin) to its arrow.
        const Stroke &axis = d.strokes[strokes_of(d, StrokeStyle::grid)];
        ASSERT_EQ(axis.style, StrokeStyle::axis);
        const double angle =
            std::atan2(-static_cast<double>(axis.y2 - axis.y1),
                       static_cast<double>(axis.x2 - axis.x1)) *
            180 / 3.14159265358979;
        EXPECT_NEAR(angle < 0 ? angle + 360 : angle, 225, 0.1);
        EXPECT_EQ(p.coordinates, std::to_string(c.at[0]) + " " +
                                     std::to_string(c.at[1]) + " " +
                                     std::to_string(c.at[2]));
    }
}

// Two lines that only seem to cross: the one further from the viewer
// (smaller x₁ there) is broken, the nearer one drawn whole; lines that
// cross are both drawn whole.
TEST(Picture, BreaksTheRearLineWhereTwoOnlySeemToCross)
{
    // g runs along x₂ at x₁ = 2; h is seen crossing it but lies behind.
    const SceneLine front{"g", {2, -3, 1}, {2, 3, 1}};
    const SceneLine rear{"h", {0, 0, -2}, {0, 0, 4}};
    const Drawing skew = draw_scene({{front, rear}, {}, ""}, {}, {});
    ASSERT_EQ(strokes_of(skew, StrokeStyle::line), 3u);
    // The front line's stroke comes first and is whole.
    std::vector<Stroke> lines;
    for (const Stroke &s : skew.strokes)
        if (s.style == StrokeStyle::line)
            lines.push_back(s);
    EXPECT_EQ(lines[0].y1, lines[0].y2);
    EXPECT_EQ(lines[1].x1, lines[2].x1);
    // A gap of 3.2 mm about the apparent crossing.
    EXPECT_NEAR(std::abs(static_cast<double>(lines[1].y2 - lines[2].y1)), 320,
                2);
    // The same lines turned so that h is in front: now g is broken.
    const Drawing turned =
        draw_scene({{front, rear}, {}, ""}, {false, 180, 0}, {});
    std::vector<Stroke> turned_lines;
    for (const Stroke &s : turned.strokes)
        if (s.style == StrokeStyle::line)
            turned_lines.push_back(s);
    EXPECT_EQ(turned_lines.size(), 3u);
    // Lines through one point: no gap.
    const SceneLine through{"h", {2, 0, -2}, {2, 0, 4}};
    EXPECT_EQ(strokes_of(draw_scene({{front, through}, {}, ""}, {}, {}),
                         StrokeStyle::line),
              2u);
}

// A drawing task gets the axes at the scale of the solution's picture,
// with no line and no point but the origin; the grid only where wanted.
TEST(Picture, DrawsEmptyAxesForADrawingTask)
{
    const Scene scene{{{"g", {0, -6, 6}, {0, 6, -6}}}, {{"A", {1, 2, 3}}}, "g"};
    const Drawing full = draw_scene(scene, {}, {true, true});
    const Drawing task = draw_scene(scene, {}, {false, false});
    EXPECT_EQ(task.scale, full.scale);
    EXPECT_EQ(task.width, full.width);
    EXPECT_EQ(strokes_of(task, StrokeStyle::line), 0u);
    EXPECT_EQ(strokes_of(task, StrokeStyle::grid), 0u);
    EXPECT_GT(strokes_of(full, StrokeStyle::grid), 0u);
    ASSERT_EQ(task.points.size(), 1u);
    EXPECT_EQ(task.points[0].name, "O");
    EXPECT_EQ(task.description, "");
    EXPECT_GT(strokes_of(task, StrokeStyle::tick), 20u);
}

} // namespace

namespace {

// The widest ranges still get a scale a reader can use, and a number at
// a tick of each axis, written as German text writes numbers.
TEST(Picture, GivesHugeScenesAScaleAndNumberedTicks)
{
    const Scene scene{{}, {{"P", {1000000, -2000000, 1500000}}}, "P"};
    const Drawing d = draw_scene(scene, {}, {});
    EXPECT_EQ(d.scale, "50\u202f000 LE = 1 mm");
    std::size_t numbers = 0;
    for (const DrawnText &t : d.texts)
        numbers += t.text.find_first_of("0123456789") == 0 ? 1 : 0;
    EXPECT_EQ(numbers, 3u);
    EXPECT_LE(d.width, picture_room + 1400);
}

} // namespace
