// The gaps of a quiz's question.
#include "kinds/answer_gaps.h"

namespace {

// What a quiz takes where a value does not apply.
constexpr const char *not_applicable = "entfällt";

} // namespace

AnswerGap position_choice(std::span<const KindPosition> positions,
                          std::size_t right)
{
    AnswerGap gap;
    gap.choices.reserve(positions.size());
    for (const KindPosition &p : positions)
        gap.choices.emplace_back(p.name);
    gap.right = right;
    return gap;
}

AnswerGap number_gap(std::optional<std::int64_t> value)
{
    if (!value)
        return {not_applicable, "", {}, 0};
    return {std::to_string(*value),
            *value == 0 ? "" : std::to_string(-*value),
            {},
            0};
}

std::string otherwise_not_applicable()
{
    return std::string(" (sonst \u201e") + not_applicable + "\u201c)";
}
