// What the practice view asks of the core: the check of one step of an
// exercise, as a function that the sheet worker calls, with the verdict as
// JSON text that stays valid until the next call.
#include "practice/step_check.h"
#include "practice/verdict_json.h"

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

extern "C" {
// The verdict on step `step` (1, 2, 3) of the exercise that shows `values`
// (its twelve numbers a, u, b, w, separated by spaces, as the page's
// data-werte holds them), for the fields `fields`, one "name=value" a
// line; as verdict_json gives it.
const char *geraden_check(const char *values, int step, const char *fields);
}

namespace {

std::string verdict;

// The exercise of the twelve numbers of `text`, or nothing.
std::optional<Exercise> exercise_of(std::string_view text)
{
    ShownValues shown{};
    const char *at = text.data();
    const char *end = at + text.size();
    for (std::int64_t &value : shown) {
        while (at != end && *at == ' ')
            at++;
        const auto [next, error] = std::from_chars(at, end, value);
        if (error != std::errc())
            return std::nullopt;
        at = next;
    }
    if (at != end)
        return std::nullopt;
    return Exercise{{shown[0], shown[1], shown[2]},
                    {shown[3], shown[4], shown[5]},
                    {shown[6], shown[7], shown[8]},
                    {shown[9], shown[10], shown[11]},
                    0,
                    0};
}

} // namespace

const char *geraden_check(const char *values, int step, const char *fields)
{
    const auto exercise = exercise_of(values);
    const auto solution = exercise ? work_out(*exercise) : std::nullopt;
    if (!solution || step < 1 || step > 3) {
        verdict = no_exercise_json();
        return verdict.c_str();
    }
    verdict = verdict_json(check_step(
        *exercise, *solution, static_cast<Step>(step), typed_step(fields)));
    return verdict.c_str();
}
