// Practice on a line and a plane: the forms of the three steps with the
// names the checks read, and a table of typed answers with their
// verdicts, the typical mistakes named only where the answer is what they
// lead to, and no step right with a required field empty.
#include "kinds/line_plane/plane_held.h"
#include "kinds/line_plane/plane_practice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Builds the constants below, so it runs while they are initialised, before a test body starts.
// The solution is dereferenced at once: an exercise passed in must have one in the range −9 to 9.
SheetExercise held(const LinePlane &e)
{
    return {0, PlaneExercise{e, *solve_line_plane(e, {{-9, 9}})}};
}

// 5r − 3 = 7: r = 2, D(3 | 8 | 3); with r = −2 it would be (−1 | −4 | −5).
const SheetExercise crossing = held({{1, 2, -1}, {1, 3, 2}, {2, -1, 3}, 7});
// 0 · r + 2 = 2, and = 5.
const SheetExercise in_plane = held({{1, 2, 3}, {1, -1, 2}, {3, 1, -1}, 2});
// Moving the 2 across leaves 0 · r = 3, the equation that the rows for step 1 expect.
const SheetExercise parallel = held({{1, 2, 3}, {1, -1, 2}, {3, 1, -1}, 5});

// Walks the items depth first and appends the names in form order. A group adds the names of its
// items but not its own, and an item without a name is skipped. The vector is not cleared, so the
// caller passes an empty one.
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

TEST(PlanePractice, FormsNameTheFieldsAsTheChecksReadThem)
{
    const std::vector<StepForm> forms = plane_practice_forms(crossing);
    // The loop and the checks after it index three forms, so a different number must end the test
    // here.
    ASSERT_EQ(forms.size(), 3u);
    // These are the keys of the typed answers in the next test, such as
    // "koeffizient=5\nrechts=10". Renaming a field in the form alone would leave its check without
    // the value.
    const std::vector<std::vector<std::string>> expected{
        {"koeffizient", "rechts"}, {"fall", "r"}, {"lage", "d1", "d2", "d3"}};
    for (std::size_t i = 0; i < 3; i++) {
        std::vector<std::string> names;
        collect_names(forms[i].items, names);
        EXPECT_EQ(names, expected[i]);
    }
    EXPECT_EQ(forms[0].title, "Schritt 1: g in E einsetzen");
    // The last item of step 3 groups d1, d2 and d3. It is tied to the value "schneidend", as the
    // other two positions are answered without coordinates.
    const FormItem &point = forms[2].items.back();
    ASSERT_EQ(point.kind, FormItem::Kind::group);
    EXPECT_EQ(point.shown_when[1], "schneidend");
    // The 5 stands where a PlaneExercise is expected; such content gives no forms.
    EXPECT_TRUE(plane_practice_forms({0, 5}).empty());
}

// Each row sends one typed text through plane_check, written as the form delivers it: one
// name=value pair to a line.
TEST(PlanePractice, ChecksEachStepAndNamesTheTypicalMistakes)
{
    struct Row {
        const SheetExercise *exercise;
        int step;
        const char *typed;
        Judgement judgement;
        // Empty for a right or unreadable answer, and also for a wrong one that matches no typical
        // mistake.
        const char *mistake;
    };
    const Judgement right = Judgement::right;
    const Judgement wrong = Judgement::wrong;
    const Judgement unreadable = Judgement::unreadable;
    // Numbers count by value: "10,0", "4/2" and a Unicode minus are read, and −5 · r = −10 is as
    // right as 5 · r = 10. The named mistakes follow from 5r − 3 = 7: −10 has the wrong sign, −3
    // is the number left standing on the left, and r = 1/2 is 5/10 instead of 10/5. A missing r or
    // D is unreadable only with the case that needs it; "fall=alle" alone is simply wrong for
    // crossing. The whole point may be typed into d1, but a point with two coordinates is
    // unreadable.
    const std::vector<Row> rows{
        // Step 1: 5 · r = 10, also as −5 · r = −10.
        {&crossing, 1, "koeffizient=5\nrechts=10", right, ""},
        {&crossing, 1, "koeffizient=−5\nrechts=-10", right, ""},
        {&crossing, 1, "koeffizient= 5 \nrechts=10,0", right, ""},
        {&crossing, 1, "koeffizient=5\nrechts=-10", wrong, "umstellen"},
        {&crossing, 1, "koeffizient=5\nrechts=-3", wrong, "rechte-seite"},
        {&crossing, 1, "koeffizient=5\nrechts=7", wrong, ""},
        {&crossing, 1, "koeffizient=6\nrechts=10", wrong, ""},
        {&crossing, 1, "koeffizient=5\nrechts=", unreadable, ""},
        {&crossing, 1, "koeffizient=fünf\nrechts=10", unreadable, ""},
        {&in_plane, 1, "koeffizient=0\nrechts=0", right, ""},
        {&parallel, 1, "koeffizient=0\nrechts=3", right, ""},
        {&parallel, 1, "koeffizient=0\nrechts=-3", right, ""},
        {&parallel, 1, "koeffizient=0\nrechts=2", wrong, "rechte-seite"},
        // Step 2: the case and r.
        {&crossing, 2, "fall=eins\nr=2", right, ""},
        {&crossing, 2, "fall=eins\nr=4/2", right, ""},
        {&crossing, 2, "fall=eins\nr=-2", wrong, "r-vorzeichen"},
        {&crossing, 2, "fall=eins\nr=1/2", wrong, "kehrwert"},
        {&crossing, 2, "fall=eins\nr=3", wrong, ""},
        {&crossing, 2, "fall=eins\nr=", unreadable, ""},
        {&crossing, 2, "fall=alle", wrong, ""},
        {&crossing, 2, "r=2", unreadable, ""},
        {&in_plane, 2, "fall=alle", right, ""},
        {&in_plane, 2, "fall=keine", wrong, "in-oder-parallel"},
        {&in_plane, 2, "fall=eins\nr=0", wrong, ""},
        {&parallel, 2, "fall=keine", right, ""},
        {&parallel, 2, "fall=alle", wrong, "in-oder-parallel"},
        // Step 3: the position and D.
        {&crossing, 3, "lage=schneidend\nd1=3\nd2=8\nd3=3", right, ""},
        {&crossing, 3, "lage=schneidend\nd1=(3|8|3)", right, ""},
        {&crossing, 3, "lage=schneidend\nd1=(3 | 8 | 3)\nd2=\nd3=", right, ""},
        {&crossing, 3, "lage=schneidend\nd1=-1\nd2=-4\nd3=-5", wrong,
         "vorzeichen"},
        {&crossing, 3, "lage=schneidend\nd1=3\nd2=8\nd3=4", wrong, ""},
        {&crossing, 3, "lage=schneidend\nd1=3\nd2=8", unreadable, ""},
        {&crossing, 3, "lage=schneidend\nd1=(3|8)", unreadable, ""},
        {&crossing, 3, "lage=liegt", wrong, ""},
        {&crossing, 3, "d1=3\nd2=8\nd3=3", unreadable, ""},
        {&in_plane, 3, "lage=liegt", right, ""},
        {&in_plane, 3, "lage=parallel", wrong, "in-oder-parallel"},
        {&in_plane, 3, "lage=schneidend\nd1=1\nd2=2\nd3=3", wrong, ""},
        {&parallel, 3, "lage=parallel", right, ""},
        {&parallel, 3, "lage=liegt", wrong, "in-oder-parallel"},
    };
    for (const Row &row : rows) {
        const Verdict v = plane_check(*row.exercise, row.step, row.typed);
        EXPECT_EQ(v.judgement, row.judgement)
            << row.typed << ": " << v.sentence;
        // Guards against naming a mistake too eagerly: the rows with an empty string fail if a
        // mistake is named after all.
        EXPECT_EQ(v.mistake, row.mistake) << row.typed;
        EXPECT_FALSE(v.sentence.empty()) << row.typed;
        // rfind with position 0 tests for a prefix. The hint must be there with each verdict in
        // the table, right ones included.
        EXPECT_EQ(v.hint.rfind("Tipp: ", 0), 0u) << row.typed;
    }
}

TEST(PlanePractice, SaysWhatWasTypedWrongAndHowStep1Begins)
{
    // The sentence quotes the typed text and names the field it came from, so the reader can tell
    // which of the two inputs is meant.
    EXPECT_EQ(plane_check(crossing, 1, "koeffizient=5\nrechts=x").sentence,
              "\u201ex\u201c kann ich nicht als Zahl lesen (die rechte "
              "Seite); schreiben Sie z. B. \u22123, 5/2 oder 2,5.");
    // The equation in the hint comes from the exercise itself: n = (2, −1, 3) multiplies the three
    // lines of g, and the coefficient −1 becomes a minus before the bracket.
    EXPECT_EQ(plane_check(crossing, 1, "koeffizient=1\nrechts=1").hint,
              "Tipp: Setzen Sie die Zeilen von g f\u00fcr x\u2081, x\u2082, "
              "x\u2083 in E ein: 2(1 + r) \u2212 (2 + 3r) + 3(\u22121 + 2r) = "
              "7. Multiplizieren Sie aus, fassen Sie die Terme mit r zusammen "
              "und bringen Sie die Zahlen auf die rechte Seite.");
    EXPECT_EQ(
        plane_check(crossing, 3, "lage=schneidend\nd1=3\nd2=8\nd3=3").sentence,
        "Richtig: g schneidet E im Punkt "
        "D(3\u2009|\u20098\u2009|\u20093).");
    // 0 and 4 lie just outside the steps 1 to 3; both get the general refusal instead of a
    // verdict.
    for (const int step : {0, 4})
        EXPECT_EQ(plane_check(crossing, step, "").sentence,
                  cannot_check().sentence);
    // Here the step is valid but the content is a plain number, so the refusal must come from the
    // content check.
    EXPECT_EQ(plane_check({0, 5}, 1, "").sentence, cannot_check().sentence);
}

} // namespace
