// How a sheet with a choice of positions spreads them over each group:
// every chosen position as often as the number per group allows, some
// drawn once more, in a drawn order that both groups share; and the most
// exercises per group that the classes of each position allow. Pure: no
// I/O.
#pragma once

#include "sheets/sheet_random.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// The order of a group of `per_group` exercises among `count` available
// positions, by their places 0 to count - 1: each floor(per_group / count)
// times, those drawn once more, all in drawn order.
std::vector<std::size_t> spread_places(std::size_t count, int per_group,
                                       SheetRandom &random);

// The most exercises per group (at most most_per_group) for `groups`
// groups where the available positions have `classes` classes each and a
// group may hold one more of a position than of another.
int largest_spread(const std::vector<std::int64_t> &classes, int groups);
