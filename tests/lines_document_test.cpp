// The sentences and formulas of a sheet of two lines: one exercise of each
// position worked through step by step, as the plain text of its worked
// solution reads, each paragraph in its step, and the lines and words
// around the exercises.
#include "document/math_text.h"
#include "exercise_fixtures.h"
#include "kinds/lines/line_exercise.h"
#include "kinds/lines/lines_document.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Solves the lines and joins them with their solution. The result is dereferenced unchecked, so e
// must be a nice exercise in −20..20 with twelve different numbers; lines with repeats have to be
// put together by hand, as TwoEquationsAlike does.
LineExercise worked(const Exercise &e)
{
    return {0, e, *solve_position(e, NiceRules{{-20, 20}})};
}

// Takes the layout of rows and cells apart into paragraphs in reading order and then into plain
// text. The tests compare the whole string, so a changed word, sign or order of steps fails. The
// minus signs in it are the typographic character, not a hyphen.
std::string solution_text(const Exercise &e)
{
    return paragraphs_text(reading_order(worked_solution(worked(e))));
}

// The last two numbers are k and s: w = −2 · (−3, −2, 2) = (6, 4, −4) and b = a − 3u = (3, 1, −1).
// The three rows of the point test therefore agree on r = −3.
TEST(LinesDocument, IdenticalLines)
{
    EXPECT_EQ(
        solution_text(exercise_of({-6, -5, 5, -3, -2, 2, -2, -3})),
        "(1) Richtungsvektoren: w = k · u?\n"
        "I: 6 = −3k ⇒ k = −2\n"
        "II: 4 = −2k ⇒ k = −2\n"
        "III: −4 = 2k ⇒ k = −2\n"
        "Die Richtungsvektoren sind kollinear (linear abhängig): w = −2u.\n"
        "(2) Punktprobe mit B(3 | 1 | −1):\n"
        "I: 3 = −6 − 3r ⇒ −3r = 9 ⇒ r = −3\n"
        "II: 1 = −5 − 2r ⇒ −2r = 6 ⇒ r = −3\n"
        "III: −1 = 5 + 2r ⇒ 2r = −6 ⇒ r = −3\n"
        "Für r = −3 liegt B auf g.\n"
        "(3) Also sind g und h identisch.\n");
}

TEST(LinesDocument, ParallelLines)
{
    EXPECT_EQ(
        solution_text(lines_of({1, 2, 3, 4, 5, 6, 9, -3, -9, -8, -10, -12})),
        "(1) Richtungsvektoren: w = k · u?\n"
        "I: −8 = 4k ⇒ k = −2\n"
        "II: −10 = 5k ⇒ k = −2\n"
        "III: −12 = 6k ⇒ k = −2\n"
        "Die Richtungsvektoren sind kollinear (linear abhängig): w = −2u.\n"
        "(2) Punktprobe mit B(9 | −3 | −9):\n"
        "I: 9 = 1 + 4r ⇒ 4r = 8 ⇒ r = 2\n"
        "II: −3 = 2 + 5r ⇒ 5r = −5 ⇒ r = −1\n"
        "III: −9 = 3 + 6r ⇒ 6r = −12 ⇒ r = −2\n"
        "Die Werte von r stimmen nicht überein: B liegt nicht auf g.\n"
        "(3) Also sind g und h echt parallel.\n");
}

// The test for k stops after II, because 5/2 and −7/5 already rule out a common k. For the
// elimination the coefficients 4 and 5 of r are raised to 20, and the difference 28t − (−50t) =
// 78t leaves t alone.
TEST(LinesDocument, IntersectingLines)
{
    EXPECT_EQ(
        solution_text(lines_of({1, 2, 3, 4, 5, 6, -5, 14, -2, 10, -7, 11})),
        "(1) Richtungsvektoren: w = k · u?\n"
        "I: 10 = 4k ⇒ k = 5/2\n"
        "II: −7 = 5k ⇒ k = −7/5\n"
        "Es gibt kein k mit w = k · u: Die Richtungsvektoren sind nicht "
        "kollinear.\n"
        "(2) Gleichsetzen: a + r · u = b + t · w\n"
        "I: 1 + 4r = −5 + 10t\n"
        "II: 2 + 5r = 14 − 7t\n"
        "III: 3 + 6r = −2 + 11t\n"
        "Geordnet als lineares Gleichungssystem:\n"
        "I: 4r − 10t = −6\n"
        "II: 5r + 7t = 12\n"
        "III: 6r − 11t = −5\n"
        "r aus I und II eliminieren:\n"
        "4 · II: 20r + 28t = 48\n"
        "5 · I: 20r − 50t = −30\n"
        "4 · II − 5 · I: 78t = 78 ⇒ t = 1\n"
        "t = 1 in I einsetzen:\n"
        "4r − 10 · 1 = −6 ⇒ 4r = 4 ⇒ r = 1\n"
        "Probe in III mit r = 1 und t = 1:\n"
        "3 + 6 · 1 = 9\n"
        "−2 + 11 · 1 = 9\n"
        "9 = 9: Die Gleichung ist erfüllt.\n"
        "(3) r = 1 in g einsetzen:\n"
        "OS = (1 | 2 | 3) + 1 · (4 | 5 | 6) = (1 + 4 | 2 + 5 | 3 + 6) = (5 | 7 "
        "| 9)\n"
        "g und h schneiden sich im Punkt S(5 | 7 | 9).\n");
}

// Equations I and II do not determine r and t here; I and III do.
TEST(LinesDocument, IntersectingLinesSolvedFromIAndIII)
{
    EXPECT_EQ(solution_text(lines_of({1, -2, 7, 2, 3, 5, 9, 10, 16, 4, 6, -1})),
              "(1) Richtungsvektoren: w = k · u?\n"
              "I: 4 = 2k ⇒ k = 2\n"
              "II: 6 = 3k ⇒ k = 2\n"
              "III: −1 = 5k ⇒ k = −1/5\n"
              "Es gibt kein k mit w = k · u: Die Richtungsvektoren sind nicht "
              "kollinear.\n"
              "(2) Gleichsetzen: a + r · u = b + t · w\n"
              "I: 1 + 2r = 9 + 4t\n"
              "II: −2 + 3r = 10 + 6t\n"
              "III: 7 + 5r = 16 − t\n"
              "Geordnet als lineares Gleichungssystem:\n"
              "I: 2r − 4t = 8\n"
              "II: 3r − 6t = 12\n"
              "III: 5r + t = 9\n"
              "I und II bestimmen r und t nicht, denn ihre Koeffizienten sind "
              "proportional: 3 · (2r − 4t) = 2 · (3r − 6t).\n"
              "t aus I und III eliminieren:\n"
              "4 · III: 20r + 4t = 36\n"
              "I + 4 · III: 22r = 44 ⇒ r = 2\n"
              "r = 2 in III einsetzen:\n"
              "5 · 2 + t = 9 ⇒ t = −1\n"
              "II ist ein Vielfaches von I und gilt daher für dieselben r und "
              "t.\n"
              "Probe in II mit r = 2 und t = −1:\n"
              "−2 + 3 · 2 = 4\n"
              "10 + 6 · (−1) = 4\n"
              "4 = 4: Die Gleichung ist erfüllt.\n"
              "(3) r = 2 in g einsetzen:\n"
              "OS = (1 | −2 | 7) + 2 · (2 | 3 | 5) = (1 + 4 | −2 + 6 | 7 + 10) "
              "= (5 | 4 | 17)\n"
              "g und h schneiden sich im Punkt S(5 | 4 | 17).\n");
}

// Equations I and II with the same left side, and the same equation: the
// solution says so as a teacher does, and that the check in II holds of
// itself; left sides of opposite signs too.
TEST(LinesDocument, TwoEquationsAlike)
{
    // Only where numbers may repeat can two rows of u and w agree.
    const Exercise e = lines_of({1, 2, 3, 2, 2, 1, 2, 3, 4, 3, 3, 1});
    const auto solved = solve_position(e, {{-20, 20}, Numbers::repeated});
    ASSERT_TRUE(solved.has_value());
    const std::string text =
        paragraphs_text(reading_order(worked_solution({0, e, *solved})));
    // Here the sentence is searched for within the text, and the whole text is printed if it is
    // missing.
    EXPECT_NE(text.find("I und II haben dieselbe linke Seite 2r − 3t und "
                        "bestimmen r und t daher nicht.\n"),
              std::string::npos)
        << text;
    // The search runs across a line break, so it also shows that the check in II follows this
    // sentence directly.
    EXPECT_NE(text.find("II ist dieselbe Gleichung wie I und gilt daher für "
                        "dieselben r und t.\nProbe in II"),
              std::string::npos)
        << text;
    // u = (1 | −1 | 2), w = (2 | −2 | 1): II's left side is −I's.
    const Exercise opposite = lines_of({1, 3, 5, 1, -1, 2, 1, 3, 8, 2, -2, 1});
    const auto crossing =
        solve_position(opposite, {{-20, 20}, Numbers::repeated});
    ASSERT_TRUE(crossing.has_value());
    const std::string other = paragraphs_text(
        reading_order(worked_solution({0, opposite, *crossing})));
    EXPECT_NE(other.find("Die linken Seiten von I und II unterscheiden sich "
                         "nur im Vorzeichen, also bestimmen sie r und t "
                         "nicht.\n"),
              std::string::npos)
        << other;
}

// These are the numbers of the intersecting lines except for b3 = −3. The text is the same up to
// the right side of III, which is −3 − 3 = −6, and the check then ends in 9 ≠ 8 without a point S.
TEST(LinesDocument, SkewLines)
{
    EXPECT_EQ(
        solution_text(lines_of({1, 2, 3, 4, 5, 6, -5, 14, -3, 10, -7, 11})),
        "(1) Richtungsvektoren: w = k · u?\n"
        "I: 10 = 4k ⇒ k = 5/2\n"
        "II: −7 = 5k ⇒ k = −7/5\n"
        "Es gibt kein k mit w = k · u: Die Richtungsvektoren sind nicht "
        "kollinear.\n"
        "(2) Gleichsetzen: a + r · u = b + t · w\n"
        "I: 1 + 4r = −5 + 10t\n"
        "II: 2 + 5r = 14 − 7t\n"
        "III: 3 + 6r = −3 + 11t\n"
        "Geordnet als lineares Gleichungssystem:\n"
        "I: 4r − 10t = −6\n"
        "II: 5r + 7t = 12\n"
        "III: 6r − 11t = −6\n"
        "r aus I und II eliminieren:\n"
        "4 · II: 20r + 28t = 48\n"
        "5 · I: 20r − 50t = −30\n"
        "4 · II − 5 · I: 78t = 78 ⇒ t = 1\n"
        "t = 1 in I einsetzen:\n"
        "4r − 10 · 1 = −6 ⇒ 4r = 4 ⇒ r = 1\n"
        "Probe in III mit r = 1 und t = 1:\n"
        "3 + 6 · 1 = 9\n"
        "−3 + 11 · 1 = 8\n"
        "Widerspruch: 9 ≠ 8.\n"
        "(3) g und h sind windschief: Die Richtungsvektoren sind nicht "
        "kollinear, und es gibt keinen gemeinsamen Punkt.\n");
}

// The layout of the Lösungsblatt: for kollinear directions step 1 beside
// the rest, for the others two rows of two cells and the answer across;
// the steps 1, 2, 3 in reading order, the answer alone in step 3.
TEST(LinesDocument, StepsAndTheirPlaces)
{
    // Expected layout of one solution: the number of cells in each row, and one digit per
    // paragraph for its step.
    struct Case {
        Exercise exercise;
        std::vector<std::size_t> cells_per_row;
        std::string steps;
    };
    // A paragraph may hold several lines: the identical lines have eleven lines of text but five
    // digits. Intersecting lines end in two paragraphs of step 3, one for inserting r and one for
    // S; skew lines have just the conclusion there.
    const Case cases[] = {
        {exercise_of({-6, -5, 5, -3, -2, 2, -2, -3}), {2}, "11223"},
        {lines_of({1, 2, 3, 4, 5, 6, -5, 14, -2, 10, -7, 11}),
         {2, 2, 1},
         "1122222233"},
        {lines_of({1, 2, 3, 4, 5, 6, -5, 14, -3, 10, -7, 11}),
         {2, 2, 1},
         "112222223"},
    };
    for (const Case &c : cases) {
        const Solution solution = worked_solution(worked(c.exercise));
        std::vector<std::size_t> cells;
        for (const auto &cells_of_row : solution.rows)
            cells.push_back(cells_of_row.size());
        EXPECT_EQ(cells, c.cells_per_row);
        std::string steps;
        // The digits are joined without a separator, which stays readable as long as steps have
        // one digit.
        for (const Paragraph &paragraph : reading_order(solution))
            steps += std::to_string(paragraph.step);
        EXPECT_EQ(steps, c.steps);
    }
}

// The characters that are hard to tell apart by eye are written as escapes: the minus sign, the
// narrow space that groups 12 345, and the thin spaces around the bars of a point.
TEST(LinesDocument, WordsAroundTheExercises)
{
    EXPECT_EQ(
        math_text(line_formula("h", "t", {3, -1, 12345}, {1, 2, -3})),
        "h: x = (3 | \u22121 | 12\u202f345) + t \u00b7 (1 | 2 | \u22123)");
    EXPECT_EQ(
        paragraphs_text({names_paragraph()}),
        "g: x = a + r \u00b7 u mit St\u00fctzvektor a und Richtungsvektor "
        "u; h: x = b + t \u00b7 w mit St\u00fctzvektor b (St\u00fctzpunkt "
        "B) und Richtungsvektor w.\n");
    // A coordinate of a point may be zero, unlike the shown numbers of an exercise, so the wording
    // has to cope with it.
    EXPECT_EQ(point_words("S", {-1, 0, 2}),
              "S(\u22121\u2009|\u20090\u2009|\u20092)");
    const LineExercise e =
        worked(lines_of({1, 2, 3, 4, 5, 6, -5, 14, -2, 10, -7, 11}));
    const ExerciseDocument document =
        lines_exercise_document(sheet_exercise(e));
    // The count is required before the index: the given formulas are g and then h.
    ASSERT_EQ(document.given.size(), 2u);
    EXPECT_EQ(math_text(document.given[1]),
              "h: x = (\u22125 | 14 | \u22122) + t \u00b7 (10 | \u22127 | 11)");
}

} // namespace

// The answer in one line, as the answer key has it: the position and what
// shows it, for each position.
TEST(LinesDocument, AnswerInOneLine)
{
    // The short answer carries the evidence that fits the position: r for B on g, no r where the
    // point test disagrees, S with r and t for a crossing, and both sides of the failed check for
    // skew lines.
    const std::pair<Exercise, const char *> cases[] = {
        {exercise_of({-6, -5, 5, -3, -2, 2, -2, -3}),
         "identisch: w = −2u, B liegt für r = −3 auf g.\n"},
        {lines_of({1, 2, 3, 4, 5, 6, 9, -3, -9, -8, -10, -12}),
         "echt parallel: w = −2u, B liegt nicht auf g.\n"},
        {lines_of({1, 2, 3, 4, 5, 6, -5, 14, -2, 10, -7, 11}),
         "schneidend: S(5\u2009|\u20097\u2009|\u20099) mit r = 1, t = 1.\n"},
        {lines_of({1, 2, 3, 4, 5, 6, -5, 14, -3, 10, -7, 11}),
         "windschief: aus I und II r = 1, t = 1, Probe in III: 9 ≠ 8.\n"},
    };
    // The brief answer is a single paragraph, so it is wrapped in a list for paragraphs_text,
    // which ends it with a line break.
    for (const auto &[e, text] : cases)
        EXPECT_EQ(
            paragraphs_text(
                {lines_exercise_document(sheet_exercise(worked(e))).brief}),
            text);
}
