// The search alone, as the program runs it and as the plain walk over
// every candidate, over ranges of growing width; the time to the first
// exercise on ranges of every kind; the formatting of exercise blocks; and
// a worksheet counted and drawn; exercises of all positions built from
// hidden values drawn as a sheet might draw them.
// Run it to see the ratios in one run.
#include "console/exercise_display.h"
#include "reference_search.h"
#include "search/exercise_numbers.h"
#include "search/exercise_search.h"
#include "search/wide_range_search.h"
#include "sheets/exercise_builder.h"
#include "sheets/line_positions.h"
#include "sheets/worksheet.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <iterator>
#include <string>

namespace {

// Counts the exercises and records the longest stretch of search between
// two of them: at a terminal, that is the wait after ENTER.
struct GapMeter {
    std::chrono::steady_clock::time_point last;
    double longest_ms = 0;
    bool operator()(const Exercise &exercise)
    {
        benchmark::DoNotOptimize(exercise);
        auto now = std::chrono::steady_clock::now();
        double gap =
            std::chrono::duration<double, std::milli>(now - last).count();
        if (gap > longest_ms)
            longest_ms = gap;
        last = now;
        return true;
    }
};

template <std::int64_t (*Search)(ValueRange, AcceptAction)>
void run_search(benchmark::State &state)
{
    ValueRange range{static_cast<std::int32_t>(-state.range(0)),
                     static_cast<std::int32_t>(state.range(0))};
    std::int64_t count = 0;
    double longest_ms = 0;
    for (auto _ : state) {
        GapMeter meter{std::chrono::steady_clock::now()};
        count = Search(range, accept_action(meter));
        longest_ms = std::max(longest_ms, meter.longest_ms);
    }
    state.counters["exercises"] = static_cast<double>(count);
    state.counters["longest_gap_ms"] = longest_ms;
}

// The search as the program runs it: the table search up to 24 values.
void search(benchmark::State &state)
{
    run_search<search_exercises>(state);
}

// The walk that the program takes for wider ranges, on the same ranges.
void wide_range_walk(benchmark::State &state)
{
    run_search<search_wide_range>(state);
}

void plain_walk(benchmark::State &state)
{
    run_search<plain_search>(state);
}

// Ranges of every kind, for the time to the first exercise (or to the
// total, where there is none) and the longest wait between the first few
// hundred exercises.
const ValueRange kinds_of_range[] = {
    {100, 300},                    // no exercise: too few products in range
    {2147483000, 2147483647},      // the same at the top of the 32-bit span
    {-2147483647 - 1, 1},          // no exercise: one positive value only
    {-1000, -1},                   // no exercise: no positive value
    {32, 1120},                    // no exercise, at the edge of the argument
    {-2147483647 - 1, 2},          // two positive values: k = 2 only
    {-5, 2147483647},              // five negative values
    {1000, 1004000},               // rare: positive, just wide enough
    {100, 10503},                  // the same, further from the edge
    {-2147483647 - 1, 2147483647}, // the widest range
};

struct FirstMeter {
    std::chrono::steady_clock::time_point start;
    std::chrono::steady_clock::time_point last;
    double first_ms = -1;
    double longest_ms = 0;
    int count = 0;
    bool operator()(const Exercise &exercise)
    {
        benchmark::DoNotOptimize(exercise);
        auto now = std::chrono::steady_clock::now();
        double gap =
            std::chrono::duration<double, std::milli>(now - last).count();
        if (count == 0)
            first_ms = gap;
        else if (gap > longest_ms)
            longest_ms = gap;
        last = now;
        return ++count < 300;
    }
};

void first_exercises(benchmark::State &state)
{
    ValueRange range = kinds_of_range[state.range(0)];
    FirstMeter meter;
    for (auto _ : state) {
        meter = FirstMeter{};
        meter.start = meter.last = std::chrono::steady_clock::now();
        search_exercises(range, accept_action(meter));
    }
    state.SetLabel(std::to_string(range.lower) + ".." +
                   std::to_string(range.upper));
    state.counters["exercises"] = meter.count;
    state.counters["first_or_total_ms"] =
        meter.count > 0 ? meter.first_ms
                        : std::chrono::duration<double, std::milli>(
                              std::chrono::steady_clock::now() - meter.start)
                              .count();
    state.counters["longest_gap_ms"] = meter.longest_ms;
}

void format_block(benchmark::State &state)
{
    const Exercise e{{-6, -5, 5}, {-3, -2, 2}, {3, 1, -1}, {6, 4, -4}, -2, -3};
    Message block{};
    for (auto _ : state) {
        format_exercise(block, e);
        benchmark::DoNotOptimize(block);
    }
    state.SetBytesProcessed(state.iterations() *
                            static_cast<std::int64_t>(block.length));
}

} // namespace

// A worksheet from nothing: the range counted, then a sheet of 6 exercises
// for each of two groups drawn.
void count_and_draw_sheet(benchmark::State &state)
{
    ValueRange range{static_cast<std::int32_t>(-state.range(0)),
                     static_cast<std::int32_t>(state.range(0))};
    std::int64_t number = 0;
    for (auto _ : state) {
        ExerciseTotal total =
            count_exercises(range, numbered_exercise_limit, no_progress());
        Sheet sheet = draw_sheet({range, total.count, 6, 2, ++number});
        benchmark::DoNotOptimize(sheet);
    }
}

// The nice exercises of each position in a range of exactly twelve
// nonzero values, where every one shows each value once: all 12!
// orders of the values are tried.
void count_positions(benchmark::State &state)
{
    const ValueRange range{static_cast<std::int32_t>(state.range(0)),
                           static_cast<std::int32_t>(state.range(1))};
    std::array<std::int64_t, 12> v{};
    std::size_t next = 0;
    for (std::int64_t x = range.lower; x <= range.upper; x++)
        if (x != 0 && next < v.size())
            v[next++] = x;
    std::array<std::int64_t, 4> counts{};
    for (auto _ : state) {
        counts = {};
        do {
            const Exercise lines{{v[0], v[1], v[2]},
                                 {v[3], v[4], v[5]},
                                 {v[6], v[7], v[8]},
                                 {v[9], v[10], v[11]},
                                 0,
                                 0};
            if (auto solved = solve_position(lines, NiceRules{range}))
                counts[static_cast<std::size_t>(solved->position)]++;
        } while (std::next_permutation(v.begin(), v.end()));
    }
    state.counters["identical"] = static_cast<double>(counts[0]);
    state.counters["parallel"] = static_cast<double>(counts[1]);
    state.counters["intersecting"] = static_cast<double>(counts[2]);
    state.counters["skew"] = static_cast<double>(counts[3]);
}

// A nonzero value of `range`, each equally likely.
std::int64_t any_nonzero(ValueRange range, SheetRandom &random)
{
    for (;;) {
        const std::int64_t v =
            range.lower + static_cast<std::int64_t>(random.below(
                              static_cast<std::uint64_t>(width(range))));
        if (v != 0)
            return v;
    }
}

// The exercises of a mixed sheet of args(2) exercises in the range
// args(0)..args(1), built from hidden values drawn from the range until
// one has an exercise, the four positions in turn; args(3) 1 lets numbers
// repeat. Counts the hidden values tried per exercise.
void build_sheet_exercises(benchmark::State &state)
{
    const NiceRules rules{{static_cast<std::int32_t>(state.range(0)),
                           static_cast<std::int32_t>(state.range(1))},
                          state.range(3) != 0 ? Numbers::repeated
                                              : Numbers::different};
    SheetRandom random(1);
    std::int64_t tried = 0, built = 0;
    for (auto _ : state) {
        for (std::int64_t n = 0; n < state.range(2); n++) {
            const auto position = static_cast<Position>(n % 4);
            for (int attempt = 0; attempt < 1000; attempt++) {
                HiddenValues h{position, 0, {0, 0, 0}, 0, 0};
                const auto x = any_nonzero(rules.range, random);
                const auto y = any_nonzero(rules.range, random);
                if (position == Position::identical) {
                    h.k = x;
                    h.point_r = {y, y, y};
                } else if (position == Position::parallel) {
                    h.k = x;
                    h.point_r = {y, any_nonzero(rules.range, random),
                                 any_nonzero(rules.range, random)};
                } else {
                    h.r = x;
                    h.t = y;
                }
                tried++;
                if (build_exercise(h, rules, random)) {
                    built++;
                    break;
                }
            }
        }
    }
    state.counters["tried_per_exercise"] =
        static_cast<double>(tried) /
        static_cast<double>(std::max<std::int64_t>(built, 1));
}

// Which positions the range args(0)..args(1) holds, args(2) 1 letting
// numbers repeat.
void positions_held(benchmark::State &state)
{
    const NiceRules rules{{static_cast<std::int32_t>(state.range(0)),
                           static_cast<std::int32_t>(state.range(1))},
                          state.range(2) != 0 ? Numbers::repeated
                                              : Numbers::different};
    for (auto _ : state)
        for (Position p : {Position::identical, Position::parallel,
                           Position::intersecting, Position::skew})
            benchmark::DoNotOptimize(position_occurs(p, rules));
}

BENCHMARK(count_positions)
    ->Args({-6, 6})
    ->Args({1, 12})
    ->Unit(benchmark::kSecond)
    ->Iterations(1);
BENCHMARK(count_and_draw_sheet)->Arg(6)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(search)->Arg(6)->Arg(8)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(wide_range_walk)->Arg(6)->Arg(8)->Unit(benchmark::kMillisecond);
BENCHMARK(plain_walk)->Arg(6)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(format_block);
BENCHMARK(first_exercises)
    ->DenseRange(0, std::size(kinds_of_range) - 1)
    ->Unit(benchmark::kMillisecond);

BENCHMARK(build_sheet_exercises)
    ->Args({-6, 6, 12, 0})
    ->Args({1, 12, 12, 0})
    ->Args({-6, 6, 60, 1})
    ->Args({-20, 20, 60, 0})
    ->Args({1, 64, 60, 0})
    ->Args({5, 60, 60, 0})
    ->Args({-1000, 1000, 60, 0})
    ->Args({-1000000, 1000000, 60, 0})
    ->Args({999000, 1000000, 60, 0})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(positions_held)
    ->Args({-6, 6, 0})
    ->Args({1, 12, 0})
    ->Args({-20, 20, 0})
    ->Args({-32, 32, 1})
    ->Args({1, 64, 0})
    ->Args({999000, 1000000, 0})
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
