// Whole numbers as a data attribute holds them.
#include "kinds/data_values.h"

std::string data_values(std::span<const std::int64_t> values)
{
    std::string text;
    for (const std::int64_t v : values) {
        if (!text.empty())
            text += ' ';
        text += std::to_string(v);
    }
    return text;
}
