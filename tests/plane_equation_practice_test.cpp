// Practice on a plane's equation: the forms of its steps, and a table of
// typed answers with their verdicts and the mistakes named, each only
// where the typed answer is what the mistake leads to.
#include "kinds/plane_equation/equation_held.h"
#include "kinds/plane_equation/equation_practice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

SheetExercise held(const SpannedPlane &e, PlaneGiven given)
{
    const std::optional<EquationSolution> s =
        solve_plane_equation(e, {{-6, 6}, Numbers::different, given});
    EXPECT_TRUE(s.has_value());
    return {0, EquationExercise{e, given, s.value_or(work_out(e, {-6, 6}))}};
}

// v × w = (5, 5, −5), n = (1, 1, −1), p = (2, 1, −3), d = 6.
const SheetExercise spanned =
    held({{2, 1, -3}, {1, 2, 3}, {2, -1, 1}}, PlaneGiven::parameters);
// v × w = (0, 5, 15), n = (0, 1, 3), d = −1: the slips of the middle and
// of the last component give one line.
const SheetExercise first_zero =
    held({{4, 2, -1}, {4, -3, 1}, {1, 3, -1}}, PlaneGiven::parameters);
// AB = (0, −2, −2), AC = (−4, −2, −4), n = (1, 2, −2), d = −3.
const SheetExercise by_points =
    held({{3, -2, 1}, {0, -2, -2}, {-4, -2, -4}}, PlaneGiven::points);

TEST(EquationPractice, HasAFormForEachStepOfTheSolution)
{
    const std::vector<StepForm> forms = equation_practice_forms(spanned);
    ASSERT_EQ(forms.size(), 2u);
    EXPECT_EQ(forms[0].title, "Schritt 1: Normalenvektor");
    EXPECT_EQ(forms[1].title, "Schritt 2: Koordinatenform");
    const std::vector<StepForm> three = equation_practice_forms(by_points);
    ASSERT_EQ(three.size(), 3u);
    EXPECT_EQ(three[0].title, "Schritt 1: Spannvektoren");
    EXPECT_EQ(three[2].title, "Schritt 3: Koordinatenform");
    // The coordinate form as an equation or in four fields, each shown
    // for its answer of "eingabe".
    const std::vector<FormItem> &items = three[2].items;
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[1].name, "eingabe");
    EXPECT_EQ(items[2].shown_when,
              (std::array<std::string, 2>{"eingabe", "gleichung"}));
    EXPECT_EQ(items[2].items.at(0).name, "gleichung");
    EXPECT_EQ(items[3].items.size(), 4u);
    EXPECT_EQ(items[3].items.at(3).name, "d");
    EXPECT_TRUE(equation_practice_forms({0, 5}).empty());
}

TEST(EquationPractice, JudgesTypedAnswersAndNamesTheMistakes)
{
    struct Case {
        const SheetExercise *exercise;
        int step;
        const char *typed;
        Judgement judgement;
        const char *mistake;
    };
    const auto right = Judgement::right;
    const auto wrong = Judgement::wrong;
    const auto unreadable = Judgement::unreadable;
    const char *const vorzeichen = "kreuzprodukt-vorzeichen";
    const char *const reihenfolge = "kreuzprodukt-reihenfolge";
    const Case cases[] = {
        // The normal vector: every nonzero multiple, in fields or whole.
        {&spanned, 1, "n1=1\nn2=1\nn3=-1", right, ""},
        {&spanned, 1, "n1=5\nn2=5\nn3=\u22125", right, ""},
        {&spanned, 1, "n1=-2\nn2=-2\nn3=2", right, ""},
        {&spanned, 1, "n1=1/2\nn2=0,5\nn3=-0.5", right, ""},
        {&spanned, 1, "n1=(1 | 1 | \u22121)", right, ""},
        {&spanned, 1, "n1=0\nn2=0\nn3=0", wrong, ""},
        {&spanned, 1, "n1=1\nn2=2\nn3=3", wrong, ""},
        {&spanned, 1, "n1=1\nn2=1", unreadable, ""},
        {&spanned, 1, "n1=eins\nn2=1\nn3=-1", unreadable, ""},
        {&spanned, 1, "n1=(1|1)", unreadable, ""},
        // The slips of the cross product (5, 5, −5), shortened or not.
        {&spanned, 1, "n1=5\nn2=-5\nn3=-5", wrong, vorzeichen},
        {&spanned, 1, "n1=-1\nn2=1\nn3=1", wrong, vorzeichen},
        {&spanned, 1, "n1=-5\nn2=5\nn3=-5", wrong, reihenfolge},
        {&spanned, 1, "n1=1\nn2=1\nn3=1", wrong, reihenfolge},
        // Where two slips give one line, the sign tells them apart, as
        // shortening keeps it; the right one, turned, stays right.
        {&first_zero, 1, "n1=0\nn2=-5\nn3=15", wrong, vorzeichen},
        {&first_zero, 1, "n1=0\nn2=-1\nn3=3", wrong, vorzeichen},
        {&first_zero, 1, "n1=0\nn2=1\nn3=-3", wrong, reihenfolge},
        {&first_zero, 1, "n1=0\nn2=-1\nn3=-3", right, ""},
        // The coordinate form as an equation, in any of its forms.
        {&spanned, 2, "eingabe=gleichung\ngleichung=x1 + x2 \u2212 x3 = 6",
         right, ""},
        {&spanned, 2, "gleichung=5x1+5x2-5x3=30", right, ""},
        {&spanned, 2, "gleichung=-x - y + z = -6", right, ""},
        {&spanned, 2, "gleichung=x\u2081 + x\u2082 \u2212 x\u2083 \u2212 6 = 0",
         right, ""},
        {&spanned, 2, "gleichung=E: 1/2x1 + 0,5x2 - 0.5x3 = 3", right, ""},
        // Or in its fields.
        {&spanned, 2, "eingabe=felder\nn1=1\nn2=1\nn3=-1\nd=6", right, ""},
        {&spanned, 2, "eingabe=felder\nn1=2\nn2=2\nn3=-2\nd=12", right, ""},
        {&spanned, 2, "n1=-1\nn2=-1\nn3=1\nd=-6", right, ""},
        // No step is right with a field it needs empty.
        {&spanned, 2, "eingabe=felder\nn1=1\nn2=1\nn3=-1\nd=", unreadable, ""},
        {&spanned, 2,
         "eingabe=felder\ngleichung=x1 + x2 - x3 = 6\nn1=1\nn2=1\nn3=-1",
         unreadable, ""},
        {&spanned, 2, "eingabe=gleichung\ngleichung=", unreadable, ""},
        {&spanned, 2, "", unreadable, ""},
        {&spanned, 2, "gleichung=x1 + x2 - x3", unreadable, ""},
        // d with its sign turned, or from a spanning vector (n·v = 0).
        {&spanned, 2, "gleichung=x1 + x2 - x3 = -6", wrong, "d"},
        {&spanned, 2, "gleichung=2x1 + 2x2 - 2x3 = -12", wrong, "d"},
        {&spanned, 2, "gleichung=x1 + x2 - x3 = 0", wrong, "d"},
        {&spanned, 2, "gleichung=x1 + x2 - x3 = 5", wrong, ""},
        // A slip of the cross product with the d it gives, and with
        // another d.
        {&spanned, 2, "gleichung=x1 - x2 - x3 = 4", wrong, vorzeichen},
        {&spanned, 2, "gleichung=5x1 - 5x2 - 5x3 = 20", wrong, vorzeichen},
        {&spanned, 2, "gleichung=x1 - x2 - x3 = 6", wrong, ""},
        {&spanned, 2, "gleichung=-x1 + x2 - x3 = 2", wrong, reihenfolge},
        {&spanned, 2, "gleichung=0x1 = 3", wrong, ""},
        {&spanned, 2, "gleichung=x1 + 2x2 = 4", wrong, ""},
        // The spanning vectors of three points.
        {&by_points, 1, "ab1=0\nab2=-2\nab3=-2\nac1=-4\nac2=-2\nac3=-4", right,
         ""},
        {&by_points, 1,
         "ab1=(0|\u22122|\u22122)\nac1=(\u22124 | \u22122 | \u22124)", right,
         ""},
        {&by_points, 1, "ab1=(0|2|2)\nac1=(-4|-2|-4)", wrong,
         "spannvektor-vorzeichen"},
        {&by_points, 1, "ab1=(0|2|2)\nac1=(4|2|4)", wrong,
         "spannvektor-vorzeichen"},
        {&by_points, 1, "ab1=(0|-2|-2)\nac1=(-4|-2|4)", wrong, ""},
        {&by_points, 1, "ab1=(-4|-2|-4)\nac1=(0|-2|-2)", wrong, ""},
        {&by_points, 1, "ab1=(0|-2|-2)", unreadable, ""},
        {&by_points, 2, "n1=1\nn2=2\nn3=-2", right, ""},
        {&by_points, 2, "n1=4\nn2=-8\nn3=-8", wrong, vorzeichen},
        {&by_points, 3, "gleichung=x1 + 2x2 - 2x3 = -3", right, ""},
        {&by_points, 3, "gleichung=x1 + 2x2 - 2x3 = 0", wrong, "d"},
        {&by_points, 3, "gleichung=x1 + 2x2 - 2x3 = 3", wrong, "d"},
    };
    for (const Case &c : cases) {
        const Verdict v = equation_check(*c.exercise, c.step, c.typed);
        EXPECT_EQ(v.judgement, c.judgement)
            << c.step << ": " << c.typed << " (" << v.sentence << ")";
        EXPECT_EQ(v.mistake, c.mistake) << c.step << ": " << c.typed;
        EXPECT_FALSE(v.sentence.empty()) << c.typed;
        EXPECT_FALSE(v.hint.empty()) << c.typed;
    }
}

TEST(EquationPractice, SaysWhatIsRightAndWhatIsMissing)
{
    EXPECT_EQ(equation_check(spanned, 1, "n1=2\nn2=2\nn3=-2").sentence,
              "Richtig: ein Vielfaches von n\u20d7 = (1 | 1 | \u22121).");
    EXPECT_EQ(equation_check(spanned, 2, "gleichung=2x1+2x2-2x3=12").sentence,
              "Richtig: E: x\u2081 + x\u2082 \u2212 x\u2083 = 6.");
    EXPECT_EQ(equation_check(spanned, 2, "eingabe=felder\nn1=1\nn2=1\nn3=-1")
                  .sentence,
              "Tragen Sie d ein.");
    EXPECT_EQ(equation_check(spanned, 2, "gleichung=2x1 + = 5").sentence,
              "\u201e2x1 + = 5\u201c kann ich nicht als Koordinatenform "
              "lesen; schreiben Sie z. B. 2x1 \u2212 3x2 + x3 = 5.");
    EXPECT_EQ(equation_check(by_points, 1, "ab1=(0|-2|-2)").sentence,
              "Tragen Sie die 1. Komponente von AC\u20d7 ein.");
    // The hint of the normal vector starts the cross product.
    EXPECT_NE(equation_check(spanned, 1, "")
                  .hint.find("n\u2081 = 2 \u00b7 1 \u2212 3 \u00b7 (\u22121)"),
              std::string::npos);
    // Steps beyond the exercise's, and exercises of another kind.
    for (const auto &[exercise, step] :
         {std::pair{&spanned, 3}, std::pair{&spanned, 0},
          std::pair{&by_points, 4}})
        EXPECT_EQ(equation_check(*exercise, step, "n1=1").sentence,
                  cannot_check().sentence);
    EXPECT_EQ(equation_check({0, 5}, 1, "n1=1").sentence,
              cannot_check().sentence);
}

} // namespace
