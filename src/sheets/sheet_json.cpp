// Writing JSON by hand: the texts are few and small, and every value is a
// whole number or a fixed word.
#include "sheets/sheet_json.h"

#include "search/exercise_search.h"
#include "worked_solution.h"

namespace {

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
    return "bad_settings";
}

void add_number(std::string &out, double value)
{
    out += std::to_string(static_cast<std::int64_t>(value));
}

// An identical exercise in the form of mixed_sheet_json, with its k and s
// besides.
void add_exercise(std::string &out, const NumberedExercise &numbered)
{
    const Exercise &e = numbered.exercise;
    const double shown[] = {e.a1, e.a2, e.a3, e.u1, e.u2, e.u3,
                            e.b1, e.b2, e.b3, e.w1, e.w2, e.w3};
    out += "{\"art\":\"identisch\",\"number\":";
    out += std::to_string(numbered.number);
    out += ",\"values\":[";
    for (const double &value : shown) {
        if (&value != shown)
            out += ',';
        add_number(out, value);
    }
    const IdenticalSolution solution = solve_identical(e);
    const std::string k = std::to_string(solution.k);
    const std::string s = std::to_string(solution.s);
    out += "],\"quotients\":[[" + k + ",1],[" + k + ",1],[" + k + ",1]]";
    out += ",\"k\":" + k + ",\"s\":" + s;
    out += ",\"pointR\":[" + s + ',' + s + ',' + s + "]}";
}

const char *mixed_problem_word(MixedProblem problem)
{
    switch (problem) {
    case MixedProblem::none:
        return "none";
    case MixedProblem::bad_settings:
        return "bad_settings";
    case MixedProblem::values_too_large:
        return "values_too_large";
    case MixedProblem::no_position:
        return "no_position";
    case MixedProblem::too_few_exercises:
        return "too_few";
    case MixedProblem::stopped:
        return "stopped";
    }
    return "bad_settings";
}

const char *position_word(Position position)
{
    switch (position) {
    case Position::identical:
        return "identisch";
    case Position::parallel:
        return "parallel";
    case Position::intersecting:
        return "schneidend";
    case Position::skew:
        return "windschief";
    }
    return "windschief";
}

template <class T, std::size_t N>
std::string list(const std::array<T, N> &values)
{
    std::string out = "[";
    for (std::size_t i = 0; i < N; i++) {
        if (i > 0)
            out += ',';
        out += std::to_string(values[i]);
    }
    out += ']';
    return out;
}

std::string field(const char *name, std::int64_t value)
{
    return std::string(",\"") + name + "\":" + std::to_string(value);
}

std::string field(const char *name, const std::string &json)
{
    return std::string(",\"") + name + "\":" + json;
}

void add_mixed_exercise(std::string &out, const MixedExercise &e)
{
    const PositionSolution &s = e.solution;
    const LinePair &p = e.lines;
    const std::array<std::int64_t, 12> shown = {p.a[0], p.a[1], p.a[2], p.u[0],
                                                p.u[1], p.u[2], p.b[0], p.b[1],
                                                p.b[2], p.w[0], p.w[1], p.w[2]};
    out += std::string("{\"art\":\"") + position_word(s.position) + '"';
    if (s.position == Position::identical)
        out += field("number", e.number);
    out += field("values", list(shown));
    std::string quotients = "[";
    for (std::size_t i = 0; i < 3; i++) {
        quotients += i > 0 ? ",[" : "[";
        quotients += std::to_string(s.quotients[i].numerator);
        quotients += ',';
        quotients += std::to_string(s.quotients[i].denominator);
        quotients += ']';
    }
    quotients += ']';
    out += field("quotients", quotients);
    if (s.position == Position::identical || s.position == Position::parallel) {
        out += field("k", s.k) + field("pointR", list(s.point_r));
    } else {
        out += field("unequal", list(s.unequal)) + field("pair", list(s.pair)) +
               field("check", s.check) + field("r", s.r) + field("t", s.t) +
               field("left", s.check_left) + field("right", s.check_right);
        if (s.position == Position::intersecting)
            out += field("point", list(s.point));
    }
    out += '}';
}

} // namespace

std::string total_json(ValueRange range, const ExerciseTotal &total)
{
    return std::string("{\"count\":") + std::to_string(total.count) +
           ",\"state\":\"" + state_word(total.state) + "\",\"reason\":\"" +
           reason_word(why_no_exercise(range)) + "\"}";
}

std::string sheet_json(const SheetSettings &settings, const Sheet &sheet)
{
    std::string out =
        std::string("{\"problem\":\"") + problem_word(sheet.problem) +
        "\",\"distinct\":" +
        std::to_string(distinct_exercises(settings.total)) + ",\"largest\":" +
        std::to_string(largest_per_group(settings.total, settings.groups)) +
        ",\"groups\":[";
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

std::string mixed_sheet_json(const MixedSheet &sheet)
{
    std::string out = std::string("{\"problem\":\"") +
                      mixed_problem_word(sheet.problem) + "\",\"positions\":[";
    for (std::size_t p = 0; p < sheet.positions.size(); p++) {
        if (p > 0)
            out += ',';
        out += sheet.positions[p] ? "true" : "false";
    }
    out += ']';
    out += field("largest", sheet.largest);
    out += ",\"groups\":[";
    for (std::size_t g = 0; g < sheet.groups.size(); g++) {
        out += g == 0 ? "[" : ",[";
        for (std::size_t i = 0; i < sheet.groups[g].size(); i++) {
            if (i > 0)
                out += ',';
            add_mixed_exercise(out, sheet.groups[g][i]);
        }
        out += ']';
    }
    return out + "]}";
}
