// The search alone, as the program runs it and as the plain walk over
// every candidate, over ranges of growing width, and the formatting of
// exercise blocks; run it to see the ratios in one run.
#include "exercise_display.h"
#include "exercise_search.h"
#include "reference_search.h"
#include "wide_range_search.h"

#include <benchmark/benchmark.h>

#include <chrono>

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

void format_block(benchmark::State &state)
{
    Exercise e{-6, -5, 5, -3, -2, 2, 3, 1, -1, 6, 4, -4, -2, -3};
    Message block{};
    for (auto _ : state) {
        format_exercise(block, e);
        benchmark::DoNotOptimize(block);
    }
    state.SetBytesProcessed(state.iterations() *
                            static_cast<std::int64_t>(block.length));
}

} // namespace

BENCHMARK(search)->Arg(6)->Arg(8)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(wide_range_walk)->Arg(6)->Arg(8)->Unit(benchmark::kMillisecond);
BENCHMARK(plain_walk)->Arg(6)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(format_block);

BENCHMARK_MAIN();
