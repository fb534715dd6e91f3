// The gaps of a quiz's question as every kind writes them: the position
// to choose, and a number that may not apply ("entfällt").
#pragma once

#include "kinds/kind.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

// A choice among the names of `positions`, `right` the right one.
AnswerGap position_choice(std::span<const KindPosition> positions,
                          std::size_t right);

// A gap for `value`, worth half for its sign flipped, or for "entfällt"
// where there is none.
AnswerGap number_gap(std::optional<std::int64_t> value);

// What a question says after a gap that may not apply:
// " (sonst „entfällt“)".
std::string otherwise_not_applicable();
