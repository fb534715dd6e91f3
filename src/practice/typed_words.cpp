// A vector typed in three fields or whole in one.
#include "practice/typed_words.h"

// Reads the first field as a whole vector when it stands alone and is no number, and otherwise
// reads field by field, stopping at the first that fails.
std::optional<TypedPoint> typed_vector(const std::array<std::string, 3> &texts,
                                       const TypedVectorWords &words,
                                       std::string &problem)
{
    const auto blank = [](const std::string &text) {
        return text.find_first_not_of(' ') == std::string::npos;
    };
    // A lone "4" is a number, so it counts as the first component and goes on to the loop.
    if (blank(texts[1]) && blank(texts[2]) && !blank(texts[0]) &&
        !read_number(texts[0])) {
        // `problem` keeps its old text on this return, so only the result tells success.
        if (const auto vector = read_point(texts[0]))
            return vector;
        problem = quoted_typed(texts[0]) + " kann ich nicht als " + words.what +
                  " lesen; schreiben Sie z. B. " + words.example +
                  " oder die drei " + words.parts + " in ihre Felder.";
        return std::nullopt;
    }
    TypedPoint vector{};
    for (std::size_t i = 0; i < 3; i++) {
        problem = unread_number(texts[i], words.names[i]);
        if (!problem.empty())
            return std::nullopt;
        // The dereference relies on unread_number being empty only where read_number succeeds.
        vector[i] = *read_number(texts[i]);
    }
    return vector;
}
