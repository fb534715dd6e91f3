// Practice on two planes: the forms of the three steps with the names the
// checks read, and a table of typed answers with their verdicts, the
// typical mistakes named only where the answer is what they lead to, and
// no step right with a required field empty.
#include "kinds/two_planes/two_planes_held.h"
#include "kinds/two_planes/two_planes_practice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Sends typed answers, written as lines of name=value, through two_planes_check and compares
// judgement, named mistake and wording, while the test of the forms pins the field names those
// lines use. The four exercises are solved once by held before any test runs and are then only
// read. held takes the solution without asking whether there is one, so an exercise added here
// must be nice within −6..6. Steps are checked independently: a row for step 3 needs no earlier
// answer to steps 1 and 2.
SheetExercise held(const TwoPlanes &e)
{
    return {0, TwoPlanesExercise{e, *solve_two_planes(e, {{-6, 6}})}};
}

// 18s − 3t + 1 = −5, 18s − 3t = −6: t = 2 + 6s, q = p + 2w = (2 | 3 | −3),
// m = v + 6w = (6 | 4 | −2); with v and w swapped s = 2 + 6t, the same g.
const SheetExercise by_t =
    held({{-1, 4, 5}, -5, {-2, 1, -1}, {-6, -2, 4}, {2, 1, -1}});
// Here s = 2 + 6t is the written form, but step 2 must also accept t = −1/3 + (1/6)s, the same
// equation solved for the other parameter.
const SheetExercise by_s =
    held({{-1, 4, 5}, -5, {-2, 1, -1}, {2, 1, -1}, {-6, -2, 4}});
// 0 · s + 0 · t + 3 = 3, and = 2.
const SheetExercise identical =
    held({{1, -2, -1}, 3, {3, -3, 6}, {-1, -2, 3}, {6, 4, -2}});
// n·p is 3 in both exercises, so the right side after moving the number is 3 − 3 = 0 for identical
// and 2 − 3 = −1 here.
const SheetExercise parallel =
    held({{1, -2, -1}, 2, {3, -3, 6}, {-1, -2, 3}, {6, 4, -2}});

// Walks the items depth first and appends to names, so the result has the order of the form. A
// group adds the names of its items but not one of its own, and items without a name are left out.
void collect_names(const std::vector<FormItem> &items,
                   std::vector<std::string> &names)
{
    for (const FormItem &item : items) {
        if (item.kind == FormItem::Kind::group)
            collect_names(item.items, names);
        else if (!item.name.empty())
            names.push_back(item.name);
    }
}

// Compares names and order for each step; a field renamed in the form alone would leave its check
// without an answer to read.
TEST(TwoPlanesPractice, FormsNameTheFieldsAsTheChecksReadThem)
{
    const std::vector<StepForm> forms = two_planes_practice_forms(by_t);
    // ASSERT, because the loop and the lines after it index three forms.
    ASSERT_EQ(forms.size(), 3u);
    const std::vector<std::vector<std::string>> expected{
        {"koeffizient-s", "koeffizient-t", "rechts"},
        {"fall", "nach", "alpha", "beta"},
        {"lage", "q1", "q2", "q3", "m1", "m2", "m3"}};
    for (std::size_t i = 0; i < 3; i++) {
        std::vector<std::string> names;
        collect_names(forms[i].items, names);
        EXPECT_EQ(names, expected[i]);
    }
    EXPECT_EQ(forms[0].title, "Schritt 1: E\u2082 in E\u2081 einsetzen");
    // The last item of the step appears only for the choice that needs it. "gerade" and
    // "schneidend" are the same values the answers below give for fall and lage.
    EXPECT_EQ(forms[1].items.back().shown_when[1], "gerade");
    EXPECT_EQ(forms[2].items.back().shown_when[1], "schneidend");
    // An exercise that holds something else than two planes gets no forms at all.
    EXPECT_TRUE(two_planes_practice_forms({0, 5}).empty());
}

// Each row is one answer to one step. Many differ from a right answer in a single number, which
// shows both where a mistake gets its name and where a wrong answer must stay without one.
TEST(TwoPlanesPractice, ChecksEachStepAndNamesTheTypicalMistakes)
{
    // An empty mistake means that none may be named. exercise and typed are plain pointers, so
    // what they point to has to live until the loop over the rows has ended.
    struct Row {
        const SheetExercise *exercise;
        int step;
        const char *typed;
        Judgement judgement;
        const char *mistake;
    };
    // Any correct form counts as right: in step 3 q = (8 | 7 | −5) is (2 | 3 | −3) + 1 · (6 | 4 |
    // −2), and (7/2 | 4 | −3.5) lies a quarter of the direction further on.
    const Judgement right = Judgement::right;
    // Named mistakes of step 3 are recomputed from the exercise: p − 2w = (−6 | −1 | 1) and v − 6w
    // = (−18 | −8 | 10) are "vorzeichen", p itself is "stuetzvektor", and v or w taken as the
    // direction is "spannvektor".
    const Judgement wrong = Judgement::wrong;
    // A required field that is empty, absent or no number is unreadable and not wrong. The chosen
    // case comes first: "fall=gerade" without numbers is already wrong for identical, where no
    // line exists, but an empty beta is unreadable for by_t.
    const Judgement unreadable = Judgement::unreadable;
    // The right position and a right point of g, ended by a line break so that a direction can be
    // appended.
    const char *const line = "lage=schneidend\nq1=2\nq2=3\nq3=-3\n";
    const std::string on_g(line);
    // Returns a pointer into a string that the static vector keeps alive. When the vector grows it
    // moves its strings, which hands their heap buffers on; this relies on strings too long to be
    // stored inside the string object, as those starting with line are.
    const auto with = [](const char *lines, const char *more) {
        static std::vector<std::string> kept;
        kept.push_back(std::string(lines) + more);
        return kept.back().c_str();
    };
    // In step 1 the numbers left unmoved have a name: for by_t 1 is n·p and −5 is d, both
    // "rechte-seite", while 6 in place of −6 is "umstellen". For parallel a nonzero right side is
    // right, such as 5, except 2 = d and −3 = −n·p, which are caught as mistakes first.
    const std::vector<Row> rows{
        // Step 1: 18s − 3t = −6, and every nonzero multiple.
        {&by_t, 1, "koeffizient-s=18\nkoeffizient-t=-3\nrechts=-6", right, ""},
        {&by_t, 1, "koeffizient-s=−18\nkoeffizient-t=3\nrechts=6", right, ""},
        {&by_t, 1, "koeffizient-s=6\nkoeffizient-t=-1\nrechts=-2", right, ""},
        {&by_t, 1, "koeffizient-s=9\nkoeffizient-t=-3/2\nrechts=-3,0", right,
         ""},
        {&by_t, 1, "koeffizient-s=18\nkoeffizient-t=-3\nrechts=6", wrong,
         "umstellen"},
        {&by_t, 1, "koeffizient-s=-6\nkoeffizient-t=1\nrechts=-2", wrong,
         "umstellen"},
        {&by_t, 1, "koeffizient-s=18\nkoeffizient-t=-3\nrechts=1", wrong,
         "rechte-seite"},
        {&by_t, 1, "koeffizient-s=18\nkoeffizient-t=-3\nrechts=-5", wrong,
         "rechte-seite"},
        {&by_t, 1, "koeffizient-s=18\nkoeffizient-t=-3\nrechts=-7", wrong, ""},
        {&by_t, 1, "koeffizient-s=18\nkoeffizient-t=3\nrechts=-6", wrong, ""},
        {&by_t, 1, "koeffizient-s=0\nkoeffizient-t=0\nrechts=0", wrong, ""},
        {&by_t, 1, "koeffizient-s=18\nkoeffizient-t=-3\nrechts=", unreadable,
         ""},
        {&by_t, 1, "koeffizient-s=18\nrechts=-6", unreadable, ""},
        {&identical, 1, "koeffizient-s=0\nkoeffizient-t=0\nrechts=0", right,
         ""},
        {&identical, 1, "koeffizient-s=0\nkoeffizient-t=0\nrechts=3", wrong,
         "rechte-seite"},
        {&identical, 1, "koeffizient-s=0\nkoeffizient-t=0\nrechts=1", wrong,
         ""},
        {&parallel, 1, "koeffizient-s=0\nkoeffizient-t=0\nrechts=-1", right,
         ""},
        {&parallel, 1, "koeffizient-s=0\nkoeffizient-t=0\nrechts=1", right, ""},
        {&parallel, 1, "koeffizient-s=0\nkoeffizient-t=0\nrechts=5", right, ""},
        {&parallel, 1, "koeffizient-s=0\nkoeffizient-t=0\nrechts=2", wrong,
         "rechte-seite"},
        {&parallel, 1, "koeffizient-s=0\nkoeffizient-t=0\nrechts=-3", wrong,
         "rechte-seite"},
        {&parallel, 1, "koeffizient-s=0\nkoeffizient-t=0\nrechts=0", wrong, ""},
        // Step 2: the case, and either parameter solved for.
        {&by_t, 2, "fall=gerade\nnach=t\nalpha=2\nbeta=6", right, ""},
        {&by_t, 2, "fall=gerade\nnach=s\nalpha=-1/3\nbeta=1/6", right, ""},
        {&by_t, 2, "fall=gerade\nnach=t\nalpha=2\nbeta=-6", wrong, "umstellen"},
        {&by_t, 2, "fall=gerade\nnach=t\nalpha=-2\nbeta=6", wrong, ""},
        {&by_t, 2, "fall=gerade\nnach=s\nalpha=2\nbeta=6", wrong, ""},
        {&by_t, 2, "fall=gerade\nnach=t\nalpha=2\nbeta=", unreadable, ""},
        {&by_t, 2, "fall=gerade\nalpha=2\nbeta=6", unreadable, ""},
        {&by_t, 2, "fall=alle", wrong, ""},
        {&by_t, 2, "fall=keine\nnach=t\nalpha=2\nbeta=6", wrong, ""},
        {&by_t, 2, "nach=t\nalpha=2\nbeta=6", unreadable, ""},
        {&by_s, 2, "fall=gerade\nnach=s\nalpha=2\nbeta=6", right, ""},
        {&by_s, 2, "fall=gerade\nnach=t\nalpha=-1/3\nbeta=1/6", right, ""},
        {&identical, 2, "fall=alle", right, ""},
        {&identical, 2, "fall=keine", wrong, "in-oder-parallel"},
        {&identical, 2, "fall=gerade", wrong, "kollinear-uebersehen"},
        {&parallel, 2, "fall=keine", right, ""},
        {&parallel, 2, "fall=alle", wrong, "in-oder-parallel"},
        {&parallel, 2, "fall=gerade\nnach=t\nalpha=1\nbeta=1", wrong,
         "kollinear-uebersehen"},
        // Step 3: the position, and any point and direction of g.
        {&by_t, 3, with(line, "m1=6\nm2=4\nm3=-2"), right, ""},
        {&by_t, 3, "lage=schneidend\nq1=(8|7|-5)\nm1=(-3 | -2 | 1)", right, ""},
        {&by_t, 3,
         "lage=schneidend\nq1=7/2\nq2=4\nq3=-3,5\nm1=30\nm2=20\nm3=-10", right,
         ""},
        {&by_s, 3, with(line, "m1=3\nm2=2\nm3=-1"), right, ""},
        {&by_t, 3, "lage=schneidend\nq1=-6\nq2=-1\nq3=1\nm1=3\nm2=2\nm3=-1",
         wrong, "vorzeichen"},
        {&by_t, 3, with(line, "m1=-18\nm2=-8\nm3=10"), wrong, "vorzeichen"},
        {&by_t, 3, "lage=schneidend\nq1=-2\nq2=1\nq3=-1\nm1=6\nm2=4\nm3=-2",
         wrong, "stuetzvektor"},
        {&by_t, 3, with(line, "m1=2\nm2=1\nm3=-1"), wrong, "spannvektor"},
        {&by_t, 3, with(line, "m1=-6\nm2=-2\nm3=4"), wrong, "spannvektor"},
        {&by_t, 3, with(line, "m1=1\nm2=0\nm3=0"), wrong, ""},
        {&by_t, 3, with(line, "m1=0\nm2=0\nm3=0"), wrong, ""},
        {&by_t, 3, "lage=schneidend\nq1=1\nq2=1\nq3=1\nm1=6\nm2=4\nm3=-2",
         wrong, ""},
        {&by_t, 3, line, unreadable, ""},
        {&by_t, 3, "lage=schneidend\nq1=(2|3)\nm1=(6|4|-2)", unreadable, ""},
        {&by_t, 3, "lage=identisch", wrong, ""},
        {&by_t, 3, "q1=2\nq2=3\nq3=-3\nm1=6\nm2=4\nm3=-2", unreadable, ""},
        {&identical, 3, "lage=identisch", right, ""},
        {&identical, 3, "lage=parallel", wrong, "in-oder-parallel"},
        {&identical, 3, "lage=schneidend", wrong, "kollinear-uebersehen"},
        {&parallel, 3, "lage=parallel", right, ""},
        {&parallel, 3, "lage=identisch", wrong, "in-oder-parallel"},
        {&parallel, 3, with(line, "m1=6\nm2=4\nm3=-2"), wrong,
         "kollinear-uebersehen"},
    };
    for (const Row &row : rows) {
        const Verdict v = two_planes_check(*row.exercise, row.step, row.typed);
        EXPECT_EQ(v.judgement, row.judgement)
            << row.typed << ": " << v.sentence;
        EXPECT_EQ(v.mistake, row.mistake) << row.typed;
        // A right answer gets a sentence as well, and the next check wants a hint for every
        // judgement.
        EXPECT_FALSE(v.sentence.empty()) << row.typed;
        // rfind from position 0 can match only at the start, so this tests for a prefix.
        EXPECT_EQ(v.hint.rfind("Tipp: ", 0), 0u) << row.typed;
    }
}

// Pins the wording: which field could not be read, and hints filled with the numbers of this
// exercise.
TEST(TwoPlanesPractice, SaysWhatWasTypedWrongAndHowEachStepGoesOn)
{
    EXPECT_EQ(two_planes_check(by_t, 1,
                               "koeffizient-s=18\nkoeffizient-t=x\nrechts=-6")
                  .sentence,
              "\u201ex\u201c kann ich nicht als Zahl lesen (den Koeffizienten "
              "von t); schreiben Sie z. B. \u22123, 5/2 oder 2,5.");
    // An empty answer still gets the full hint, since the hint comes from the exercise and not
    // from what was typed.
    EXPECT_EQ(two_planes_check(by_t, 1, "").hint,
              "Tipp: Setzen Sie die Zeilen von E\u2082 f\u00fcr x\u2081, "
              "x\u2082, x\u2083 in E\u2081 ein: \u2212(\u22122 \u2212 6s + 2t) "
              "+ 4(1 \u2212 2s + t) + 5(\u22121 + 4s \u2212 t) = \u22125. "
              "Multiplizieren Sie aus, fassen Sie die Terme mit s und die mit "
              "t zusammen und bringen Sie die Zahlen auf die rechte Seite.");
    // The hint for step 3 gives away the result of step 2, so that someone stuck there can still
    // go on.
    EXPECT_EQ(two_planes_check(by_t, 3, "").hint,
              "Tipp: Setzen Sie t = 2 + 6s in E\u2082 ein und fassen Sie "
              "zusammen: St\u00fctzvektor p\u20d7 + \u03b1 \u00b7 w\u20d7, "
              "Richtungsvektor v\u20d7 + \u03b2 \u00b7 w\u20d7 mit \u03b1 = 2 "
              "und \u03b2 = 6.");
    // Two components are no vector; the sentence quotes the whole bracket and not a single number.
    EXPECT_EQ(two_planes_check(by_t, 3,
                               "lage=schneidend\nq1=2\nq2=3\nq3=-3\nm1=(6|4)")
                  .sentence,
              "\u201e(6|4)\u201c kann ich nicht als Vektor lesen; schreiben "
              "Sie z. B. (4|\u22129|5) oder die drei Komponenten in ihre "
              "Felder.");
    // The typed point and direction differ from the worked ones but describe the same line; the
    // sentence shows g as the solution writes it.
    EXPECT_EQ(
        two_planes_check(by_t, 3, "lage=schneidend\nq1=(8|7|-5)\nm1=(3|2|-1)")
            .sentence,
        "Richtig: E\u2081 und E\u2082 schneiden sich in g: x = (2 | 3 | "
        "\u22123) + s \u00b7 (6 | 4 | \u22122).");
    // The steps are 1 to 3, so these are the nearest values outside on either side.
    for (const int step : {0, 4})
        EXPECT_EQ(two_planes_check(by_t, step, "").sentence,
                  cannot_check().sentence);
    EXPECT_EQ(two_planes_check({0, 5}, 1, "").sentence,
              cannot_check().sentence);
}

} // namespace
