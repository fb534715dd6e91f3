// The random draws of worksheets, by this program's own small algorithms,
// so that a sheet number gives the same sheet on every platform and in
// every later version. Pure: no I/O.
//
// The rules, fixed for good:
// - The generator is SplitMix64 (Steele, Lea and Flood, 2014), its state
//   set to the seed: each step adds 0x9E3779B97F4A7C15 to the state and
//   returns z ^ (z >> 31), where z is the state after
//   z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9 and
//   z = (z ^ (z >> 27)) * 0x94D049BB133111EB, all modulo 2^64.
// - A whole number below n takes the next output x that is at least
//   2^64 mod n, and gives x mod n; the outputs below 2^64 mod n are passed
//   over, so that every result is equally likely.
// - m different numbers below n are drawn by Floyd's method: for j from
//   n - m to n - 1, draw t below j + 1 and take t, or j if t is taken
//   already. Every set of m numbers is equally likely.
// - A list is put in random order by Fisher and Yates: for i from its
//   last place down to 1, swap place i with a place drawn below i + 1.
#pragma once

#include <cstdint>
#include <vector>

// SplitMix64, seeded once.
class SheetRandom {
  public:
    // Starts the generator with `seed` as its state.
    explicit SheetRandom(std::uint64_t seed) : state_(seed) {}

    // The next 64 random bits.
    std::uint64_t next();

    // A whole number from 0 to n - 1, each equally likely; n >= 1.
    std::uint64_t below(std::uint64_t n);

    // `m` different numbers below `n`, as Floyd's method takes them; m <= n.
    std::vector<std::uint64_t> distinct_below(std::uint64_t n, std::uint64_t m);

    // Puts `list` into random order.
    void shuffle(std::vector<std::uint64_t> &list);

  private:
    std::uint64_t state_;
};
