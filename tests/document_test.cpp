// Formulas and paragraphs as each renderer sets them: sums as a school
// writes them, the same tree in TeX, plain text and the page's JSON, and
// paragraphs whose displayed formulas stand on lines of their own.
#include "document/form_json.h"
#include "document/math.h"
#include "document/math_tex.h"
#include "document/math_text.h"
#include "document/paragraphs_json.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A sum of terms as a school writes it: the factor 1 left out, the first
// term's sign its own, numbers put in bracketed where negative, zero
// terms dropped.
TEST(Sum, WritesTermsAsASchoolDoes)
{
    struct Case {
        std::vector<Term> terms;
        const char *text;
        const char *tex;
    };
    const Case cases[] = {
        {{{5, "r"}}, "5r", "5r"},
        {{{1, "r"}}, "r", "r"},
        {{{-1, "r"}}, "\u2212r", "-r"},
        {{{-4, "k"}}, "\u22124k", "-4k"},
        {{{3}, {-1, "r"}}, "3 \u2212 r", "3 - r"},
        {{{-2}, {0, "r"}, {7, "t"}}, "\u22122 + 7t", "-2 + 7t"},
        {{{2, "r"}, {-3, "t"}}, "2r \u2212 3t", "2r - 3t"},
        {{{0, "r"}, {0, "t"}}, "0", "0"},
        {{{5, "", true, -2}}, "5 \u00b7 (\u22122)", "5 \\cdot (-2)"},
        {{{1, "", true, -2}}, "\u22122", "-2"},
        {{{4}, {-1, "", true, -5}}, "4 \u2212 (\u22125)", "4 - (-5)"},
        {{{4}, {-3, "", true, 6}}, "4 \u2212 3 \u00b7 6", "4 - 3 \\cdot 6"},
    };
    for (const Case &c : cases) {
        const Math formula = row(sum(c.terms));
        EXPECT_EQ(math_text(formula), c.text);
        EXPECT_EQ(math_tex(formula), c.tex);
    }
}

TEST(Math, FractionsInLowestTermsAsTheyCome)
{
    EXPECT_EQ(math_text(fraction(3, 1)), "3");
    EXPECT_EQ(math_text(fraction(-3, 2)), "\u22123/2");
    EXPECT_EQ(math_tex(fraction(-3, 2)), "-\\frac{3}{2}");
    EXPECT_EQ(math_tex(fraction(1, 5)), "\\frac{1}{5}");
}

// One tree, three renderers: a line in parametric form and a system of
// two equations with a further step.
TEST(Math, OneTreeInTexTextAndJson)
{
    const Math line =
        row({letter("g"), sign(Sign::colon), vector_name("x"),
             sign(Sign::equals), column_of({-4, 6, -6}), sign(Sign::plus),
             letter("r"), sign(Sign::times), column_of({5, -5, 4})});
    EXPECT_EQ(math_text(line),
              "g: x = (\u22124 | 6 | \u22126) + r \u00b7 (5 | \u22125 | 4)");
    EXPECT_EQ(math_tex(line),
              "g\\colon\\ \\vec{x} = \\begin{pmatrix}-4 \\\\ 6 \\\\ "
              "-6\\end{pmatrix} + r \\cdot \\begin{pmatrix}5 \\\\ -5 \\\\ "
              "4\\end{pmatrix}");
    // A minus right after a colon is the sign of its term, not one
    // between terms that TeX would set apart.
    for (const Math &after :
         {number(-6), row({sign(Sign::minus), indexed("x", 1)})})
        EXPECT_EQ(math_tex(row({letter("E"), sign(Sign::colon), after})),
                  "E\\colon\\ \\mathopen{}" + math_tex(after));
    const Math rows = equation_rows(
        {{row({label("I"), sign(Sign::colon)}),
          row({number(2), sign(Sign::equals), number(4), sign(Sign::adjacent),
               letter("k")}),
          row({sign(Sign::implies), letter("k"), sign(Sign::equals),
               fraction(1, 2)})},
         {row({label("II"), sign(Sign::colon)}), row({}), row({})}});
    EXPECT_EQ(math_text(rows), "I: 2 = 4k \u21d2 k = 1/2\nII:");
    EXPECT_EQ(math_tex(rows), "\\begin{array}{rll}\\mathrm{I}\\colon & 2 = 4k "
                              "& \\Rightarrow k = \\frac{1}{2} \\\\ "
                              "\\mathrm{II}\\colon &  & \\end{array}");
    JsonWriter json;
    write_math(json, rows);
    EXPECT_EQ(json.text(), R"(["s",["r",["r",["l","I"],["o",":"]],)"
                           R"(["r",2,["o","="],4,["o","⁢"],"k"],)"
                           R"(["r",["o","⇒"],"k",["o","="],["f",1,2]]],)"
                           R"(["r",["r",["l","II"],["o",":"]],["r"],["r"]]])");
    JsonWriter vector;
    write_math(vector, row({vector_name("OS"), sign(Sign::equals),
                            bracketed(-3), number(-3)}));
    EXPECT_EQ(
        vector.text(),
        R"*(["r",["v","OS"],["o","="],["r",["o","("],-3,["o",")"]],-3])*");
}

// A letter with an index, as a coordinate form writes x₁: a subscript in
// TeX, the digits below the line in text, tagged in JSON.
TEST(Math, IndexedLettersInTexTextAndJson)
{
    const Math form = row({number(2), sign(Sign::adjacent), indexed("x", 1),
                           sign(Sign::minus), indexed("x", 12),
                           sign(Sign::equals), number(-3)});
    EXPECT_EQ(math_text(form), "2x\u2081 \u2212 x\u2081\u2082 = \u22123");
    EXPECT_EQ(math_tex(form), "2x_{1} - x_{12} = -3");
    JsonWriter json;
    write_math(json, form);
    EXPECT_EQ(json.text(),
              R"(["r",2,["o","⁢"],["i","x",1],["o","−"],["i","x",12],)"
              R"(["o","="],-3])");
}

// Running text on one line, a displayed or wide formula on lines of its
// own, pieces kept together read as running text.
TEST(Paragraphs, TextPutsFormulasOfTheirOwnOnTheirOwnLines)
{
    const std::vector<Paragraph> paragraphs{
        {1,
         {words("(1) Frage: "),
          together({formula(row({letter("k")})), words("?")}),
          display(equation_rows({{row({number(1)})}, {row({number(2)})}}))}},
        {3,
         {words("(3) Also: "), wide(row({number(5)})), words("und weiter.")}}};
    EXPECT_EQ(paragraphs_text(paragraphs),
              "(1) Frage: k?\n1\n2\n(3) Also:\n5\nund weiter.\n");
    JsonWriter json;
    write_paragraphs(json, paragraphs);
    EXPECT_EQ(json.text(),
              R"([{"step":1,"pieces":["(1) Frage: ",{"t":[{"f":["r","k"]},)"
              R"("?"]},{"d":["s",["r",["r",1]],["r",["r",2]]]}]},)"
              R"({"step":3,"pieces":["(3) Also: ",{"w":["r",5]},)"
              R"("und weiter."]}])");
}

TEST(ShownNumber, GermanMinusAndThinSpacesInLargeNumbers)
{
    EXPECT_EQ(shown_number(0), "0");
    EXPECT_EQ(shown_number(-6), "\u22126");
    EXPECT_EQ(shown_number(1234), "1234");
    EXPECT_EQ(shown_number(12345), "12\u202f345");
    EXPECT_EQ(shown_number(INT64_MIN),
              "\u22129\u202f223\u202f372\u202f036\u202f854\u202f775\u202f808");
}

TEST(Forms, AsThePageReadsThem)
{
    JsonWriter json;
    write_forms(json, {{"Schritt 3: Lage",
                        {note("Wählen Sie."),
                         choice("lage", "Wie?", {{"s", "schneidend"}}),
                         group_shown_when("Punkt \"S\"", "lage", "s",
                                          {number_field("s1", "x =")}),
                         line_field("gleichung", "E:")}}});
    EXPECT_EQ(json.text(),
              R"([{"title":"Schritt 3: Lage","items":[{"note":"Wählen Sie."},)"
              R"({"choice":"lage","question":"Wie?","options":[["s",)"
              R"("schneidend"]]},{"group":"Punkt \"S\"","when":["lage","s"],)"
              R"("items":[{"number":"s1","label":"x ="}]},)"
              R"({"line":"gleichung","label":"E:"}]}])");
}

} // namespace
