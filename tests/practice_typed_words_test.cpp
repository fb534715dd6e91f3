// A vector typed in three fields or whole in the first, and what is said
// where it cannot be read.
#include "practice/typed_words.h"

#include <gtest/gtest.h>

namespace {

TEST(TypedWords, ReadsAVectorInThreeFieldsOrWholeInTheFirst)
{
    // The expected messages below are put together from these words: the noun, the sample vector,
    // the plural and, for a field left empty, that field's own name.
    const TypedVectorWords words{
        "Vektor",
        "(2|0|\u22121)",
        "Komponenten",
        {"die 1. Komponente", "die 2. Komponente", "die 3. Komponente"}};
    // `problem` is compared only where `read` is false; in the other rows its "" is a filler.
    struct Case {
        std::array<std::string, 3> texts;
        bool read;
        const char *problem;
    };
    // A field holding just a space counts as empty, so "2; 0; -1" is still read whole.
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
            // Each readable row ends in -1, so one check fits them all.
            EXPECT_EQ(v->at(2).numerator, -1);
        } else {
            EXPECT_EQ(problem, c.problem) << c.texts[0];
        }
    }
}

} // namespace
