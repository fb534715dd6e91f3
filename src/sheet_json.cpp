// Writing JSON by hand: the texts are few and small, and every value is a
// whole number or a fixed word.
#include "sheet_json.h"

#include "exercise_search.h"
#include "worked_solution.h"

namespace {

// The words go between quotes unescaped in total_json, so none may hold a quote or a backslash.
const char *state_word(CountState state)
{
    switch (state) {
    case CountState::exact:
        return "exact";
    case CountState::limit_reached:
        return "limit";
    case CountState::stopped:
        return "stopped";
    }
    // Reached only by a value outside the enumerators, which is then never reported as exact.
    return "stopped";
}

const char *reason_word(EmptyReason reason)
{
    switch (reason) {
    case EmptyReason::none:
        return "none";
    case EmptyReason::empty_range:
        return "empty_range";
    case EmptyReason::too_few_values:
        return "too_few_values";
    case EmptyReason::no_factor:
        return "no_factor";
    case EmptyReason::values_too_large:
        return "values_too_large";
    }
    return "none";
}

const char *problem_word(SheetProblem problem)
{
    switch (problem) {
    case SheetProblem::none:
        return "none";
    case SheetProblem::bad_settings:
        return "bad_settings";
    case SheetProblem::too_few_exercises:
        return "too_few";
    }
    // A value outside the enumerators counts as a problem, not as "none".
    return "bad_settings";
}

void add_number(std::string &out, double value)
{
    // std::to_string of a double would write 3 as "3.000000"; the cast gives "3". It drops any
    // fraction, and the value must fit 64 bits.
    out += std::to_string(static_cast<std::int64_t>(value));
}

void add_exercise(std::string &out, const NumberedExercise &numbered)
{
    const Exercise &e = numbered.exercise;
    // The reader tells the values apart by place alone, so this order must match the one in the
    // header.
    const double shown[] = {e.a1, e.a2, e.a3, e.u1, e.u2, e.u3,
                            e.b1, e.b2, e.b3, e.w1, e.w2, e.w3};
    out += "{\"number\":" + std::to_string(numbered.number) + ",\"values\":[";
    // By reference, because the comma test compares addresses: a copy would never equal the start
    // of the array, and the list would open with a comma.
    for (const double &value : shown) {
        if (&value != shown)
            out += ',';
        add_number(out, value);
    }
    const IdenticalSolution solution = solve_identical(e);
    out += "],\"k\":" + std::to_string(solution.k) +
           ",\"s\":" + std::to_string(solution.s) + '}';
}

} // namespace

std::string total_json(ValueRange range, const ExerciseTotal &total)
{
    // The reason depends on the range alone, not on the count or its state.
    return std::string("{\"count\":") + std::to_string(total.count) +
           ",\"state\":\"" + state_word(total.state) + "\",\"reason\":\"" +
           reason_word(why_no_exercise(range)) + "\"}";
}

std::string sheet_json(const SheetSettings &settings, const Sheet &sheet)
{
    // Both limits come from the settings, so they are written even when the sheet has a problem.
    std::string out =
        std::string("{\"problem\":\"") + problem_word(sheet.problem) +
        "\",\"distinct\":" +
        std::to_string(distinct_exercises(settings.total)) + ",\"largest\":" +
        std::to_string(largest_per_group(settings.total, settings.groups)) +
        ",\"groups\":[";
    // Groups of two and no exercises give [[{...},{...}],[]]; no groups at all give [].
    for (std::size_t g = 0; g < sheet.groups.size(); g++) {
        out += g == 0 ? "[" : ",[";
        for (std::size_t i = 0; i < sheet.groups[g].size(); i++) {
            if (i > 0)
                out += ',';
            add_exercise(out, sheet.groups[g][i]);
        }
        out += ']';
    }
    return out + "]}";
}
