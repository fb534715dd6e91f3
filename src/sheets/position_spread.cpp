// Spreading the chosen positions over a group, and the most per group.
#include "sheets/position_spread.h"

#include "sheets/sheet_limits.h"

// Spreads places by listing whole rounds first, then the extras, and shuffling the lot; the
// largest group size is found by counting up until some position has too few classes.
std::vector<std::size_t> spread_places(std::size_t count, int per_group,
                                       SheetRandom &random)
{
    const auto n = static_cast<std::uint64_t>(count);
    const auto asked = static_cast<std::uint64_t>(per_group);
    std::vector<std::uint64_t> places;
    for (std::uint64_t p = 0; p < n; p++)
        places.insert(places.end(), static_cast<std::size_t>(asked / n), p);
    const std::vector<std::uint64_t> extra =
        random.distinct_below(n, asked % n);
    places.insert(places.end(), extra.begin(), extra.end());
    random.shuffle(places);
    return {places.begin(), places.end()};
}

int largest_spread(const std::vector<std::int64_t> &classes, int groups)
{
    const auto available = static_cast<int>(classes.size());
    const auto fits = [&](int n) {
        // Rounded up, because any position may be the one drawn once more: 7 exercises over 3
        // positions can need 3 of one, so 2 groups need 6 classes of each.
        for (const std::int64_t c : classes)
            if (std::int64_t{(n + available - 1) / available} * groups > c)
                return false;
        return true;
    };
    int n = 0;
    while (n < most_per_group && fits(n + 1))
        n++;
    return n;
}
