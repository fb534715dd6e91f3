// How a sheet with a choice of positions spreads them over each group:
// every chosen position as often as the number per group allows, some
// drawn once more, in a drawn order that both groups share; and the most
// exercises per group that the classes of each position allow. Pure: no
// I/O.
#pragma once

#include "sheets/sheet_random.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

// The order of a group of `per_group` exercises among `count` available
// positions, by their places 0 to count - 1: each floor(per_group / count)
// times, those drawn once more, all in drawn order.
std::vector<std::size_t> spread_places(std::size_t count, int per_group,
                                       SheetRandom &random);

// The positions of a group of `per_group` exercises among the
// `available` ones, as spread_places places them.
template <class Position>
std::vector<Position> spread_positions(const std::vector<Position> &available,
                                       int per_group, SheetRandom &random)
{
    const std::vector<std::size_t> places =
        spread_places(available.size(), per_group, random);
    std::vector<Position> order;
    order.reserve(places.size());
    for (const std::size_t p : places)
        order.push_back(available[p]);
    return order;
}

// The most exercises per group (at most most_per_group) for `groups`
// groups where the available positions have `classes` classes each and a
// group may hold one more of a position than of another.
int largest_spread(const std::vector<std::int64_t> &classes, int groups);

// largest_spread for the positions that `held` marks, each with its
// `classes`.
template <std::size_t n>
int largest_spread(const std::array<std::int64_t, n> &classes,
                   const std::array<bool, n> &held, int groups)
{
    std::vector<std::int64_t> held_classes;
    held_classes.reserve(n);
    for (std::size_t p = 0; p < n; p++)
        if (held[p])
            held_classes.push_back(classes[p]);
    return largest_spread(held_classes, groups);
}
