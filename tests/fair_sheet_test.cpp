// Fair mixed sheets, over many sheets of several ranges: every point of
// intersection near the range; no pair of lines twice on a sheet, not even
// with its points swapped (identical lines: no exercise twice with g and h
// swapped); exercise i of group B of the same position as
// exercise i of group A, with the same case of the linear system, a point
// of comparable size and other hidden values; and directions of three
// components of one size as rare in one position as in another. Prints
// the figures, and those of sheets drawn unfairly, as the earlier rules
// draw them.
#include "sheets/line_positions.h"
#include "sheets/mixed_sheet.h"
#include "sheets/written_solution.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <iostream>
#include <string>

namespace {

Vector minus(const Vector &x, const Vector &y)
{
    return {x[0] - y[0], x[1] - y[1], x[2] - y[2]};
}

bool along(const Vector &x, const Vector &y)
{
    return x[1] * y[2] - x[2] * y[1] == 0 && x[2] * y[0] - x[0] * y[2] == 0 &&
           x[0] * y[1] - x[1] * y[0] == 0;
}

// The line through p in direction d is the line through q in direction e.
bool one_line(const Vector &p, const Vector &d, const Vector &q,
              const Vector &e)
{
    return along(d, e) && along(minus(q, p), d);
}

Vector permuted(const Vector &v, const std::array<int, 3> &order)
{
    return {v[static_cast<std::size_t>(order[0])],
            v[static_cast<std::size_t>(order[1])],
            v[static_cast<std::size_t>(order[2])]};
}

// Whether x and y show the same two lines, whatever the order of their
// rows, of the lines, and their points and directions.
bool same_lines(const Exercise &x, const Exercise &y)
{
    const std::array<std::array<int, 3>, 6> orders = {
        {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}}};
    for (const auto &o : orders) {
        const Vector a = permuted(y.a, o), u = permuted(y.u, o);
        const Vector b = permuted(y.b, o), w = permuted(y.w, o);
        if ((one_line(x.a, x.u, a, u) && one_line(x.b, x.w, b, w)) ||
            (one_line(x.a, x.u, b, w) && one_line(x.b, x.w, a, u)))
            return true;
    }
    return false;
}

// Whether y is x with g and h swapped, in any order of its rows.
bool swapped_exercise(const Exercise &x, const Exercise &y)
{
    const Exercise swapped{y.b, y.w, y.a, y.u, 0, 0};
    const std::array<std::array<int, 3>, 6> orders = {
        {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}}};
    for (const auto &o : orders)
        if (permuted(swapped.a, o) == x.a && permuted(swapped.u, o) == x.u &&
            permuted(swapped.b, o) == x.b && permuted(swapped.w, o) == x.w)
            return true;
    return false;
}

bool one_size(const Vector &v)
{
    return std::abs(v[0]) == std::abs(v[1]) && std::abs(v[1]) == std::abs(v[2]);
}

// Which equations determine r and t, and whether they are eliminated by
// adding or subtracting them as they stand.
struct Case {
    std::array<int, 2> pair;
    bool plain;
    bool operator==(const Case &) const = default;
};

Case case_of(const LineExercise &e)
{
    const WrittenSolution written = write_solution(e.exercise, e.solution);
    if (!written.system)
        return {{0, 1}, true};
    const auto &factors = written.system->elimination.factors;
    return {e.solution.pair, factors[0] == 1 && factors[1] == 1};
}

std::int64_t point_size(const LineExercise &e)
{
    std::int64_t size = 0;
    for (const std::int64_t c : e.solution.point)
        size += std::abs(c);
    return size;
}

// What many sheets of one range showed.
struct Figures {
    int pairs = 0;       // exercises i of groups A and B
    int same_lines = 0;  // pairs of exercises of a sheet on the same lines
    int other_case = 0;  // pairs of A and B of another case of the system
    int same_hidden = 0; // pairs of A and B with the same r and t
    std::int64_t most_point_gap = 0; // between the sizes of A's and B's S
    int far_points = 0; // points of intersection outside the near range
    std::array<int, 4> exercises{};
    std::array<int, 4> one_size{}; // of them with a direction of one size
};

Figures figures_of(ValueRange range, Numbers numbers, bool fair, int sheets)
{
    Figures f;
    const ValueRange near = near_range(range);
    for (int groups = 1; groups <= 2; groups++) {
        for (std::int64_t number = 1; number <= sheets / 2; number++) {
            SheetSettings settings{range,  -1,     8,
                                   groups, number, {true, true, true, true},
                                   numbers};
            settings.near_points = true;
            settings.fair_exercises = fair;
            const MixedSheet sheet = draw_mixed_sheet(settings, no_progress());
            EXPECT_EQ(sheet.problem, MixedProblem::none)
                << ::testing::PrintToString(range) << " sheet " << number;
            std::vector<const LineExercise *> all;
            for (const auto &group : sheet.groups)
                for (const LineExercise &e : group) {
                    all.push_back(&e);
                    const auto p =
                        static_cast<std::size_t>(e.solution.position);
                    f.exercises[p]++;
                    if (one_size(e.exercise.u) || one_size(e.exercise.w))
                        f.one_size[p]++;
                    if (e.solution.position == Position::intersecting)
                        for (const std::int64_t c : e.solution.point)
                            if (!in_range(c, near))
                                f.far_points++;
                }
            // Identical lines through other points are other exercises;
            // the same ones with g and h swapped are not.
            for (std::size_t i = 0; i < all.size(); i++)
                for (std::size_t j = i + 1; j < all.size(); j++) {
                    const Exercise &x = all[i]->exercise;
                    const Exercise &y = all[j]->exercise;
                    const bool identical =
                        all[i]->solution.position == Position::identical &&
                        all[j]->solution.position == Position::identical;
                    if (identical ? swapped_exercise(x, y) : same_lines(x, y))
                        f.same_lines++;
                }
            if (sheet.groups.size() < 2)
                continue;
            for (std::size_t i = 0; i < sheet.groups[0].size(); i++) {
                const LineExercise &a = sheet.groups[0][i];
                const LineExercise &b = sheet.groups[1][i];
                EXPECT_EQ(a.solution.position, b.solution.position);
                f.pairs++;
                if (a.solution.position != Position::intersecting &&
                    a.solution.position != Position::skew)
                    continue;
                if (!(case_of(a) == case_of(b)))
                    f.other_case++;
                if (a.solution.r == b.solution.r &&
                    a.solution.t == b.solution.t)
                    f.same_hidden++;
                f.most_point_gap = std::max(
                    f.most_point_gap, std::abs(point_size(a) - point_size(b)));
            }
        }
    }
    return f;
}

std::string shares(const Figures &f)
{
    const char *names[] = {"identisch", "parallel", "schneidend", "windschief"};
    std::string text;
    for (std::size_t p = 0; p < 4; p++)
        text += std::string(p == 0 ? "" : ", ") + names[p] + " " +
                std::to_string(f.one_size[p]) + "/" +
                std::to_string(f.exercises[p]);
    return text;
}

double share(const Figures &f, std::size_t p)
{
    return f.exercises[p] == 0
               ? 0.0
               : static_cast<double>(f.one_size[p]) / f.exercises[p];
}

void print(const char *rules, ValueRange range, bool repeated, const Figures &f)
{
    std::cout << rules << " " << range.lower << ".." << range.upper
              << (repeated ? " (repeated)" : "") << ": " << f.pairs
              << " pairs of A and B, " << f.same_lines << " on the same lines, "
              << f.other_case << " of another case of the system, "
              << f.same_hidden << " with the same r and t, sizes of S up to "
              << f.most_point_gap << " apart; " << f.far_points
              << " coordinates of S outside the near range; directions of one"
              << " size: " << shares(f) << "\n";
}

TEST(FairSheets, GroupsAskForTheSameWorkAndNothingNamesThePosition)
{
    struct Row {
        ValueRange range;
        Numbers numbers;
    };
    const Row rows[] = {
        {{-6, 6}, Numbers::different}, {{-10, 10}, Numbers::different},
        {{-6, 6}, Numbers::repeated},  {{-10, 10}, Numbers::repeated},
        {{1, 9}, Numbers::repeated},   {{-3, 3}, Numbers::repeated}};
    for (const Row &row : rows) {
        const Figures f = figures_of(row.range, row.numbers, true, 200);
        print("fair", row.range, row.numbers == Numbers::repeated, f);
        EXPECT_GT(f.pairs, 0);
        EXPECT_EQ(f.same_lines, 0);
        EXPECT_EQ(f.other_case, 0);
        EXPECT_EQ(f.same_hidden, 0);
        EXPECT_EQ(f.far_points, 0);
        const ValueRange near = near_range(row.range);
        EXPECT_LE(f.most_point_gap, (near.upper - near.lower) / 4);
        for (std::size_t p = 0; p < 4; p++)
            for (std::size_t q = 0; q < 4; q++)
                EXPECT_LE(std::abs(share(f, p) - share(f, q)), 0.05)
                    << shares(f);
        print("unfair", row.range, row.numbers == Numbers::repeated,
              figures_of(row.range, row.numbers, false, 200));
    }
}

// Where a range has exercises of a position only with directions of one
// size, as 1..3 has parallel lines only in the direction (1 | 1 | 1), the
// sheet keeps them rather than lose the position.
TEST(FairSheets, KeepsAPositionThatHasOnlyDirectionsOfOneSize)
{
    SheetSettings settings{
        {1, 3}, -1, 2, 1, 5, {false, true, false, false}, Numbers::repeated};
    settings.near_points = true;
    settings.fair_exercises = true;
    const MixedSheet sheet = draw_mixed_sheet(settings, no_progress());
    ASSERT_EQ(sheet.problem, MixedProblem::none);
    for (const LineExercise &e : sheet.groups[0]) {
        EXPECT_EQ(e.solution.position, Position::parallel);
        EXPECT_EQ(e.exercise.u, (Vector{1, 1, 1}));
    }
}
} // namespace
