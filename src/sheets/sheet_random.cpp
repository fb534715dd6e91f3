// SplitMix64 and the draws built on it, step by step as the rules in the
// header say; changing any step changes every sheet.
#include "sheets/sheet_random.h"

#include <algorithm>
#include <utility>

std::uint64_t SheetRandom::next()
{
    state_ += 0x9E3779B97F4A7C15u;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
}

std::uint64_t SheetRandom::below(std::uint64_t n)
{
    // 2^64 mod n, computed in 64 bits as (2^64 - n) mod n.
    const std::uint64_t skipped = (0 - n) % n;
    for (;;) {
        std::uint64_t x = next();
        if (x >= skipped)
            return x % n;
    }
}

std::vector<std::uint64_t> SheetRandom::distinct_below(std::uint64_t n,
                                                       std::uint64_t m)
{
    std::vector<std::uint64_t> taken;
    taken.reserve(static_cast<std::size_t>(m));
    for (std::uint64_t j = n - m; j < n; j++) {
        std::uint64_t t = below(j + 1);
        bool seen = std::find(taken.begin(), taken.end(), t) != taken.end();
        taken.push_back(seen ? j : t);
    }
    return taken;
}

void SheetRandom::shuffle(std::vector<std::uint64_t> &list)
{
    for (std::size_t i = list.size(); i-- > 1;)
        std::swap(list[i], list[static_cast<std::size_t>(below(i + 1))]);
}
