// The check of each step: a table of typed answers for an exercise of each
// position with the verdict and the mistake each gets; and over many drawn
// exercises of several ranges, every correct answer in every accepted form
// is right and every slip of one sign is named.
#include "exercise_fixtures.h"
#include "kinds/lines/lines_step_check.h"
#include "practice/verdict_json.h"
#include "sheets/mixed_sheet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The position and worked solution of the exercise that shows its
// numbers, as the sheets give it, or nothing when it is no exercise of a
// sheet: the solution an exercise of a sheet carries.
std::optional<PositionSolution> work_out(const Exercise &exercise)
{
    const ShownValues shown_numbers = shown_values(exercise);
    bool small = true;
    // Whether solve_position can be used depends on the largest magnitude: one number past the
    // limit, such as the 2000000 in the test below, sends the exercise to the identical-only
    // branch.
    for (const std::int64_t v : shown_numbers)
        small = small && std::abs(v) <= position_value_limit;
    // The exercise arrives without the range it was drawn from, so the widest symmetric range
    // stands in for it. Numbers::repeated is needed because some sheets drawn below allow a number
    // to occur twice; with different numbers demanded, their exercises could be refused here.
    if (small)
        return solve_position(
            exercise,
            {{-position_value_limit, position_value_limit}, Numbers::repeated});
    // The identical exercises of wide ranges, read off their k and s.
    const Vector &u = exercise.u;
    // The first component alone proposes k and s. The zero test must come first, since both
    // remainders divide by u[0]; a remainder other than zero means that no whole k or s exists.
    if (u[0] == 0 || exercise.w[0] % u[0] != 0 ||
        (exercise.b[0] - exercise.a[0]) % u[0] != 0)
        return std::nullopt;
    // The copy keeps the lines and receives the k and s that identical_solution is given. They
    // count only once the loop has confirmed them in all three components, since lines that agree
    // in the first component alone can still be parallel, skew or intersecting.
    Exercise known = exercise;
    known.k = exercise.w[0] / u[0];
    known.s = (exercise.b[0] - exercise.a[0]) / u[0];
    for (std::size_t i = 0; i < 3; i++)
        if (exercise.w[i] != known.k * u[i] ||
            exercise.b[i] != exercise.a[i] + known.s * u[i])
            return std::nullopt;
    return identical_solution(known);
}

// One exercise of each position, with its hidden values named in the
// comments.
const ShownValues identical = {-6, -5, 5,  -3, -2, 2,
                               3,  1,  -1, 6,  4,  -4}; // k -2, r -3
// The numbers stand in the order A, u, B, w. The three r come from (B - A) / u by component: (9 -
// 1) / 4 = 2, (-3 - 2) / 5 = -1 and (-9 - 3) / 6 = -2. They differ, so B is not on the first line
// although w = -2 * u.
const ShownValues parallel = {1, 2,  3,  4,  5,   6,
                              9, -3, -9, -8, -10, -12}; // k -2, r 2 -1 -2
// Here r belongs to the first line and t to the second: A + r*u starts with 10 - 2 * 3 = 4, and B
// + t*w with 8 + 4 * -1 = 4. Exchanging the two parameters gives other points, which the step 3
// rows use.
const ShownValues intersecting = {10, 9, -2, 3,  -3, 5,
                                  8,  7, 16, -1, 2,  -7}; // r -2, t 4,
                                                          // S (4|15|-12)
const ShownValues skew = {1,  2,  3,  4,  5,  6,
                          -5, 14, -3, 10, -7, 11}; // r 1, t 1 from I, II

// One row of the table. An empty mistake goes with a right answer, an unreadable one, or a wrong
// one that matches no named slip, so the judgement has to be compared as well.
struct Case {
    const ShownValues *values;
    Step step;
    const char *typed; // the fields, one "name=value" a line
    Judgement judgement;
    const char *mistake;
};

constexpr Judgement right = Judgement::right;
constexpr Judgement wrong = Judgement::wrong;
constexpr Judgement unreadable = Judgement::unreadable;
constexpr Step one = Step::directions;
constexpr Step two = Step::solving;
constexpr Step three = Step::position;

const Case cases[] = {
    // Step 1: kollinear, and k.
    {&identical, one, "kollinear=ja\nk=-2", right, ""},
    {&identical, one, "kollinear=ja\nk=\u22124/2", right, ""},
    {&identical, one, "kollinear=ja\nk=-2,0", right, ""},
    {&identical, one, "kollinear=ja\nk=2", wrong, "vorzeichen"},
    {&identical, one, "kollinear=ja\nk=-1/2", wrong, "kehrwert"},
    {&identical, one, "kollinear=ja\nk=3", wrong, ""},
    {&identical, one, "kollinear=nein", wrong, "kollinear-uebersehen"},
    {&identical, one, "kollinear=ja\nk=zwei", unreadable, ""},
    {&identical, one, "kollinear=ja\nk=", unreadable, ""},
    // The name before the value, as students write it.
    {&identical, one, "kollinear=ja\nk=k = -2", right, ""},
    {&identical, one, "k=-2", unreadable, ""},
    {&parallel, one, "kollinear=ja\nk=-2", right, ""},
    {&intersecting, one, "kollinear=nein\nk=", right, ""},
    {&intersecting, one, "kollinear=ja\nk=-1/3", wrong, "eine-komponente"},
    {&intersecting, one, "kollinear=ja\nk=zwei", unreadable, ""},
    // "ja" without k says nothing of the directions yet.
    {&intersecting, one, "kollinear=ja\nk=", unreadable, ""},
    {&skew, one, "kollinear=nein", right, ""},
    {&skew, one, "kollinear=ja\nk=5/2", wrong, "eine-komponente"},
    // Step 2, kollinear: the point test.
    {&identical, two, "r1=-3\nr2=-3\nr3=-3\nliegt=ja", right, ""},
    {&identical, two, "r1=-3\nr2=3\nr3=-3\nliegt=ja", wrong, "vorzeichen"},
    {&identical, two, "r1=-1/3\nr2=-3\nr3=-3\nliegt=ja", wrong, "kehrwert"},
    {&identical, two, "r1=-3\nr2=-3\nr3=-3\nliegt=nein", wrong, "punktprobe"},
    {&identical, two, "r1=-3\nr2=-3\nr3=-3", unreadable, ""},
    {&identical, two, "r1=-3\nr2=-3\nliegt=ja", unreadable, ""},
    {&parallel, two, "r1=2\nr2=-1\nr3=-2\nliegt=nein", right, ""},
    {&parallel, two, "r1=2\nr2=-1\nr3=-2\nliegt=ja", wrong, "punktprobe"},
    {&parallel, two, "r1=2\nr2=1\nr3=-2\nliegt=nein", wrong, "vorzeichen"},
    {&parallel, two, "r1=2\nr2=-1\nr3=5\nliegt=nein", wrong, ""},
    // Step 2, other directions: the linear system.
    {&intersecting, two, "r=-2\nt=4\nlgs=loesbar", right, ""},
    {&intersecting, two, "r=r = -2\nt=t=4\nlgs=loesbar", right, ""},
    {&intersecting, two, "r=\u22122\nt=8/2\nlgs=loesbar", right, ""},
    {&intersecting, two, "r=4\nt=-2\nlgs=loesbar", wrong, "vertauscht"},
    {&intersecting, two, "r=2\nt=4\nlgs=loesbar", wrong, "vorzeichen"},
    {&intersecting, two, "r=-2\nt=-4\nlgs=loesbar", wrong, "vorzeichen"},
    {&intersecting, two, "r=2\nt=-4\nlgs=loesbar", wrong, "vorzeichen"},
    {&intersecting, two, "r=-2\nt=4\nlgs=keine", wrong, "probe"},
    {&intersecting, two, "r=1\nt=1\nlgs=loesbar", wrong, ""},
    {&intersecting, two, "r=-2\nt=4", unreadable, ""},
    {&intersecting, two, "r=-2\nt=vier\nlgs=loesbar", unreadable, ""},
    {&skew, two, "r=1\nt=1\nlgs=keine", right, ""},
    // No step is right with a field it asks for empty.
    {&skew, two, "lgs=keine", unreadable, ""},
    {&skew, two, "r=1\nlgs=keine", unreadable, ""},
    {&skew, two, "r=1\nt=1\nlgs=loesbar", wrong, "dritte-gleichung"},
    {&skew, two, "r=-1\nt=1\nlgs=keine", wrong, "vorzeichen"},
    // r and t from I and III, the other pair a student may take.
    {&skew, two, "r=3/8\nt=0,75\nlgs=keine", right, ""},
    // Step 3: the position, and S.
    {&identical, three, "lage=identisch", right, ""},
    {&identical, three, "lage=parallel", wrong, "punktprobe"},
    {&identical, three, "lage=windschief", wrong, "kollinear-windschief"},
    {&identical, three, "lage=schneidend", wrong, "richtung"},
    {&identical, three, "", unreadable, ""},
    {&parallel, three, "lage=parallel", right, ""},
    {&parallel, three, "lage=identisch", wrong, "punktprobe"},
    {&parallel, three, "lage=windschief", wrong, "kollinear-windschief"},
    {&intersecting, three, "lage=schneidend\ns1=4\ns2=15\ns3=-12", right, ""},
    {&intersecting, three, "lage=schneidend\ns1=(4|15|\u221212)", right, ""},
    {&intersecting, three, "lage=schneidend\ns1=4; 15; -12", right, ""},
    // The whole point in the first field, its numbers apart by spaces.
    {&intersecting, three, "lage=schneidend\ns1=4 15 -12", right, ""},
    {&intersecting, three, "lage=schneidend\ns1=S = (4|15|-12)", right, ""},
    {&intersecting, three, "lage=schneidend\ns1=S(4|15|-12)", right, ""},
    {&intersecting, three, "lage=schneidend\ns1=x1 = 4\ns2=15\ns3=-12", right,
     ""},
    {&intersecting, three, "lage=schneidend\ns1=15\ns2=4\ns3=-12", wrong,
     "vertauscht"},
    // A space inside a number makes it none, not another number.
    {&intersecting, three, "lage=schneidend\ns1=4\ns2=1 5\ns3=-12", unreadable,
     ""},
    {&intersecting, three, "lage=schneidend\ns1=4\ns2=-15\ns3=-12", wrong,
     "vorzeichen"},
    // S = B + r*w and S = A + t*u.
    {&intersecting, three, "lage=schneidend\ns1=10\ns2=3\ns3=30", wrong,
     "falscher-parameter"},
    {&intersecting, three, "lage=schneidend\ns1=(22|-3|18)", wrong,
     "falscher-parameter"},
    {&intersecting, three, "lage=schneidend\ns1=-6\ns2=6\ns3=-10", wrong,
     "aufpunkt"},
    {&intersecting, three, "lage=schneidend\ns1=1\ns2=2\ns3=3", wrong, ""},
    {&intersecting, three, "lage=schneidend\ns1=4\ns2=15", unreadable, ""},
    {&intersecting, three, "lage=schneidend\ns1=(4|15)", unreadable, ""},
    {&intersecting, three, "lage=windschief", wrong, "probe"},
    {&intersecting, three, "lage=parallel", wrong, "richtung"},
    {&skew, three, "lage=windschief", right, ""},
    {&skew, three, "lage=schneidend\ns1=5\ns2=7\ns3=9", wrong,
     "dritte-gleichung"},
    {&skew, three, "lage=identisch", wrong, "richtung"},
};

// Each row goes the way of a typed answer: typed_step splits the text into fields, and check_step
// judges them against the solution that work_out finds from the numbers alone.
TEST(CheckStep, TableOfTypedAnswers)
{
    for (const Case &c : cases) {
        const Exercise e = lines_of(*c.values);
        const auto solution = work_out(e);
        // This has to end the test at once, because the next statement dereferences the solution.
        // The checks after it only record a failure, so the remaining rows still run.
        ASSERT_TRUE(solution.has_value());
        const Verdict verdict =
            check_step(e, *solution, c.step, typed_step(c.typed));
        const std::string what = std::string("step ") +
                                 std::to_string(static_cast<int>(c.step)) +
                                 ": " + c.typed;
        EXPECT_EQ(verdict.judgement, c.judgement) << what;
        EXPECT_EQ(verdict.mistake, c.mistake) << what;
        // A sentence and a hint are expected for every judgement, for right and unreadable answers
        // too.
        EXPECT_FALSE(verdict.sentence.empty()) << what;
        EXPECT_FALSE(verdict.hint.empty()) << what;
    }
}

// What a verdict says fits the step and the mistake: which of r and t has
// the wrong sign, which coordinate of S is wrong, and for a wrong S a hint
// on S rather than on the positions.
TEST(CheckStep, SaysWhichPartIsWrong)
{
    struct Said {
        Step step;
        const char *typed;
        const char *sentence; // a part of the sentence
        const char *hint;     // a part of the hint
    };
    const Said said[] = {
        {two, "r=2\nt=4\nlgs=loesbar", "Vorzeichen von r", "gleich"},
        {two, "r=-2\nt=-4\nlgs=loesbar", "Vorzeichen von t", "gleich"},
        {two, "r=2\nt=-4\nlgs=loesbar", "Beide Vorzeichen", ""},
        {two, "r=2\nt=-4\nlgs=loesbar", "b\u20d7 − a\u20d7, nicht", ""},
        {three, "lage=schneidend\ns1=4\ns2=16\ns3=-12",
         "Die Koordinate x₂ von S stimmt nicht", "r = −2 in g"},
        {three, "lage=schneidend\ns1=5\ns2=16\ns3=-12",
         "Die Koordinaten x₁, x₂ von S stimmen nicht", "r = −2 in g"},
        {three, "lage=schneidend\ns1=-6\ns2=6\ns3=-10", "a\u20d7 + r",
         "r = −2 in g"},
    };
    const Exercise e = lines_of(intersecting);
    const auto solution = work_out(e);
    ASSERT_TRUE(solution.has_value());
    for (const Said &c : said) {
        const Verdict verdict =
            check_step(e, *solution, c.step, typed_step(c.typed));
        EXPECT_NE(verdict.sentence.find(c.sentence), std::string::npos)
            << c.typed << ": " << verdict.sentence;
        EXPECT_NE(verdict.hint.find(c.hint), std::string::npos)
            << c.typed << ": " << verdict.hint;
    }
}

// A long field is quoted by its beginning, cut between characters, so
// that the verdict stays a sentence to read.
TEST(CheckStep, QuotesALongFieldByItsBeginning)
{
    const Exercise e = lines_of(identical);
    const auto solution = work_out(e);
    ASSERT_TRUE(solution.has_value());
    for (const std::string &typed :
         {std::string(2000000, '9'), std::string(20, 'a') + "\u00e4\u00e4"}) {
        const Verdict verdict = check_step(
            e, *solution, one, typed_step("kollinear=ja\nk=" + typed));
        EXPECT_EQ(verdict.judgement, unreadable);
        EXPECT_LT(verdict.sentence.size(), 200u);
        EXPECT_EQ(verdict.sentence.find("\u201e" + typed.substr(0, 20)), 0u)
            << verdict.sentence;
    }
    const Verdict cut = check_step(
        e, *solution, one,
        typed_step("kollinear=ja\nk=" + std::string(39, 'a') + "\u00e4b"));
    EXPECT_EQ(
        cut.sentence.find("\u201e" + std::string(39, 'a') + "\u2026\u201c"), 0u)
        << cut.sentence;
}

// Holds the helper itself to account, as the other tests rely on its solutions. The second
// exercise differs from the first only in the last component of B: 3 + (-3) * (-5) is 18, not 19,
// so the loop over the components refuses it.
TEST(WorkOut, WideIdenticalExercisesAndOthers)
{
    // An identical exercise beyond the range the positions are worked out
    // for, read off its k and s.
    const Exercise wide = lines_of(
        {2000000, 1, 3, 1000000, 7, -5, -1000000, -20, 18, -3000000, -21, 15});
    // Both hidden values come from the first component: k = -3000000 / 1000000 = -3 and s =
    // (-1000000 - 2000000) / 1000000 = -3. The second confirms them with -21 = -3 * 7 and -20 = 1
    // - 3 * 7.
    const auto solution = work_out(wide);
    ASSERT_TRUE(solution.has_value());
    EXPECT_EQ(solution->position, Position::identical);
    EXPECT_EQ(solution->k, -3);
    EXPECT_EQ(solution->point_r[2], -3);
    // Wide, but not identical; and a zero where no exercise shows one.
    EXPECT_FALSE(work_out(lines_of({2000000, 1, 3, 1000000, 7, -5, -1000000,
                                    -20, 19, -3000000, -21, 15})));
    // These numbers are small, so the refusal comes from solve_position and not from the branch
    // for wide ranges.
    EXPECT_FALSE(work_out(lines_of({0, 1, 3, 1, 7, -5, 2, 15, 13, 3, 21, 15})));
}

TEST(VerdictJson, EscapesWhatWasTyped)
{
    const Exercise e = lines_of(identical);
    // The k typed here is a quotation mark, a backslash and a tab. It is no number, hence the
    // verdict "unlesbar", and it holds three characters that JSON does not allow unescaped in a
    // string.
    const Verdict verdict =
        check_step(e, *work_out(e), one, typed_step("kollinear=ja\nk=\"\\\t"));
    const std::string json = verdict_json(verdict);
    EXPECT_NE(json.find("\"urteil\":\"unlesbar\""), std::string::npos);
    EXPECT_NE(json.find("\\\"\\\\\\u0009"), std::string::npos) << json;
}

// --- Many drawn exercises ---

// The ways a whole number may be typed and be right.
std::vector<std::string> forms(std::int64_t v)
{
    // Sign and digits are kept apart so that the forms can put another minus sign or a space
    // between them.
    const std::string digits = std::to_string(v < 0 ? -v : v);
    const std::string sign = v < 0 ? "-" : "";
    // For -3 these are "-3", the same with the typographic minus, " - 3 ", "-6/2", "-3,0" and
    // "-3.00". The number and order of the forms do not depend on v, which lets the tests below
    // use one index f to type several values in the same form.
    return {sign + digits,
            (v < 0 ? "\u2212" : "+") + digits,
            " " + sign + " " + digits + " ",
            sign + std::to_string(2 * (v < 0 ? -v : v)) + "/2",
            sign + digits + ",0",
            sign + digits + ".00"};
}

// Joins the coordinates without brackets; a caller that wants them adds them. The same text serves
// as a typed point and, with spaces, as part of a failure trace.
std::string point_text(const Vector &p, const char *separator)
{
    return std::to_string(p[0]) + separator + std::to_string(p[1]) + separator +
           std::to_string(p[2]);
}

class DrawnExercises : public testing::Test {
  protected:
    // Mixed sheets of several ranges, with every position.
    static std::vector<LineExercise> drawn()
    {
        std::vector<LineExercise> made;
        const SheetSettings sheets[] = {
            {{-6, 6},
             912,
             30,
             2,
             1,
             {true, true, true, true},
             Numbers::repeated},
            {{-10, 10}, -1, 30, 2, 1},
            {{-20, 20}, -1, 30, 2, 1},
            {{1, 30}, -1, 30, 1, 1},
        };
        for (SheetSettings settings : sheets) {
            for (int n = 1; n <= 8; n++) {
                settings.sheet_number = n;
                const MixedSheet sheet =
                    draw_mixed_sheet(settings, no_progress());
                EXPECT_EQ(sheet.problem, MixedProblem::none);
                for (const auto &group : sheet.groups)
                    made.insert(made.end(), group.begin(), group.end());
            }
        }
        return made;
    }

    static Verdict check(const LineExercise &x, Step step,
                         const std::string &typed)
    {
        return check_step(x.exercise, x.solution, step, typed_step(typed));
    }

    // The lines of step 2 with `r` and `t` for other directions, or the
    // point test's r in each component.
    static std::string solving(const LineExercise &x, const std::string &r,
                               const std::string &t)
    {
        const bool none = x.solution.position == Position::skew;
        return "r=" + r + "\nt=" + t + "\nlgs=" + (none ? "keine" : "loesbar");
    }

    static std::string point_test(const LineExercise &x,
                                  const std::array<std::string, 3> &r)
    {
        const bool on_g = x.solution.position == Position::identical;
        return "r1=" + r[0] + "\nr2=" + r[1] + "\nr3=" + r[2] +
               "\nliegt=" + (on_g ? "ja" : "nein");
    }
};

// Indexed by the value of Position, so the order must stay that of its enumerators: identical,
// parallel, intersecting, skew.
const char *const lage_of[] = {"identisch", "parallel", "schneidend",
                               "windschief"};

TEST_F(DrawnExercises, EveryCorrectFormIsRightAndEverySignSlipIsNamed)
{
    const std::vector<LineExercise> exercises = drawn();
    ASSERT_GT(exercises.size(), 100u);
    int seen[4] = {};
    for (const LineExercise &x : exercises) {
        const PositionSolution &s = x.solution;
        const auto p = static_cast<std::size_t>(s.position);
        seen[p]++;
        SCOPED_TRACE(point_text(x.exercise.a, " ") + " " +
                     point_text(x.exercise.u, " ") + " " +
                     point_text(x.exercise.b, " ") + " " +
                     point_text(x.exercise.w, " "));
        const auto worked = work_out(x.exercise);
        ASSERT_TRUE(worked.has_value());
        EXPECT_EQ(worked->position, s.position);
        const bool kollinear = s.position == Position::identical ||
                               s.position == Position::parallel;
        // Step 1.
        if (kollinear) {
            for (const std::string &k : forms(s.k))
                EXPECT_EQ(check(x, one, "kollinear=ja\nk=" + k).judgement,
                          right)
                    << k;
            EXPECT_EQ(check(x, one, "kollinear=ja\nk=" + std::to_string(-s.k))
                          .mistake,
                      "vorzeichen");
        } else {
            EXPECT_EQ(check(x, one, "kollinear=nein").judgement, right);
        }
        // Step 2.
        if (kollinear) {
            for (std::size_t f = 0; f < forms(1).size(); f++)
                EXPECT_EQ(check(x, two,
                                point_test(x, {forms(s.point_r[0])[f],
                                               forms(s.point_r[1])[f],
                                               forms(s.point_r[2])[f]}))
                              .judgement,
                          right);
            for (std::size_t i = 0; i < 3; i++) {
                std::array<std::string, 3> r;
                for (std::size_t j = 0; j < 3; j++)
                    r[j] =
                        std::to_string(j == i ? -s.point_r[j] : s.point_r[j]);
                EXPECT_EQ(check(x, two, point_test(x, r)).mistake, "vorzeichen")
                    << "r" << i + 1;
            }
        } else {
            for (std::size_t f = 0; f < forms(1).size(); f++)
                EXPECT_EQ(
                    check(x, two, solving(x, forms(s.r)[f], forms(s.t)[f]))
                        .judgement,
                    right);
            const std::string r = std::to_string(s.r);
            const std::string t = std::to_string(s.t);
            EXPECT_EQ(
                check(x, two, solving(x, std::to_string(-s.r), t)).mistake,
                "vorzeichen");
            EXPECT_EQ(
                check(x, two, solving(x, r, std::to_string(-s.t))).mistake,
                "vorzeichen");
            if (s.r != s.t) {
                EXPECT_EQ(check(x, two, solving(x, t, r)).mistake,
                          "vertauscht");
            }
        }
        // Step 3.
        const std::string lage = std::string("lage=") + lage_of[p];
        if (s.position != Position::intersecting) {
            EXPECT_EQ(check(x, three, lage).judgement, right);
            continue;
        }
        const Vector &S = s.point;
        for (std::size_t f = 0; f < forms(1).size(); f++)
            EXPECT_EQ(check(x, three,
                            lage + "\ns1=" + forms(S[0])[f] + "\ns2=" +
                                forms(S[1])[f] + "\ns3=" + forms(S[2])[f])
                          .judgement,
                      right);
        for (const char *separator : {"|", "; ", " "})
            EXPECT_EQ(check(x, three,
                            lage + "\ns1=(" + point_text(S, separator) + ")")
                          .judgement,
                      right)
                << separator;
        for (std::size_t i = 0; i < 3; i++) {
            if (S[i] == 0)
                continue; // a zero has no sign to slip
            Vector slipped = S;
            slipped[i] = -slipped[i];
            EXPECT_EQ(check(x, three, lage + "\ns1=" + point_text(slipped, "|"))
                          .mistake,
                      "vorzeichen")
                << "s" << i + 1;
        }
    }
    for (int n : seen)
        EXPECT_GT(n, 0) << "each position drawn";
}

} // namespace
