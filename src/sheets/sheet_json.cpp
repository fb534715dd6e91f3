// Totals and sheets in the words the page reads; both kinds of sheet write
// their exercises the same way.
#include "sheets/sheet_json.h"

#include "search/exercise_search.h"
#include "sheets/json_writer.h"
#include "sheets/written_solution.h"

namespace {

// The word the page gets for how a count ended. The switch has no default, so a compiler can warn
// when an enumerator is added without its word; the return after it serves values outside the
// enumeration.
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

// The page's word for a refused sheet of identical lines. too_few_exercises becomes the shorter
// "too_few", the same word mixed_problem_word writes, so both kinds of sheet report it alike;
// change the two together.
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

const char *mixed_problem_word(MixedProblem problem)
{
    switch (problem) {
    case MixedProblem::none:
        return "none";
    case MixedProblem::bad_settings:
        return "bad_settings";
    case MixedProblem::empty_range:
        return "empty_range";
    case MixedProblem::values_too_large:
        return "values_too_large";
    case MixedProblem::too_few_values:
        return "too_few_values";
    case MixedProblem::no_position:
        return "no_position";
    case MixedProblem::too_few_exercises:
        return "too_few";
    case MixedProblem::stopped:
        return "stopped";
    }
    return "bad_settings";
}

// These words are output data, not names of the enumerators: three of them are German, so renaming
// an enumerator must leave them as they are.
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

// Writes an equation as a bare array of three numbers. Nothing in the output names them, so their
// order is part of the format: factor of r, factor of t, right side.
void add_equation(JsonWriter &json, const SystemEquation &equation)
{
    json.integers(std::array<std::int64_t, 3>{
        equation.r_factor, equation.t_factor, equation.right});
}

const char *parameter_word(Parameter parameter)
{
    return parameter == Parameter::r ? "r" : "t";
}

// Writes the key "system" and its object into the object the caller has open. Its parts follow the
// order of working: the equations, the elimination of one parameter, then the substitution for the
// other.
void add_system(JsonWriter &json, const LinearSystem &system)
{
    json.key("system");
    json.begin_array();
    for (const SystemEquation &equation : system.equations)
        add_equation(json, equation);
    json.end_array();
    // The key is left out, not written as null, when there is nothing to tell, so a reader must
    // test for its presence.
    if (system.passed) {
        json.key("passed");
        json.begin_object();
        json.key("rows");
        json.integers(system.passed->equations);
        json.key("times");
        json.integers(std::array<std::int64_t, 2>{system.passed->first_times,
                                                  system.passed->second_times});
        json.end_object();
    }
    const Elimination &e = system.elimination;
    json.key("elimination");
    json.begin_object();
    json.word_field("eliminated", parameter_word(e.eliminated));
    json.key("rows");
    json.integers(e.equations);
    json.key("factors");
    json.integers(e.factors);
    json.key("subtract");
    json.boolean(e.subtract);
    json.key("scaled");
    json.begin_array();
    for (const SystemEquation &equation : e.scaled)
        add_equation(json, equation);
    json.end_array();
    // One equation, so a single array of three numbers, where "scaled" is a list of such arrays.
    json.key("combined");
    add_equation(json, e.combined);
    json.integer_field("value", e.value);
    json.end_object();
    const Substitution &s = system.substitution;
    json.key("substitution");
    json.begin_object();
    json.integer_field("row", s.equation);
    json.integer_field("product", s.product);
    json.integer_field("rest", s.rest);
    json.integer_field("value", s.value);
    json.end_object();
}

// The written lines of the solution, as write_solution gives them.
void add_steps(JsonWriter &json, const Exercise &exercise,
               const PositionSolution &solution)
{
    // The written lines are worked out here from the exercise and its solution; a SheetExercise
    // does not hold them.
    const WrittenSolution written = write_solution(exercise, solution);
    json.key("steps");
    json.begin_object();
    json.key("factors");
    json.begin_array();
    // Each quotient stays a pair of whole numbers, so no rounding enters: -3/2 is written as
    // [-3,2].
    for (const FactorRow &row : written.factor_rows) {
        json.begin_object();
        json.integer_field("row", row.component);
        json.key("k");
        json.integers(
            std::array<std::int64_t, 2>{row.k.numerator, row.k.denominator});
        json.end_object();
    }
    json.end_array();
    // Exactly one of "system" and "points" is written, depending on whether the written solution
    // has a system.
    if (written.system) {
        add_system(json, *written.system);
    } else {
        json.key("points");
        json.begin_array();
        for (const PointRow &row : written.point_rows) {
            json.begin_object();
            json.integer_field("row", row.component);
            json.integer_field("difference", row.difference);
            json.integer_field("r", row.r);
            json.end_object();
        }
        json.end_array();
    }
    if (solution.position == Position::intersecting) {
        json.key("products");
        json.integers(written.products);
    }
    json.end_object();
}

// Which keys follow depends on the position, because a PositionSolution fills different fields for
// parallel directions than for others. "art" comes first and tells which keys to expect.
void add_sheet_exercise(JsonWriter &json, const SheetExercise &e)
{
    const PositionSolution &s = e.solution;
    json.begin_object();
    json.word_field("art", position_word(s.position));
    // Written even when it is 0, which marks an identical exercise without a number.
    if (s.position == Position::identical)
        json.integer_field("number", e.number);
    json.key("values");
    json.integers(shown_values(e.exercise));
    json.key("quotients");
    json.begin_array();
    for (const Fraction &q : s.quotients)
        json.integers(std::array<std::int64_t, 2>{q.numerator, q.denominator});
    json.end_array();
    if (s.position == Position::identical || s.position == Position::parallel) {
        json.integer_field("k", s.k);
        // On identical lines all three r_i of the point test equal s, so the first one serves.
        // With a = (1, 2, 3), u = (2, -1, 4) and b = (7, -1, 15) they are 6/2, -3/-1 and 12/4,
        // each 3. On parallel lines they are not all equal, so there is no s.
        if (s.position == Position::identical)
            json.integer_field("s", s.point_r[0]);
        json.key("pointR");
        json.integers(s.point_r);
    } else {
        json.key("unequal");
        json.integers(s.unequal);
        json.key("pair");
        json.integers(s.pair);
        json.integer_field("check", s.check);
        json.integer_field("r", s.r);
        json.integer_field("t", s.t);
        // Both sides of the check equation are written for either position: equal when the lines
        // intersect, different when they are skew. With a = 1, u = 3, r = 2 the left is 7; with b
        // = 5, t = 1 the right is 7 for w = 2, but 9 for w = 4.
        json.integer_field("left", s.check_left);
        json.integer_field("right", s.check_right);
        if (s.position == Position::intersecting) {
            json.key("point");
            json.integers(s.point);
        }
    }
    // Must come before the object is closed, since it adds the key "steps" to it.
    add_steps(json, e.exercise, s);
    json.end_object();
}

// Without groups, as after a refused mixed draw, this still writes "groups" with an empty array,
// so the key is present on every sheet.
void add_groups(JsonWriter &json, const SheetGroups &groups)
{
    json.key("groups");
    json.begin_array();
    for (const auto &group : groups) {
        json.begin_array();
        for (const SheetExercise &e : group)
            add_sheet_exercise(json, e);
        json.end_array();
    }
    json.end_array();
}

} // namespace

std::string total_json(ValueRange range, const ExerciseTotal &total)
{
    JsonWriter json;
    json.begin_object();
    json.integer_field("count", total.count);
    json.word_field("state", state_word(total.state));
    // Worked out from the range alone, not from the count. "none" does not promise an exercise:
    // range_has_exercise still counts after getting it.
    json.word_field("reason", reason_word(why_no_exercise(range)));
    json.end_object();
    return json.text();
}

std::string sheet_json(const SheetSettings &settings, const Sheet &sheet)
{
    JsonWriter json;
    json.begin_object();
    json.word_field("problem", problem_word(sheet.problem));
    // This and "largest" come from the settings, not from the drawn sheet, so they are written for
    // a refused sheet too.
    json.integer_field("distinct", distinct_exercises(settings.total));
    json.integer_field("largest",
                       largest_per_group(settings.total, settings.groups));
    add_groups(json, sheet.groups);
    json.end_object();
    return json.text();
}

std::string mixed_sheet_json(const MixedSheet &sheet)
{
    JsonWriter json;
    json.begin_object();
    json.word_field("problem", mixed_problem_word(sheet.problem));
    // Unnamed booleans in the order of Position: identical, parallel, intersecting, skew. A range
    // holding only chosen identical and skew exercises gives [true,false,false,true].
    json.key("positions");
    json.begin_array();
    for (bool held : sheet.positions)
        json.boolean(held);
    json.end_array();
    // With "too_few" this lies below the number per group that was asked for. It is still 0 when
    // the settings were refused before the positions were looked at.
    json.integer_field("largest", sheet.largest);
    add_groups(json, sheet.groups);
    json.end_object();
    return json.text();
}
