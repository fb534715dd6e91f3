// The written solution: a table of exercises of every position with the
// lines a student writes, and every line of the solutions of many
// exercises held against plain arithmetic on the exercise's numbers.
#include "exercise_fixtures.h"
#include "sheets/line_positions.h"
#include "sheets/mixed_sheet.h"
#include "sheets/written_solution.h"

#include <gtest/gtest.h>

#include <numeric>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

const char *const roman[] = {"I", "II", "III"};

std::ostream &operator<<(std::ostream &out, const SystemEquation &e)
{
    return out << "[" << e.r_factor << " " << e.t_factor << " " << e.right
               << "]";
}

// The written solution in a short text of the test's own: step 1's k by
// equation; then the point test's b_i - a_i and r by equation, or the
// system's equations [r t right], the pair passed over with its factors,
// the elimination with its factors and result, and the substitution with
// its product and rest; then the products r*u_i of step 3.
std::string text(const WrittenSolution &w)
{
    std::ostringstream made;
    made << "k";
    for (const FactorRow &row : w.factor_rows) {
        made << " " << roman[row.component] << " " << row.k.numerator;
        if (row.k.denominator != 1)
            made << "/" << row.k.denominator;
    }
    for (const PointRow &row : w.point_rows)
        made << "; " << roman[row.component] << " " << row.difference
             << " r=" << row.r;
    if (w.system) {
        const LinearSystem &s = *w.system;
        made << ";";
        for (const SystemEquation &e : s.equations)
            made << " " << e;
        if (s.passed)
            made << "; " << s.passed->first_times
                 << "*I = " << s.passed->second_times << "*II";
        const Elimination &e = s.elimination;
        const bool r_out = e.eliminated == Parameter::r;
        made << "; " << e.factors[0] << "*" << roman[e.equations[0]]
             << (e.subtract ? " - " : " + ") << e.factors[1] << "*"
             << roman[e.equations[1]] << ": " << e.combined << " "
             << (r_out ? "t=" : "r=") << e.value;
        const Substitution &t = s.substitution;
        made << "; in " << roman[t.equation] << ": " << t.product << ", "
             << t.rest << " " << (r_out ? "r=" : "t=") << t.value;
    }
    if (w.products != Vector{})
        made << "; " << w.products[0] << " " << w.products[1] << " "
             << w.products[2];
    return made.str();
}

struct Case {
    const char *what;
    ValueRange range;
    ShownValues values; // a u b w
    const char *written;
};

const Case cases[] = {
    {"identical: k and the point test in all three equations",
     {-6, 6},
     {-6, -5, 5, -3, -2, 2, 3, 1, -1, 6, 4, -4},
     "k I -2 II -2 III -2; I 9 r=-3; II 6 r=-3; III -6 r=-3"},
    {"parallel: two r of the point test differ",
     {-20, 20},
     {1, 2, 3, 4, 5, 6, 9, -3, -9, -8, -10, -12},
     "k I -2 II -2 III -2; I 8 r=2; II -5 r=-1; III -12 r=-2"},
    {"intersecting, I and II: eliminating r takes 5 and 4, t 7 and 10",
     {-20, 20},
     {1, 2, 3, 4, 5, 6, -5, 14, -2, 10, -7, 11},
     "k I 5/2 II -7/5; [4 -10 -6] [5 7 12] [6 -11 -5]; "
     "4*II - 5*I: [0 78 78] t=1; in I: -10, 4 r=1; 4 5 6"},
    {"skew: the same elimination, and III fails",
     {-20, 20},
     {1, 2, 3, 4, 5, 6, -5, 14, -3, 10, -7, 11},
     "k I 5/2 II -7/5; [4 -10 -6] [5 7 12] [6 -11 -6]; "
     "4*II - 5*I: [0 78 78] t=1; in I: -10, 4 r=1"},
    {"intersecting, I and III: I and II proportional, t eliminated with 1 "
     "and 4",
     {-20, 20},
     {1, -2, 7, 2, 3, 5, 9, 10, 16, 4, 6, -1},
     "k I 2 II 2 III -1/5; [2 -4 8] [3 -6 12] [5 1 9]; 3*I = 2*II; "
     "1*I + 4*III: [22 0 44] r=2; in III: 10, -1 t=-1; 4 6 10"},
    {"intersecting, I and II with a sum: r eliminated with 1 and 1",
     {-20, 20},
     {10, 9, -2, 3, -3, 5, 8, 7, 16, -1, 2, -7},
     "k I -1/3 II -2/3; [3 1 -2] [-3 -2 -2] [5 7 18]; "
     "1*I + 1*II: [0 -1 -4] t=4; in I: 4, -6 r=-2; -6 6 -10"},
};

TEST(WriteSolution, TableOfExercises)
{
    for (const Case &c : cases) {
        const Exercise e = lines_of(c.values);
        const std::optional<PositionSolution> solution =
            solve_position(e, NiceRules{c.range});
        ASSERT_TRUE(solution.has_value()) << c.what;
        EXPECT_EQ(text(write_solution(e, *solution)), c.written) << c.what;
    }
}

// --- Every line a true equation ---

std::int64_t factor_of(const SystemEquation &e, Parameter p)
{
    return p == Parameter::r ? e.r_factor : e.t_factor;
}

// Fails unless every written line of `e` with `s` is true of the exercise's
// numbers and agrees with the solution.
void expect_true_lines(const Exercise &e, const PositionSolution &s)
{
    const WrittenSolution w = write_solution(e, s);
    const bool kollinear =
        s.position == Position::identical || s.position == Position::parallel;
    // Step 1: rows 0, 1, ... each with k = w_i / u_i in lowest terms; all
    // three for kollinear directions, else up to the first k that differs.
    ASSERT_FALSE(w.factor_rows.empty());
    for (std::size_t n = 0; n < w.factor_rows.size(); n++) {
        const FactorRow &row = w.factor_rows[n];
        const auto i = static_cast<std::size_t>(row.component);
        EXPECT_EQ(i, n);
        EXPECT_GT(row.k.denominator, 0);
        EXPECT_EQ(std::gcd(row.k.numerator, row.k.denominator), 1);
        EXPECT_EQ(row.k.numerator * e.u[i], e.w[i] * row.k.denominator);
        const Fraction first = w.factor_rows[0].k;
        const bool same_as_first = row.k.numerator == first.numerator &&
                                   row.k.denominator == first.denominator;
        EXPECT_EQ(same_as_first, kollinear || n + 1 < w.factor_rows.size());
    }
    EXPECT_EQ(w.factor_rows.size(), kollinear ? 3u : w.factor_rows.size());
    if (kollinear) {
        EXPECT_EQ(w.factor_rows[0].k.numerator, s.k);
        ASSERT_EQ(w.point_rows.size(), 3u);
        EXPECT_FALSE(w.system.has_value());
        for (std::size_t i = 0; i < 3; i++) {
            const PointRow &row = w.point_rows[i];
            EXPECT_EQ(row.component, static_cast<int>(i));
            EXPECT_EQ(row.difference, e.b[i] - e.a[i]);
            EXPECT_EQ(row.r * e.u[i], row.difference);
            EXPECT_EQ(row.r, s.point_r[i]);
        }
        return;
    }
    ASSERT_TRUE(w.system.has_value());
    EXPECT_TRUE(w.point_rows.empty());
    const LinearSystem &system = *w.system;
    // a_i + u_i*r = b_i + w_i*t, sorted; the found r and t solve the pair.
    for (std::size_t i = 0; i < 3; i++) {
        const SystemEquation &q = system.equations[i];
        EXPECT_EQ(q, (SystemEquation{e.u[i], -e.w[i], e.b[i] - e.a[i]}));
    }
    for (int i : s.pair) {
        const SystemEquation &q = system.equations[static_cast<size_t>(i)];
        EXPECT_EQ(q.r_factor * s.r + q.t_factor * s.t, q.right);
    }
    // I and II are passed over exactly when their left sides are
    // multiples of each other.
    EXPECT_EQ(system.passed.has_value(), s.pair[1] == 2);
    if (system.passed) {
        const PassedPair &p = *system.passed;
        EXPECT_GT(p.first_times, 0);
        EXPECT_EQ(std::gcd(p.first_times, p.second_times), 1);
        EXPECT_EQ(p.first_times * system.equations[0].r_factor,
                  p.second_times * system.equations[1].r_factor);
        EXPECT_EQ(p.first_times * system.equations[0].t_factor,
                  p.second_times * system.equations[1].t_factor);
    }
    // The elimination: the pair, each times its factor, added or
    // subtracted, with the eliminated factor 0 and the other positive
    // where subtracted.
    const Elimination &x = system.elimination;
    EXPECT_TRUE(x.equations == s.pair ||
                (x.equations[0] == s.pair[1] && x.equations[1] == s.pair[0]));
    EXPECT_GT(x.factors[0], 0);
    EXPECT_GT(x.factors[1], 0);
    EXPECT_EQ(std::gcd(x.factors[0], x.factors[1]), 1);
    for (std::size_t n = 0; n < 2; n++) {
        const SystemEquation &q =
            system.equations[static_cast<std::size_t>(x.equations[n])];
        EXPECT_EQ(x.scaled[n], (SystemEquation{x.factors[n] * q.r_factor,
                                               x.factors[n] * q.t_factor,
                                               x.factors[n] * q.right}));
    }
    const std::int64_t sign = x.subtract ? -1 : 1;
    EXPECT_EQ(
        x.combined,
        (SystemEquation{x.scaled[0].r_factor + sign * x.scaled[1].r_factor,
                        x.scaled[0].t_factor + sign * x.scaled[1].t_factor,
                        x.scaled[0].right + sign * x.scaled[1].right}));
    const Parameter kept =
        x.eliminated == Parameter::r ? Parameter::t : Parameter::r;
    EXPECT_EQ(factor_of(x.combined, x.eliminated), 0);
    EXPECT_EQ(factor_of(x.combined, kept) * x.value, x.combined.right);
    if (x.subtract) {
        EXPECT_GT(factor_of(x.combined, kept), 0);
    }
    EXPECT_EQ(x.value, kept == Parameter::r ? s.r : s.t);
    // The substitution into one equation of the pair.
    const Substitution &y = system.substitution;
    EXPECT_TRUE(y.equation == s.pair[0] || y.equation == s.pair[1]);
    const SystemEquation &used =
        system.equations[static_cast<std::size_t>(y.equation)];
    EXPECT_EQ(y.product, factor_of(used, kept) * x.value);
    EXPECT_EQ(y.rest, used.right - y.product);
    EXPECT_EQ(factor_of(used, x.eliminated) * y.value, y.rest);
    EXPECT_EQ(y.value, x.eliminated == Parameter::r ? s.r : s.t);
    // The check and step 3.
    const auto c = static_cast<std::size_t>(s.check);
    EXPECT_EQ(s.check, 3 - s.pair[0] - s.pair[1]);
    EXPECT_EQ(s.check_left, e.a[c] + s.r * e.u[c]);
    EXPECT_EQ(s.check_right, e.b[c] + s.t * e.w[c]);
    EXPECT_EQ(s.check_left == s.check_right,
              s.position == Position::intersecting);
    for (std::size_t i = 0; i < 3; i++) {
        if (s.position == Position::intersecting) {
            EXPECT_EQ(w.products[i], s.r * e.u[i]);
            EXPECT_EQ(e.a[i] + w.products[i], s.point[i]);
            EXPECT_EQ(e.b[i] + s.t * e.w[i], s.point[i]);
        } else {
            EXPECT_EQ(w.products[i], 0);
        }
    }
}

TEST(WriteSolution, EveryLineIsTrue)
{
    for (ValueRange range : {ValueRange{-6, 6}, ValueRange{1, 12}})
        for (const Exercise &e : all_exercises(range))
            expect_true_lines(e, identical_solution(e));
    int positions[4] = {};
    int passed = 0;
    const ValueRange range{-7, 7};
    const std::int64_t total = 16656; // the identical exercises of -7..7
    for (std::int64_t sheet = 1; sheet <= 40; sheet++) {
        for (const auto &group :
             draw_mixed_sheet({range, total, 12, 2, sheet}, no_progress())
                 .groups) {
            for (const LineExercise &e : group) {
                expect_true_lines(e.exercise, e.solution);
                positions[static_cast<int>(e.solution.position)]++;
                passed += e.solution.pair[1] == 2 ? 1 : 0;
            }
        }
    }
    // Every position and the pair I and III are among them.
    for (int count : positions)
        EXPECT_GT(count, 0);
    EXPECT_GT(passed, 0);
}

} // namespace
