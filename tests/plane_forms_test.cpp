// The plane's two forms as the renderers set them: zero terms left out,
// the factor 1 not written, the first sign the term's own.
#include "document/math_tex.h"
#include "document/math_text.h"
#include "kinds/plane_forms.h"

#include <gtest/gtest.h>

namespace {

TEST(PlaneForms, WritesTheCoordinateFormAsASchoolDoes)
{
    struct Case {
        Vector normal;
        std::int64_t right;
        const char *text;
    };
    const Case cases[] = {
        {{-1, 4, -5},
         -2,
         "E: \u2212x\u2081 + 4x\u2082 \u2212 5x\u2083 = \u22122"},
        {{0, 1, -1}, 0, "E: x\u2082 \u2212 x\u2083 = 0"},
        {{-3, 0, 1}, 7, "E: \u22123x\u2081 + x\u2083 = 7"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(math_text(coordinate_form(letter("E"), c.normal, c.right)),
                  c.text);
    EXPECT_EQ(math_tex(coordinate_form(indexed("E", 1), {2, -1, 3}, 7)),
              "E_{1}\\colon\\ 2x_{1} - x_{2} + 3x_{3} = 7");
}

TEST(PlaneForms, WritesTheParameterFormWithBothParameters)
{
    EXPECT_EQ(math_text(parameter_form(letter("E"), {1, 2, -1}, "s", {1, 0, 2},
                                       "t", {-3, 1, 1})),
              "E: x = (1 | 2 | \u22121) + s \u00b7 (1 | 0 | 2) + t \u00b7 "
              "(\u22123 | 1 | 1)");
}

} // namespace
