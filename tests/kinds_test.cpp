// The registry of kinds: each kind found by its id and by its link's
// "art", and each one's words, document and practice complete enough for
// every renderer and the page to use it without knowing it.
#include "documents/sheet_link.h"
#include "exercise_fixtures.h"
#include "kinds/kind.h"
#include "kinds/lines/line_exercise.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(Kinds, EachFoundByItsArt)
{
    std::set<std::string> arts;
    for (const ExerciseKind *kind : every_kind()) {
        EXPECT_EQ(kind_named(kind->art), kind) << kind->art;
        EXPECT_TRUE(arts.insert(kind->art).second) << kind->art;
        const LinkReading reading =
            read_sheet_link(std::string("#blatt=5&art=") + kind->art);
        ASSERT_TRUE(reading.link) << reading.problem;
        EXPECT_EQ(reading.link->kind, kind);
        EXPECT_EQ(read_sheet_link(sheet_fragment(*reading.link)).link->kind,
                  kind);
    }
    EXPECT_EQ(arts, (std::set<std::string>{"identisch", "gemischt",
                                           "gerade-ebene", "ebene", "ebenen"}));
    EXPECT_EQ(read_sheet_link("#blatt=5&art=kugel").problem,
              "Im Link ist \u201eart=kugel\u201c nicht identisch, gemischt, "
              "gerade-ebene, ebene oder ebenen.");
}

// Every kind gives a title, a task, the names above the exercises, what an
// exercise shows and a solution with its steps in order, two or three,
// each with its points and its form in practice.
TEST(Kinds, EachWritesWhatTheRenderersSet)
{
    const Exercise identical = exercise_of({-6, -5, 5, -3, -2, 2, -2, -3});
    const SheetExercise exercise =
        sheet_exercise({0, identical, identical_solution(identical)});
    for (const ExerciseKind *kind : every_kind()) {
        EXPECT_FALSE(kind->title.empty());
        EXPECT_FALSE(kind->task({{-6, 6}, 0, 1, 1, 4711}).empty());
        EXPECT_FALSE(kind->names.pieces.empty());
        EXPECT_FALSE(kind->practice_help.empty()) << kind->art;
        // A kind reads only exercises of its own: the kinds of lines share
        // the identical lines above, the others take one of their sheets.
        const bool of_lines = !kind->document(exercise).given.empty();
        const SheetExercise own = of_lines
                                      ? exercise
                                      : kind->draw({{-6, 6}, 0, 1, 1, 4711},
                                                   no_progress(), std::nullopt)
                                            .groups.at(0)
                                            .at(0);
        const ExerciseDocument document = kind->document(own);
        EXPECT_FALSE(document.given.empty()) << kind->art;
        int last_step = 0;
        for (const Paragraph &paragraph : reading_order(document.solution)) {
            EXPECT_GE(paragraph.step, last_step) << kind->art;
            last_step = paragraph.step;
        }
        EXPECT_GE(last_step, 2) << kind->art;
        EXPECT_EQ(document.points.size(), static_cast<std::size_t>(last_step))
            << kind->art;
        // Practice: a form for each step of the solution, each checked
        // against the solution the exercise carries.
        EXPECT_EQ(kind->practice(own).size(),
                  static_cast<std::size_t>(last_step))
            << kind->art;
        if (of_lines) {
            EXPECT_EQ(kind->check(exercise, 1, "kollinear=ja\nk=-2").judgement,
                      Judgement::right)
                << kind->art;
            EXPECT_EQ(kind->check(exercise, 1, "kollinear=ja\nk=2").judgement,
                      Judgement::wrong)
                << kind->art;
        }
        for (const int step : {0, last_step + 1})
            EXPECT_EQ(kind->check(own, step, "k=-2").sentence,
                      cannot_check().sentence)
                << kind->art;
    }
}

// Every kind draws its own sheets: the usual settings, with the range's
// total known, give a sheet with its status line; a range with the bounds
// swapped none, and why.
TEST(Kinds, EachDrawsItsSheets)
{
    for (const ExerciseKind *kind : every_kind()) {
        const SheetSettings usual{{-6, 6}, 0, 2, 2, 4711};
        const DrawnSheet drawn = kind->draw(
            usual, no_progress(), ExerciseTotal{912, CountState::exact});
        EXPECT_EQ(drawn.problem, "") << kind->art;
        EXPECT_EQ(drawn.groups.size(), 2u) << kind->art;
        EXPECT_EQ(drawn.groups[0].size(), 2u) << kind->art;
        EXPECT_NE(drawn.status.find("Blatt 4711"), std::string::npos)
            << kind->art;
        const DrawnSheet none =
            kind->draw({{6, -6}, 0, 2, 2, 4711}, no_progress(), std::nullopt);
        EXPECT_EQ(none.problem, "Die untere Grenze liegt über der oberen.")
            << kind->art;
        EXPECT_TRUE(none.groups.empty()) << kind->art;
    }
}

} // namespace
