// Mixed sheets and sheets of identical lines drawn whole, from the
// settings to the numbered exercises, over ranges of every kind: each
// iteration draws the next sheet number. The range's total is counted
// once beforehand, as the page counts it before it asks for a sheet.
#include "search/exercise_numbers.h"
#include "sheets/mixed_sheet.h"
#include "sheets/worksheet.h"

#include <benchmark/benchmark.h>

#include <iterator>
#include <string>

namespace {

struct Kind {
    ValueRange range;
    int per_group;
    Numbers numbers;
};

const Kind kinds[] = {
    {{-6, 6}, 12, Numbers::different},
    {{-6, 6}, 30, Numbers::different},
    {{-20, 20}, 30, Numbers::different},
    {{5, 60}, 30, Numbers::different},
    {{-1000, 1000}, 30, Numbers::different},
    {{-1000000, 1000000}, 30, Numbers::different},
    {{-3, 3}, 30, Numbers::repeated},
    {{1, 9}, 30, Numbers::repeated},
    {{1, 12}, 30, Numbers::different},
    // Nearly 3 000 000 identical exercises, all numbered in one walk.
    {{-10, 10}, 12, Numbers::different},
};

std::int64_t identical_total(ValueRange range)
{
    const ExerciseTotal total =
        count_exercises(range, numbered_exercise_limit, no_progress());
    return total.state == CountState::exact ? total.count : -1;
}

// Two groups of a mixed sheet of all four positions.
void mixed_sheet(benchmark::State &state)
{
    const Kind &kind = kinds[state.range(0)];
    SheetSettings settings{kind.range, identical_total(kind.range),
                           kind.per_group, 2, 0};
    settings.numbers = kind.numbers;
    bool drawn = true;
    for (auto _ : state) {
        settings.sheet_number = settings.sheet_number % last_sheet_number + 1;
        const MixedSheet sheet = draw_mixed_sheet(settings, no_progress());
        drawn = drawn && sheet.problem == MixedProblem::none;
        benchmark::DoNotOptimize(sheet);
    }
    state.SetLabel(std::to_string(kind.range.lower) + ".." +
                   std::to_string(kind.range.upper) + " x" +
                   std::to_string(kind.per_group) +
                   (kind.numbers == Numbers::repeated ? " repeated" : "") +
                   (drawn ? "" : " REFUSED"));
}

// Two groups of six identical exercises, numbered with the walk to the end
// that checks the total.
void identical_sheet(benchmark::State &state)
{
    const ValueRange range{static_cast<std::int32_t>(-state.range(0)),
                           static_cast<std::int32_t>(state.range(0))};
    SheetSettings settings{range, identical_total(range), 6, 2, 0};
    for (auto _ : state) {
        settings.sheet_number++;
        benchmark::DoNotOptimize(draw_sheet(settings));
    }
}

} // namespace

BENCHMARK(mixed_sheet)
    ->DenseRange(0, std::size(kinds) - 1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(identical_sheet)
    ->Arg(6)
    ->Arg(8)
    ->Arg(10)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
