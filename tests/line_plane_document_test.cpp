// What an exercise of a line and a plane writes: g and E, the worked
// solution of each position line by line, its answer in one line, the
// quiz's gaps, the points and the data attributes of the page's checks.
#include "document/math_tex.h"
#include "document/math_text.h"
#include "kinds/line_plane/plane_document.h"
#include "kinds/line_plane/plane_held.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Solves the exercise in the number range −9 to 9 and wraps it together with its solution. A
// missing solution is reported with EXPECT, because ASSERT works only in functions that return
// void; value_or then falls back to work_out, so the caller still gets an exercise to read. The
// argument of value_or is evaluated first, so work_out runs for solved exercises too.
SheetExercise held(const LinePlane &e)
{
    const std::optional<PlaneSolution> s = solve_line_plane(e, {{-9, 9}});
    EXPECT_TRUE(s.has_value());
    return {0, PlaneExercise{e, s.value_or(work_out(e))}};
}

// n = (3, 1, −1), u = (1, −1, 2): n·u = 0; a = (1, 2, 3): n·a = 2.
const LinePlane crossing{{1, 2, -1}, {1, 3, 2}, {2, -1, 3}, 7};
// d equals n·a = 2, so r drops out and 2 − 2 = 0 is left over: any r fits.
const LinePlane in_plane{{1, 2, 3}, {1, -1, 2}, {3, 1, -1}, 2};
// Differs from in_plane in d alone: 5 − 2 = 3 leaves 0 · r = 3, which no r fulfils.
const LinePlane parallel{{1, 2, 3}, {1, -1, 2}, {3, 1, -1}, 5};

TEST(PlaneDocument, ShowsGAndEInCoordinateForm)
{
    const ExerciseDocument d = plane_exercise_document(held(crossing));
    // Stops the test if g or E is missing, since both entries are indexed below.
    ASSERT_EQ(d.given.size(), 2u);
    EXPECT_EQ(math_text(d.given[0]),
              "g: x = (1 | 2 | \u22121) + r \u00b7 (1 | 3 | 2)");
    // The coefficient −1 shrinks to a bare minus before x₂, and the signs of the later terms
    // become operators with spaces around them.
    EXPECT_EQ(math_text(d.given[1]),
              "E: 2x\u2081 \u2212 x\u2082 + 3x\u2083 = 7");
    // The same formula set in TeX: an ASCII hyphen and braced indices where the plain text has
    // U+2212 and subscript digits.
    EXPECT_EQ(math_tex(d.given[1]), "E\\colon\\ 2x_{1} - x_{2} + 3x_{3} = 7");
}

TEST(PlaneDocument, WorksEachPositionOutLineByLine)
{
    struct Row {
        LinePlane exercise;
        std::string solution;
        std::string brief;
    };
    // Step 1 opens alike for the three positions, as this sentence holds no number of the
    // exercise.
    const std::string first =
        "(1) g in E einsetzen: Die Zeilen von g f\u00fcr x\u2081, x\u2082 und "
        "x\u2083 in die Koordinatenform eingesetzt, ausmultipliziert und "
        "zusammengefasst:\n";
    // For crossing, the terms with r add up to 2 − 3 + 6 = 5 and the numbers to 2 − 2 − 3 = −3, so
    // 5r = 7 + 3 = 10 and r = 2. In the other two rows the terms with r cancel (3 − 1 − 2 = 0),
    // and the comparison of numbers that remains decides between lying in E and being parallel.
    const std::vector<Row> rows{
        {crossing,
         first + "2(1 + r) \u2212 (2 + 3r) + 3(\u22121 + 2r) = 7\n"
                 "\u21d2 2 + 2r \u2212 2 \u2212 3r \u2212 3 + 6r = 7\n"
                 "\u21d2 5r \u2212 3 = 7\n"
                 "\u21d2 5r = 10\n"
                 "\u21d2 r = 2\n"
                 "(2) r = 2: g und E haben genau einen gemeinsamen Punkt.\n"
                 "(3) r = 2 in g einsetzen:\n"
                 "OD = (1 | 2 | \u22121) + 2 \u00b7 (1 | 3 | 2) = "
                 "(1 + 2 | 2 + 6 | \u22121 + 4) = (3 | 8 | 3)\n"
                 "g schneidet E im Punkt D(3\u2009|\u20098\u2009|\u20093).\n",
         "g schneidet E in D(3\u2009|\u20098\u2009|\u20093) mit r = 2.\n"},
        {in_plane,
         first + "3(1 + r) + (2 \u2212 r) \u2212 (3 + 2r) = 2\n"
                 "\u21d2 3 + 3r + 2 \u2212 r \u2212 3 \u2212 2r = 2\n"
                 "\u21d2 0 \u00b7 r + 2 = 2\n"
                 "\u21d2 0 = 0\n"
                 "(2) 0 = 0 gilt f\u00fcr jedes r: g liegt in E.\n"
                 "(3) Also liegt g in E.\n",
         "g liegt in E: 0 = 0 f\u00fcr jedes r.\n"},
        {parallel,
         first + "3(1 + r) + (2 \u2212 r) \u2212 (3 + 2r) = 5\n"
                 "\u21d2 3 + 3r + 2 \u2212 r \u2212 3 \u2212 2r = 5\n"
                 "\u21d2 0 \u00b7 r + 2 = 5\n"
                 "\u21d2 0 = 3\n"
                 "(2) 0 = 3 ist falsch: g und E haben keinen gemeinsamen "
                 "Punkt, g ist echt parallel zu E.\n"
                 "(3) Also ist g echt parallel zu E.\n",
         "g ist echt parallel zu E: 0 = 3.\n"},
    };
    for (const Row &row : rows) {
        const ExerciseDocument d = plane_exercise_document(held(row.exercise));
        // Compared as one string, so the wording, the order of the lines, the Unicode minus and
        // the thin spaces inside D(…) all count.
        EXPECT_EQ(paragraphs_text(reading_order(d.solution)), row.solution);
        EXPECT_EQ(paragraphs_text({d.brief}), row.brief);
        // Steps may repeat, so that one step can fill several paragraphs, but they must not fall
        // back.
        int step = 0;
        for (const Paragraph &p : reading_order(d.solution)) {
            EXPECT_GE(p.step, step);
            step = p.step;
        }
        // Step 3 is reached without a point of intersection too; there it just states the
        // position.
        EXPECT_EQ(step, 3);
        EXPECT_EQ(d.points.size(), 3u);
    }
}

// The gaps of a question: the right choice or typed answer of each.
std::vector<std::string> gaps_of(const ExerciseDocument &d)
{
    // The gaps come in the order of the lines and of the pieces in each; a piece without a gap
    // adds nothing. A gap with choices gives the one at index right, a gap without them its typed
    // answer, so both sorts end up in one list of strings.
    std::vector<std::string> gaps;
    for (const AnswerLine &line : d.answer)
        for (const AnswerPiece &piece : line)
            if (piece.gap)
                gaps.push_back(piece.gap->choices.empty()
                                   ? piece.gap->answer
                                   : piece.gap->choices[piece.gap->right]);
    return gaps;
}

// Each position has the same five gaps: the position, r and the three coordinates of D. Where
// there is no single point, the last four expect "entfällt", so the number of gaps does not give
// the position away.
TEST(PlaneDocument, AsksEveryQuestionOfASheetInOneForm)
{
    struct Row {
        LinePlane exercise;
        std::vector<std::string> gaps;
        // Compared as a sequence, so the order of the pairs matters as well as their content.
        std::vector<std::pair<std::string, std::string>> solution_data;
        std::vector<int> points;
    };
    // koeffizient and rechts are the two sides once the numbers are collected: 5r = 10 gives 5 and
    // 10, while 0 · r + 2 = 5 gives 0 and 5 − 2 = 3. The last step earns 2 points where D has to
    // be worked out and 1 where it only states the position.
    const std::vector<Row> rows{
        {crossing,
         {"schneidend", "2", "3", "8", "3"},
         {{"art", "gerade-ebene:schneidend"},
          {"koeffizient", "5"},
          {"rechts", "10"},
          {"r", "2"},
          {"punkt", "3 8 3"}},
         {3, 1, 2}},
        {in_plane,
         {"liegt in E", "entfällt", "entfällt", "entfällt", "entfällt"},
         {{"art", "gerade-ebene:liegt"}, {"koeffizient", "0"}, {"rechts", "0"}},
         {3, 1, 1}},
        {parallel,
         {"echt parallel", "entfällt", "entfällt", "entfällt", "entfällt"},
         {{"art", "gerade-ebene:parallel"},
          {"koeffizient", "0"},
          {"rechts", "3"}},
         {3, 1, 1}},
    };
    for (const Row &row : rows) {
        const ExerciseDocument d = plane_exercise_document(held(row.exercise));
        EXPECT_EQ(gaps_of(d), row.gaps);
        EXPECT_EQ(d.solution_data, row.solution_data);
        EXPECT_EQ(d.points, row.points);
        ASSERT_EQ(d.exercise_data.size(), 2u);
        // The exercise and its solution must carry the same "art" pair.
        EXPECT_EQ(d.exercise_data[0], row.solution_data[0]);
    }
    // The shown numbers in the order printed: a, u, n, d.
    EXPECT_EQ(plane_exercise_document(held(crossing)).exercise_data[1],
              (std::pair<std::string, std::string>{"werte",
                                                   "1 2 -1 1 3 2 2 -1 3 7"}));
    // A wrong sign of r or of a coordinate earns half.
    const ExerciseDocument d = plane_exercise_document(held(crossing));
    // The second answer line begins with the gap for r. Its right answer is 2, so half the credit
    // goes to -2; the optional is checked before it is read.
    ASSERT_TRUE(d.answer[1][0].gap.has_value());
    EXPECT_EQ(d.answer[1][0].gap->half, "-2");
}

TEST(PlaneDocument, NamesTheVectorsOnce)
{
    // The paragraph is built without an exercise, so it can stand once for a whole sheet. The
    // braces make it a list of one for paragraphs_text.
    EXPECT_EQ(paragraphs_text({plane_names_paragraph()}),
              "g: x = a + r \u00b7 u mit St\u00fctzvektor a und "
              "Richtungsvektor u; E: n\u2081x\u2081 + n\u2082x\u2082 + "
              "n\u2083x\u2083 = d in Koordinatenform mit dem Normalenvektor "
              "n aus n\u2081, n\u2082 und n\u2083.\n");
    // An exercise of another kind writes nothing here.
    EXPECT_TRUE(plane_exercise_document({0, 5}).given.empty());
}

} // namespace
