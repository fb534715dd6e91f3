// The sentences of the checks on what was typed.
#include "practice/typed_words.h"

#include <cstdlib>

std::string field_of(const TypedFields &typed, std::string_view name)
{
    const auto found = typed.find(name);
    if (found == typed.end())
        return "";
    const std::string &value = found->second;
    const std::size_t first = value.find_first_not_of(' ');
    const std::size_t last = value.find_last_not_of(' ');
    return first == std::string::npos ? ""
                                      : value.substr(first, last - first + 1);
}

std::string shown_fraction(Fraction x)
{
    std::string made = x.numerator < 0 ? "\u2212" : "";
    made += std::to_string(std::llabs(x.numerator));
    if (x.denominator != 1)
        made += std::string("/") + std::to_string(x.denominator);
    return made;
}

std::string quoted_typed(const std::string &text)
{
    constexpr std::size_t most = 40;
    if (text.size() <= most)
        return std::string("\u201e") + text + "\u201c";
    std::size_t end = most;
    // Not in the middle of a character's bytes.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xc0) == 0x80)
        end--;
    return std::string("\u201e") + text.substr(0, end) + "…\u201c";
}

std::string unread(const std::string &text, const std::string &name)
{
    if (text.find_first_not_of(' ') == std::string::npos)
        return std::string("Tragen Sie ") + name + " ein.";
    if (read_number(text))
        return "";
    return quoted_typed(text) +
           std::string(" kann ich nicht als Zahl lesen (") + name +
           "); schreiben Sie z. B. −3, 5/2 oder 2,5.";
}

std::optional<TypedPoint> typed_vector(const std::array<std::string, 3> &texts,
                                       const TypedVectorWords &words,
                                       std::string &problem)
{
    const auto blank = [](const std::string &text) {
        return text.find_first_not_of(' ') == std::string::npos;
    };
    if (blank(texts[1]) && blank(texts[2]) && !blank(texts[0]) &&
        !read_number(texts[0])) {
        if (const auto vector = read_point(texts[0]))
            return vector;
        problem = quoted_typed(texts[0]) + " kann ich nicht als " + words.what +
                  " lesen; schreiben Sie z. B. " + words.example +
                  " oder die drei " + words.parts + " in ihre Felder.";
        return std::nullopt;
    }
    TypedPoint vector{};
    for (std::size_t i = 0; i < 3; i++) {
        problem = unread(texts[i], words.names[i]);
        if (!problem.empty())
            return std::nullopt;
        vector[i] = *read_number(texts[i]);
    }
    return vector;
}
