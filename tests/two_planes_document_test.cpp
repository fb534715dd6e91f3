// What an exercise of two planes writes: E₁ and E₂, the worked solution of
// each position line by line (solved for t and for s), its answer in one
// line, the quiz's gaps, the points and the data attributes of the page's
// checks.
#include "document/math_tex.h"
#include "document/math_text.h"
#include "kinds/two_planes/two_planes_document.h"
#include "kinds/two_planes/two_planes_held.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

SheetExercise held(const TwoPlanes &e)
{
    const std::optional<TwoPlanesSolution> s = solve_two_planes(e, {{-6, 6}});
    // EXPECT and not ASSERT: googletest's ASSERT macros need a function that returns void, and
    // this one returns a value.
    EXPECT_TRUE(s.has_value());
    return {0, TwoPlanesExercise{e, s.value_or(work_out(e))}};
}

// 18s − 3t = −6: t = 2 + 6s; with v and w swapped −3s + 18t = −6, s = 2 + 6t.
const TwoPlanes by_t{{-1, 4, 5}, -5, {-2, 1, -1}, {-6, -2, 4}, {2, 1, -1}};
// Solved for t this would be t = −1/3 + (1/6)s, so s is the parameter that gives whole numbers.
const TwoPlanes by_s{{-1, 4, 5}, -5, {-2, 1, -1}, {2, 1, -1}, {-6, -2, 4}};
// v and w ⊥ n, n·p = 3.
const TwoPlanes identical{{1, -2, -1}, 3, {3, -3, 6}, {-1, -2, 3}, {6, 4, -2}};
// Differs from identical in d alone: n·p stays 3, so the last equation becomes 0 = 2 − 3 = −1.
const TwoPlanes parallel{{1, -2, -1}, 2, {3, -3, 6}, {-1, -2, 3}, {6, 4, -2}};

// The same equation is checked in both output forms. Plain text uses the minus sign U+2212, TeX
// the ASCII hyphen after an empty \mathopen{}, which makes TeX space it as a sign and not as a
// subtraction. The factor −1 of x₁ is written as the bare sign.
TEST(TwoPlanesDocument, ShowsE1InCoordinateFormAndE2InParameterForm)
{
    const ExerciseDocument d = two_planes_exercise_document(held(by_t));
    ASSERT_EQ(d.given.size(), 2u);
    EXPECT_EQ(math_text(d.given[0]),
              "E\u2081: \u2212x\u2081 + 4x\u2082 + 5x\u2083 = \u22125");
    EXPECT_EQ(math_text(d.given[1]),
              "E\u2082: x = (\u22122 | 1 | \u22121) + s \u00b7 (\u22126 | "
              "\u22122 | 4) + t \u00b7 (2 | 1 | \u22121)");
    EXPECT_EQ(math_tex(d.given[0]),
              "E_{1}\\colon\\ \\mathopen{}-x_{1} + 4x_{2} + 5x_{3} = -5");
}

// Compares the whole solution as one string for each position, then checks that the step numbers
// of its paragraphs fit the order in which they are read.
TEST(TwoPlanesDocument, WorksEachPositionOutLineByLine)
{
    struct Row {
        TwoPlanes exercise;
        std::string solution;
        std::string brief;
    };
    // Shared by the four rows. It ends with a line break because the equations that follow differ
    // from row to row.
    const std::string first =
        "(1) E\u2082 in E\u2081 einsetzen: Die Zeilen von E\u2082 f\u00fcr "
        "x\u2081, x\u2082 und x\u2083 in die Koordinatenform von E\u2081 "
        "eingesetzt, ausmultipliziert und zusammengefasst:\n";
    // Shared by the two positions without a line. With n = (1, −2, −1) the products are n·v = −1 +
    // 4 − 3 = 0 and n·w = 6 − 8 + 2 = 0.
    const std::string cancelled =
        "(2) Die Terme mit s und t fallen weg, da beide Spannvektoren von "
        "E\u2082 senkrecht zum Normalenvektor von E\u2081 sind: ";
    // Left open after the equals sign, since identical and parallel differ only in the right side,
    // 3 or 2. The factor 1 of x₁ is not written, and −1 of x₃ is only a minus.
    const std::string flat_rows =
        "(3 \u2212 s + 6t) \u2212 2(\u22123 \u2212 2s + 4t) \u2212 (6 + 3s "
        "\u2212 2t) = ";
    // The second bracket times −2 gives 6 + 4s − 8t. The terms in s then add up to −1 + 4 − 3 = 0,
    // those in t to 6 − 8 + 2 = 0, and the numbers to 3 + 6 − 6 = 3.
    const std::string multiplied =
        "\u21d2 3 \u2212 s + 6t + 6 + 4s \u2212 8t \u2212 6 \u2212 3s + 2t = ";
    // The brief answer keeps the direction as computed, (6 | 4 | −2); division by the common
    // factor 2 is an extra line at the end of the long solution. The remark that the other
    // parameter would give fractions belongs to by_s alone, because t is the parameter tried
    // first.
    const std::vector<Row> rows{
        {by_t,
         first +
             "\u2212(\u22122 \u2212 6s + 2t) + 4(1 \u2212 2s + t) + "
             "5(\u22121 + 4s \u2212 t) = \u22125\n"
             "\u21d2 2 + 6s \u2212 2t + 4 \u2212 8s + 4t \u2212 5 + 20s "
             "\u2212 5t = \u22125\n"
             "\u21d2 18s \u2212 3t + 1 = \u22125\n"
             "\u21d2 18s \u2212 3t = \u22126\n"
             "(2) Nach t aufgel\u00f6st:\n"
             "\u22123t = \u22126 \u2212 18s\n"
             "\u21d2 t = 2 + 6s\n"
             "Zu jedem s gibt es genau ein t: E\u2081 und E\u2082 schneiden "
             "sich in einer Geraden.\n"
             "(3) t = 2 + 6s in E\u2082 einsetzen:\n"
             "x = (\u22122 | 1 | \u22121) + s \u00b7 (\u22126 | \u22122 | 4) "
             "+ (2 + 6s) \u00b7 (2 | 1 | \u22121)\n"
             "= (\u22122 + 4 | 1 + 2 | \u22121 \u2212 2) + s \u00b7 (\u22126 "
             "+ 12 | \u22122 + 6 | 4 \u2212 6)\n"
             "= (2 | 3 | \u22123) + s \u00b7 (6 | 4 | \u22122)\n"
             "E\u2081 und E\u2082 schneiden sich in der Geraden\n"
             "g: x = (2 | 3 | \u22123) + s \u00b7 (6 | 4 | \u22122)\n"
             "Mit m geteilt durch 2:\n"
             "g: x = (2 | 3 | \u22123) + s \u00b7 (3 | 2 | \u22121)\n",
         "E\u2081 und E\u2082 schneiden sich in g: x = (2 | 3 | \u22123) + "
         "s \u00b7 (6 | 4 | \u22122).\n"},
        {by_s,
         first +
             "\u2212(\u22122 + 2s \u2212 6t) + 4(1 + s \u2212 2t) + "
             "5(\u22121 \u2212 s + 4t) = \u22125\n"
             "\u21d2 2 \u2212 2s + 6t + 4 + 4s \u2212 8t \u2212 5 \u2212 5s "
             "+ 20t = \u22125\n"
             "\u21d2 \u22123s + 18t + 1 = \u22125\n"
             "\u21d2 \u22123s + 18t = \u22126\n"
             "(2) Nach s aufgel\u00f6st (nach t aufgel\u00f6st g\u00e4be es "
             "Br\u00fcche):\n"
             "\u22123s = \u22126 \u2212 18t\n"
             "\u21d2 s = 2 + 6t\n"
             "Zu jedem t gibt es genau ein s: E\u2081 und E\u2082 schneiden "
             "sich in einer Geraden.\n"
             "(3) s = 2 + 6t in E\u2082 einsetzen:\n"
             "x = (\u22122 | 1 | \u22121) + (2 + 6t) \u00b7 (2 | 1 | \u22121) "
             "+ t \u00b7 (\u22126 | \u22122 | 4)\n"
             "= (\u22122 + 4 | 1 + 2 | \u22121 \u2212 2) + t \u00b7 (\u22126 "
             "+ 12 | \u22122 + 6 | 4 \u2212 6)\n"
             "= (2 | 3 | \u22123) + t \u00b7 (6 | 4 | \u22122)\n"
             "E\u2081 und E\u2082 schneiden sich in der Geraden\n"
             "g: x = (2 | 3 | \u22123) + t \u00b7 (6 | 4 | \u22122)\n"
             "Mit m geteilt durch 2:\n"
             "g: x = (2 | 3 | \u22123) + t \u00b7 (3 | 2 | \u22121)\n",
         "E\u2081 und E\u2082 schneiden sich in g: x = (2 | 3 | \u22123) + "
         "t \u00b7 (6 | 4 | \u22122).\n"},
        {identical,
         first + flat_rows + "3\n" + multiplied +
             "3\n"
             "\u21d2 0 \u00b7 s + 0 \u00b7 t + 3 = 3\n"
             "\u21d2 0 = 0\n" +
             cancelled +
             "0 = 0 gilt f\u00fcr alle s und t: Jeder Punkt von E\u2082 "
             "liegt in E\u2081.\n"
             "(3) Also sind E\u2081 und E\u2082 identisch.\n",
         "E\u2081 und E\u2082 sind identisch: 0 = 0 f\u00fcr alle s und "
         "t.\n"},
        {parallel,
         first + flat_rows + "2\n" + multiplied +
             "2\n"
             "\u21d2 0 \u00b7 s + 0 \u00b7 t + 3 = 2\n"
             "\u21d2 0 = \u22121\n" +
             cancelled +
             "0 = \u22121 ist falsch: E\u2081 und E\u2082 haben keinen "
             "gemeinsamen Punkt.\n"
             "(3) Also sind E\u2081 und E\u2082 echt parallel.\n",
         "E\u2081 und E\u2082 sind echt parallel: 0 = \u22121.\n"},
    };
    for (const Row &row : rows) {
        const ExerciseDocument d =
            two_planes_exercise_document(held(row.exercise));
        EXPECT_EQ(paragraphs_text(reading_order(d.solution)), row.solution);
        EXPECT_EQ(paragraphs_text({d.brief}), row.brief);
        // Starts below the first step, so a solution without paragraphs leaves 0 here and fails
        // the check for 3 after the loop.
        int step = 0;
        for (const Paragraph &p : reading_order(d.solution)) {
            // Several paragraphs may share a step, but none may go back to an earlier one.
            EXPECT_GE(p.step, step);
            step = p.step;
        }
        EXPECT_EQ(step, 3);
    }
}

// Zero and one are the cases where a line of the solution drops out: a missing constant needs no
// line that moves it to the right, a factor 1 no line that divides.
TEST(TwoPlanesDocument, WritesTheRowsThatAreNotThere)
{
    // n·p = 0 leaves no number beside the terms in s and t, and a factor
    // 1 of t nothing to divide by: t = 2 + 6s at once.
    const TwoPlanes plain{{-2, 1, 4}, 2, {5, -6, 4}, {6, -2, 2}, {-2, 1, -1}};
    // n·p = −10 − 6 + 16 = 0, n·v = −12 − 2 + 8 = −6 and n·w = 4 + 1 − 4 = 1, which gives −6s + t
    // = 2.
    const ExerciseDocument d = two_planes_exercise_document(held(plain));
    const std::string text = paragraphs_text(reading_order(d.solution));
    // The text searched for runs from the last line of step 1 to the sentence after the result, so
    // any extra line between them makes the search fail.
    EXPECT_NE(text.find("\u21d2 \u22126s + t = 2\n(2) Nach t aufgel\u00f6st:\n"
                        "t = 2 + 6s\nZu jedem s"),
              std::string::npos)
        << text;
    // A direction of no common factor whose first component is negative
    // is turned for the quiz.
    EXPECT_EQ(quiz_direction({-6, -2, 0}), (Vector{3, 1, 0}));
    // The sign is decided by the first component that is not 0, here −1, so the leading 0 is
    // passed over.
    EXPECT_EQ(quiz_direction({0, -1, 2}), (Vector{0, 1, -2}));
    // Already shortened and with a positive start, this one comes back unchanged; the negative
    // second component does not matter.
    EXPECT_EQ(quiz_direction({5, -3, 5}), (Vector{5, -3, 5}));
}

// The gaps of a question: the right choice or typed answer of each.
std::vector<std::string> gaps_of(const ExerciseDocument &d)
{
    // Filled in the order of the lines and of the pieces within a line, so a comparison also pins
    // the order of the questions. Pieces of text alone are passed over.
    std::vector<std::string> gaps;
    for (const AnswerLine &line : d.answer)
        for (const AnswerPiece &piece : line)
            if (piece.gap)
                gaps.push_back(piece.gap->choices.empty()
                                   ? piece.gap->answer
                                   : piece.gap->choices[piece.gap->right]);
    return gaps;
}

// A question has four gaps whatever the position: the position itself and three components of a
// direction. Where there is no line the three are answered with "entfällt", so the number of gaps
// does not tell the positions apart.
TEST(TwoPlanesDocument, AsksEveryQuestionOfASheetInOneForm)
{
    // The pairs are compared as a list, so their order counts as well as their content.
    struct Row {
        TwoPlanes exercise;
        std::vector<std::string> gaps;
        std::vector<std::pair<std::string, std::string>> solution_data;
        std::vector<int> points;
    };
    // The quiz wants the shortened direction 3, 2, −1, while "richtung" in the data stays 6 4 −2.
    // Without a line the data end after "rechts", which is d − n·p: 3 − 3 = 0 and 2 − 3 = −1.
    const std::vector<Row> rows{
        {by_t,
         {"schneidend", "3", "2", "-1"},
         {{"art", "ebenen:schneidend"},
          {"koeffizienten", "18 -3"},
          {"rechts", "-6"},
          {"aufgeloest", "t"},
          {"alpha", "2"},
          {"beta", "6"},
          {"punkt", "2 3 -3"},
          {"richtung", "6 4 -2"}},
         {3, 2, 2}},
        {by_s,
         {"schneidend", "3", "2", "-1"},
         {{"art", "ebenen:schneidend"},
          {"koeffizienten", "-3 18"},
          {"rechts", "-6"},
          {"aufgeloest", "s"},
          {"alpha", "2"},
          {"beta", "6"},
          {"punkt", "2 3 -3"},
          {"richtung", "6 4 -2"}},
         {3, 2, 2}},
        {identical,
         {"identisch", "entfällt", "entfällt", "entfällt"},
         {{"art", "ebenen:identisch"},
          {"koeffizienten", "0 0"},
          {"rechts", "0"}},
         {3, 1, 1}},
        {parallel,
         {"echt parallel", "entfällt", "entfällt", "entfällt"},
         {{"art", "ebenen:parallel"},
          {"koeffizienten", "0 0"},
          {"rechts", "-1"}},
         {3, 1, 1}},
    };
    for (const Row &row : rows) {
        const ExerciseDocument d =
            two_planes_exercise_document(held(row.exercise));
        EXPECT_EQ(gaps_of(d), row.gaps);
        EXPECT_EQ(d.solution_data, row.solution_data);
        EXPECT_EQ(d.points, row.points);
        // ASSERT, because the next lines index into the list.
        ASSERT_EQ(d.exercise_data.size(), 2u);
        // The position is given with the exercise too, as the very pair that opens the solution
        // data.
        EXPECT_EQ(d.exercise_data[0], row.solution_data[0]);
    }
    // The shown numbers in the order printed: n, d, p, v, w.
    EXPECT_EQ(two_planes_exercise_document(held(by_t)).exercise_data[1],
              (std::pair<std::string, std::string>{
                  "werte", "-1 4 5 -5 -2 1 -1 -6 -2 4 2 1 -1"}));
    // The question says which direction it wants, as its gaps hold it.
    const ExerciseDocument d = two_planes_exercise_document(held(by_t));
    ASSERT_EQ(d.answer.size(), 2u);
    EXPECT_EQ(paragraphs_text({{0, d.answer[1][0].before}}),
              "Falls sie sich schneiden: ein Richtungsvektor der "
              "Schnittgeraden g, gek\u00fcrzt und mit positiver erster von 0 "
              "verschiedener Komponente: ( \n");
    EXPECT_EQ(d.answer[1][2].gap->half, "1");
}

// The paragraph takes no exercise: it explains the letters in general form, so one text serves a
// whole sheet.
TEST(TwoPlanesDocument, NamesTheVectorsOnce)
{
    EXPECT_EQ(paragraphs_text({two_planes_names_paragraph()}),
              "E\u2081: n\u2081x\u2081 + n\u2082x\u2082 + n\u2083x\u2083 = d "
              "in Koordinatenform mit dem Normalenvektor n; E\u2082: x = p + "
              "s \u00b7 v + t \u00b7 w in Parameterform mit St\u00fctzvektor p "
              "und den Spannvektoren v und w; die Schnittgerade g mit "
              "St\u00fctzvektor q und Richtungsvektor m.\n");
    // An exercise of another kind writes nothing here.
    EXPECT_TRUE(two_planes_exercise_document({0, 5}).given.empty());
}

} // namespace
