// What an exercise of a plane's equation writes: E in parameter form or by
// its points, the worked solution line by line, its answer in one line,
// the quiz's gaps in the one form the question names, the points and the
// data attributes of the page's checks.
#include "document/math_tex.h"
#include "document/math_text.h"
#include "kinds/plane_equation/equation_document.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Builds the exercise under test by solving the plane within −6..6 for the given form. The three
// constants below call it while the program is still initialising, before a test body runs, so
// their planes have to be solvable under exactly these settings.
SheetExercise held(const SpannedPlane &e, PlaneGiven given)
{
    // The way the plane is given goes into the rules as well as into the exercise, and both have
    // to agree: the solution of a plane given by points has an additional first step.
    const std::optional<EquationSolution> s =
        solve_plane_equation(e, {{-6, 6}, Numbers::different, given});
    // A fatal ASSERT needs a function returning void, so this one only records the failure and
    // goes on.
    EXPECT_TRUE(s.has_value());
    // When the solver refuses the plane, work_out fills in, so the failure above is reported
    // without reading an empty optional. value_or evaluates its argument first, so work_out runs
    // even when there is a solution.
    return {0, EquationExercise{e, given, s.value_or(work_out(e, {-6, 6}))}};
}

// v × w = (5, 5, −5), n = (1, 1, −1), d = 6.
const SheetExercise spanned =
    held({{2, 1, -3}, {1, 2, 3}, {2, -1, 1}}, PlaneGiven::parameters);
// AB × AC = (4, 8, −8), n = (1, 2, −2), d = −3.
const SheetExercise by_points =
    held({{3, -2, 1}, {0, -2, -2}, {-4, -2, -4}}, PlaneGiven::points);
// n = (5, 0, 4) from v × w itself, d = −5, checked with p + w.
const SheetExercise shortened =
    held({{-5, -1, 5}, {-4, 3, 5}, {4, -4, -5}}, PlaneGiven::parameters);

// A plane is held as a point and two spanning vectors in both forms, so the points B and C have to
// be calculated: B = (3, −2, 1) + (0, −2, −2) = (3, −4, −1) and C = (3, −2, 1) + (−4, −2, −4) =
// (−1, −4, −3).
TEST(EquationDocument, ShowsTheParameterFormOrThePoints)
{
    const ExerciseDocument d = equation_exercise_document(spanned);
    // Fatal, because the next check indexes into the list.
    ASSERT_EQ(d.given.size(), 1u);
    EXPECT_EQ(math_text(d.given[0]),
              "E: x = (2 | 1 | \u22123) + s \u00b7 (1 | 2 | 3) + t \u00b7 "
              "(2 | \u22121 | 1)");
    const ExerciseDocument p = equation_exercise_document(by_points);
    ASSERT_EQ(p.given.size(), 3u);
    EXPECT_EQ(math_text(p.given[0]), "A(3 | \u22122 | 1)");
    EXPECT_EQ(math_text(p.given[2]), "C(\u22121 | \u22124 | \u22123)");
    // TeX output takes an ASCII hyphen and \mid where the plain text has U+2212 and a bar.
    EXPECT_EQ(math_tex(p.given[1]), "B(3 \\mid -4 \\mid -1)");
    // An exercise of another kind writes nothing here.
    EXPECT_TRUE(equation_exercise_document({0, 5}).given.empty());
}

// The expected texts are compared whole, down to the narrow spaces (U+2009) around the bars of a
// point within a sentence, so a change of wording or spacing in the document has to be made here
// too.
TEST(EquationDocument, WorksEachExerciseOutLineByLine)
{
    struct Row {
        const SheetExercise *exercise;
        std::string solution;
        std::string brief;
    };
    // Both rows share this sentence but under different step numbers: three points need their
    // spanning vectors first, which makes the normal vector step 2 instead of 1.
    const std::string cross =
        "Das Kreuzprodukt der Spannvektoren steht senkrecht auf beiden:\n";
    // The two rows cover both forms. The products are written out in full, but those that are 0
    // drop out of the next line: −2 · (−4) − 0 · (−4) becomes 8. The check uses a point other than
    // the one d came from, here p + v = (2, 1, −3) + (1, 2, 3) = (3, 3, 0), or B where points are
    // given.
    const std::vector<Row> rows{
        {&spanned,
         "(1) Normalenvektor: " + cross +
             "v \u00d7 w = (1 | 2 | 3) \u00d7 (2 | \u22121 | 1) = (2 \u00b7 1 "
             "\u2212 3 \u00b7 (\u22121) | 3 \u00b7 2 \u2212 1 \u00b7 1 | 1 "
             "\u00b7 (\u22121) \u2212 2 \u00b7 2) = (2 + 3 | 6 \u2212 1 | "
             "\u22121 \u2212 4) = (5 | 5 | \u22125)\n"
             "Seine Komponenten haben den gemeinsamen Teiler 5; gekürzt: n = "
             "1/5 \u00b7 (5 | 5 | \u22125) = (1 | 1 | \u22121)\n"
             "(2) Koordinatenform: d aus dem Stützvektor:\n"
             "d = n \u00b7 p = 2 + 1 \u2212 (\u22123) = 2 + 1 + 3 = 6\n"
             "Also E: x\u2081 + x\u2082 \u2212 x\u2083 = 6.\n"
             "Probe mit P(3\u2009|\u20093\u2009|\u20090), dem Punkt für s = 1 "
             "und t = 0:\n"
             "3 + 3 \u2212 0 = 3 + 3 = 6\n"
             "P liegt in E.\n",
         "E: x\u2081 + x\u2082 \u2212 x\u2083 = 6 mit n = (1 | 1 | "
         "\u22121).\n"},
        {&by_points,
         "(1) Spannvektoren: Spitze minus Fuß, vom Punkt A aus:\n"
         "AB = (3 | \u22124 | \u22121) \u2212 (3 | \u22122 | 1) = (0 | \u22122 "
         "| \u22122)\n"
         "AC = (\u22121 | \u22124 | \u22123) \u2212 (3 | \u22122 | 1) = "
         "(\u22124 | \u22122 | \u22124)\n"
         "(2) Normalenvektor: " +
             cross +
             "AB \u00d7 AC = (0 | \u22122 | \u22122) \u00d7 (\u22124 | \u22122 "
             "| \u22124) = (\u22122 \u00b7 (\u22124) \u2212 (\u22122) \u00b7 "
             "(\u22122) | \u22122 \u00b7 (\u22124) \u2212 0 \u00b7 (\u22124) | "
             "0 \u00b7 (\u22122) \u2212 (\u22122) \u00b7 (\u22124)) = (8 "
             "\u2212 4 | 8 | \u22128) = (4 | 8 | \u22128)\n"
             "Seine Komponenten haben den gemeinsamen Teiler 4; gekürzt: n = "
             "1/4 \u00b7 (4 | 8 | \u22128) = (1 | 2 | \u22122)\n"
             "(3) Koordinatenform: d aus dem Punkt A:\n"
             "d = n \u00b7 OA = 3 + 2 \u00b7 (\u22122) \u2212 2 \u00b7 1 = 3 "
             "\u2212 4 \u2212 2 = \u22123\n"
             "Also E: x\u2081 + 2x\u2082 \u2212 2x\u2083 = \u22123.\n"
             "Probe mit B(3\u2009|\u2009\u22124\u2009|\u2009\u22121):\n"
             "3 + 2 \u00b7 (\u22124) \u2212 2 \u00b7 (\u22121) = 3 \u2212 8 + "
             "2 "
             "= \u22123\n"
             "B liegt in E.\n",
         "E: x\u2081 + 2x\u2082 \u2212 2x\u2083 = \u22123 mit n = (1 | 2 | "
         "\u22122).\n"},
    };
    for (const Row &row : rows) {
        const ExerciseDocument d = equation_exercise_document(*row.exercise);
        EXPECT_EQ(paragraphs_text(reading_order(d.solution)), row.solution);
        EXPECT_EQ(paragraphs_text({d.brief}), row.brief);
    }
    // Nothing to shorten; n has a 0, left out of d and the check; p + v
    // would need 5 · (−9), so the check takes p + w.
    const std::string s = paragraphs_text(
        reading_order(equation_exercise_document(shortened).solution));
    // Only the sentences peculiar to this plane are looked for; the whole text is printed when one
    // is missing.
    EXPECT_NE(s.find("Seine Komponenten haben keinen gemeinsamen Teiler: n = "
                     "(5 | 0 | 4)\n"),
              std::string::npos)
        << s;
    // The middle term 0 · (−1) must not appear: d = 5 · (−5) + 4 · 5 = −5.
    EXPECT_NE(s.find("d = n \u00b7 p = 5 \u00b7 (\u22125) + 4 \u00b7 5 = "
                     "\u221225 + 20 = \u22125\n"),
              std::string::npos)
        << s;
    // p + v would be (−9, 2, 10), while p + w = (−5, −1, 5) + (4, −4, −5) = (−1, −5, 0) keeps the
    // numbers small, hence s = 0 and t = 1.
    EXPECT_NE(s.find("Probe mit P(\u22121\u2009|\u2009\u22125\u2009|\u20090), "
                     "dem Punkt für s = 0 und t = 1:\n"),
              std::string::npos)
        << s;
}

// The gaps of a question: the right typed answer of each.
std::vector<std::string> gaps_of(const ExerciseDocument &d)
{
    std::vector<std::string> gaps;
    // Pieces without a gap are passed over, so the answers come out in the order in which the
    // lines show them.
    for (const AnswerLine &line : d.answer)
        for (const AnswerPiece &piece : line)
            if (piece.gap)
                gaps.push_back(piece.gap->answer);
    return gaps;
}

// Each exercise has seven gaps: three for the cross product, three for the shortened normal vector
// and one for d.
TEST(EquationDocument, AsksForTheCrossProductAndOneCoordinateForm)
{
    struct Row {
        const SheetExercise *exercise;
        std::vector<std::string> gaps;
        DataAttributes solution_data;
        // There are as many entries as numbered steps in the solution: two for the parameter form,
        // three for points, where the spanning vectors come first.
        std::vector<int> points;
    };
    // A normal vector whose first component is negative is asked for
    // with its signs turned, as the question says.
    const SheetExercise turned =
        held({{2, 1, -3}, {2, -1, 1}, {1, 2, 3}}, PlaneGiven::parameters);
    // In the turned row only the gaps of the coordinate form change sign. Its cross product stays
    // (−5, −5, 5), and the data attributes keep the solution's own n = (−1, −1, 1) and d = −6,
    // while the gaps take 1, 1, −1 and 6. Its check point is p + v = (2, 1, −3) + (2, −1, 1) = (4,
    // 0, −2).
    const std::vector<Row> rows{
        {&spanned,
         {"5", "5", "-5", "1", "1", "-1", "6"},
         {{"art", "ebene"},
          {"kreuzprodukt", "5 5 -5"},
          {"faktor", "5"},
          {"normale", "1 1 -1"},
          {"rechts", "6"},
          {"probe", "3 3 0"}},
         {3, 2}},
        {&turned,
         {"-5", "-5", "5", "1", "1", "-1", "6"},
         {{"art", "ebene"},
          {"kreuzprodukt", "-5 -5 5"},
          {"faktor", "5"},
          {"normale", "-1 -1 1"},
          {"rechts", "-6"},
          {"probe", "4 0 -2"}},
         {3, 2}},
        {&by_points,
         {"4", "8", "-8", "1", "2", "-2", "-3"},
         {{"art", "ebene"},
          {"spannvektoren", "0 -2 -2 -4 -2 -4"},
          {"kreuzprodukt", "4 8 -8"},
          {"faktor", "4"},
          {"normale", "1 2 -2"},
          {"rechts", "-3"},
          {"probe", "3 -4 -1"}},
         {1, 3, 2}},
    };
    for (const Row &row : rows) {
        const ExerciseDocument d = equation_exercise_document(*row.exercise);
        EXPECT_EQ(gaps_of(d), row.gaps);
        EXPECT_EQ(d.solution_data, row.solution_data);
        EXPECT_EQ(d.points, row.points);
    }
    // For points the values are the coordinates of A, B and C, not A followed by the spanning
    // vectors.
    EXPECT_EQ(equation_exercise_document(by_points).exercise_data,
              (DataAttributes{{"art", "ebene"},
                              {"werte", "3 -2 1 3 -4 -1 -1 -4 -3"},
                              {"gegeben", "punkte"}}));
    // In parameter form the same attribute lists p, v and w one after the other.
    EXPECT_EQ(equation_exercise_document(spanned).exercise_data[1].second,
              "2 1 -3 1 2 3 2 -1 1");
    // The question names the one form it takes, for every exercise alike;
    // a wrong sign earns half.
    const ExerciseDocument d = equation_exercise_document(spanned);
    ASSERT_EQ(d.answer.size(), 3u);
    EXPECT_EQ(paragraphs_text({{0, d.answer[1][0].before}}),
              "Koordinatenform mit gekürztem Normalenvektor, n\u2081 > 0 (ist "
              "n\u2081 = 0, dann die erste von 0 verschiedene Komponente "
              "positiv); ein fehlendes x hat den Koeffizienten 0:\n");
    // The gap is optional, so it has to be there before it is read. Its right answer is 1, which
    // makes −1 the answer worth half.
    ASSERT_TRUE(d.answer[2][0].gap.has_value());
    EXPECT_EQ(d.answer[2][0].gap->half, "-1");
}

TEST(EquationDocument, NamesTheVectorsOnce)
{
    // The paragraph takes no exercise, so this one text has to explain the letters of both forms,
    // including how p, v and w follow from A, B and C.
    EXPECT_EQ(paragraphs_text({equation_names_paragraph()}),
              "E: x = p + s \u00b7 v + t \u00b7 w in Parameterform mit "
              "Stützvektor p und den Spannvektoren v und w (durch drei Punkte "
              "A, B und C: p = OA, v = AB und w = AC); E: n\u2081x\u2081 + "
              "n\u2082x\u2082 + n\u2083x\u2083 = d in Koordinatenform mit dem "
              "Normalenvektor n aus n\u2081, n\u2082 und n\u2083.\n");
}

} // namespace
