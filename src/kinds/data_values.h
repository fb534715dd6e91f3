// The values of a data attribute that the page's checks read, as every
// kind writes them.
#pragma once

#include <cstdint>
#include <span>
#include <string>

// Whole numbers with a space between them: "1 −2 3" with ASCII minus
// signs, "-2", as the checks split them.
std::string data_values(std::span<const std::int64_t> values);
