// What the checks say of what was typed: a field's value, a number with
// the real minus sign, a long text quoted by its beginning, a field with
// no number, and a vector typed in three fields or whole in the first.
#include "practice/typed_words.h"

#include <gtest/gtest.h>

namespace {

TEST(TypedWords, SaysWhatWasTyped)
{
    const TypedFields fields = typed_fields("a=  -3 \nb=\nc=x");
    EXPECT_EQ(field_of(fields, "a"), "-3");
    EXPECT_EQ(field_of(fields, "b"), "");
    EXPECT_EQ(field_of(fields, "d"), "");
    EXPECT_EQ(shown_fraction({-5, 2}), "\u22125/2");
    EXPECT_EQ(shown_fraction({7, 1}), "7");
    EXPECT_EQ(unread("", "n\u2081"), "Tragen Sie n\u2081 ein.");
    EXPECT_EQ(unread("2,5", "d"), "");
    EXPECT_EQ(unread("zwei", "d"),
              "\u201ezwei\u201c kann ich nicht als Zahl lesen (d); schreiben "
              "Sie z. B. \u22123, 5/2 oder 2,5.");
    // A long text by its beginning, never in the middle of a character.
    const std::string long_text = std::string(39, 'a') + "\u00e4bc";
    EXPECT_EQ(quoted_typed(long_text),
              "\u201e" + std::string(39, 'a') + "…\u201c");
}

TEST(TypedWords, ReadsAVectorInThreeFieldsOrWholeInTheFirst)
{
    const TypedVectorWords words{
        "Vektor",
        "(2|0|\u22121)",
        "Komponenten",
        {"die 1. Komponente", "die 2. Komponente", "die 3. Komponente"}};
    struct Case {
        std::array<std::string, 3> texts;
        bool read;
        const char *problem;
    };
    const Case cases[] = {
        {{"2", "0", "\u22121"}, true, ""},
        {{"(2 | 0 | -1)", "", ""}, true, ""},
        {{"2; 0; -1", " ", ""}, true, ""},
        {{"2", "", "-1"}, false, "Tragen Sie die 2. Komponente ein."},
        {{"(2 | 0)", "", ""},
         false,
         "\u201e(2 | 0)\u201c kann ich nicht als Vektor lesen; schreiben Sie "
         "z. B. (2|0|\u22121) oder die drei Komponenten in ihre Felder."},
    };
    for (const Case &c : cases) {
        std::string problem;
        const std::optional<TypedPoint> v =
            typed_vector(c.texts, words, problem);
        EXPECT_EQ(v.has_value(), c.read) << c.texts[0];
        if (v) {
            EXPECT_EQ(v->at(2).numerator, -1);
        } else {
            EXPECT_EQ(problem, c.problem) << c.texts[0];
        }
    }
}

} // namespace
