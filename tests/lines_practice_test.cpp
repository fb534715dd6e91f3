// The forms of the steps of practice on two lines: the second step as the
// exercise's directions ask for it, and every field named as the checks
// read it.
#include "exercise_fixtures.h"
#include "kinds/lines/line_exercise.h"
#include "kinds/lines/lines_practice.h"
#include "kinds/lines/lines_step_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

SheetExercise worked(const Exercise &e)
{
    return sheet_exercise({0, e, *solve_position(e, NiceRules{{-20, 20}})});
}

// The names of the fields of `items`, those in groups too.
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

std::vector<std::string> names_of(const StepForm &form)
{
    std::vector<std::string> names;
    collect_names(form.items, names);
    return names;
}

TEST(LinesPractice, TheSecondStepAsTheDirectionsAskForIt)
{
    const auto parallel = lines_practice_forms(
        worked(lines_of({1, 2, 3, 4, 5, 6, 9, -3, -9, -8, -10, -12})));
    const auto skew = lines_practice_forms(
        worked(lines_of({1, 2, 3, 4, 5, 6, -5, 14, -3, 10, -7, 11})));
    ASSERT_EQ(parallel.size(), 3u);
    ASSERT_EQ(skew.size(), 3u);
    EXPECT_EQ(names_of(parallel[0]),
              (std::vector<std::string>{"kollinear", "k"}));
    EXPECT_EQ(names_of(parallel[1]),
              (std::vector<std::string>{"r1", "r2", "r3", "liegt"}));
    EXPECT_EQ(names_of(skew[1]), (std::vector<std::string>{"r", "t", "lgs"}));
    EXPECT_EQ(names_of(skew[2]),
              (std::vector<std::string>{"lage", "s1", "s2", "s3"}));
    EXPECT_EQ(parallel[1].title, "Schritt 2: Punktprobe");
    // The point S shows only for intersecting lines.
    const FormItem &point = skew[2].items.back();
    ASSERT_EQ(point.kind, FormItem::Kind::group);
    EXPECT_EQ(point.shown_when[0], "lage");
    EXPECT_EQ(point.shown_when[1], "schneidend");
}

// Every field the forms name reaches the check: typed as "name=value", it
// changes what the check reads.
TEST(LinesPractice, EveryFieldIsOneTheCheckReads)
{
    const auto equal = [](const TypedStep &x, const TypedStep &y) {
        return x.kollinear == y.kollinear && x.k == y.k &&
               x.point_r == y.point_r && x.on_g == y.on_g && x.r == y.r &&
               x.t == y.t && x.system == y.system && x.lage == y.lage &&
               x.point == y.point;
    };
    const TypedStep nothing = typed_step("");
    for (const auto &e :
         {lines_of({1, 2, 3, 4, 5, 6, 9, -3, -9, -8, -10, -12}),
          lines_of({1, 2, 3, 4, 5, 6, -5, 14, -3, 10, -7, 11})}) {
        for (const StepForm &form : lines_practice_forms(worked(e))) {
            for (const std::string &name : names_of(form))
                EXPECT_FALSE(equal(typed_step(name + "=7"), nothing)) << name;
        }
    }
}

} // namespace
