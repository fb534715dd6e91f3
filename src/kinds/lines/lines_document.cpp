// The sentences and formulas of a sheet of two lines, and the worked
// solution built from the lines a student writes (write_solution).
#include "kinds/lines/lines_document.h"

#include "kinds/answer_gaps.h"
#include "kinds/data_values.h"
#include "kinds/lines/line_exercise.h"
#include "kinds/lines/lines_picture.h"
#include "kinds/lines/lines_sheet_words.h"
#include "sheets/written_solution.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// Builds the whole document of an exercise on two lines: formulas, worked solution, quiz gaps,
// points, short answer and data for the page. lines_exercise_document starts it, and
// worked_solution calls write_solution once and passes the result to the functions of the steps,
// which set its numbers in sentences and formulas. Whether that result has a linear system decides
// the path: without one come directions, point test and answer; with one come directions, system,
// solving, check and answer. Rows count from 0 throughout, and the same index serves for a
// vector's component and for the equation named here.
const std::array<const char *, 3> equation_names{"I", "II", "III"};

// The array is read unchecked, so the row must be 0, 1 or 2; 2 gives III.
const char *equation_name(int row)
{
    return equation_names[static_cast<std::size_t>(row)];
}

// The first cell of a row of a system: the equation's name and a colon.
Math labelled(int equation_row)
{
    return row({label(equation_name(equation_row)), sign(Sign::colon)});
}

// A further step of a row of a system: "⇒ …".
Math then(std::vector<Math> step)
{
    std::vector<Math> parts{sign(Sign::implies)};
    return row(joined(std::move(parts), std::move(step)));
}

// Takes whole numbers only. The factor k of a single component can be a fraction, so
// direction_step builds that cell itself.
Math then_value(const char *name, std::int64_t value)
{
    return then({letter(name), sign(Sign::equals), number(value)});
}

// r t of an equation of the linear system: 5r − 3t.
std::vector<Math> system_sum(const SystemEquation &e)
{
    // The sign of t is part of its factor: 5r − 3t is held as r_factor 5 and t_factor −3.
    return sum({{e.r_factor, "r"}, {e.t_factor, "t"}});
}

// Returns loose parts and not a finished row, so that a caller can make a cell of them with row or
// put the arrow before them with then.
std::vector<Math> equation(std::vector<Math> left, std::int64_t right)
{
    left.push_back(sign(Sign::equals));
    left.push_back(number(right));
    return left;
}

// The question of step 1. The sentence that no k exists and the gap for k in the quiz use it too,
// so all three show the same formula.
Math asked()
{
    return row({vector_name("w"), sign(Sign::equals), letter("k"),
                sign(Sign::times), vector_name("u")});
}

// w⃗ = k u⃗ as a school writes it: u⃗, −u⃗, 2u⃗.
Math multiple_of_u(std::int64_t k)
{
    // A factor of 1 or −1 is not written as a digit: k = −1 gives only a minus before u⃗, while k
    // = −2 keeps its number.
    if (k == 1)
        return vector_name("u");
    if (k == -1)
        return row({sign(Sign::minus), vector_name("u")});
    return row({number(k), sign(Sign::adjacent), vector_name("u")});
}

Piece formula_of(const char *name)
{
    return formula(row({letter(name)}));
}

// Gives r = 4 for use inside a sentence, without the arrow that then_value puts before it in a
// display.
Piece value_formula(const char *name, std::int64_t value)
{
    return formula(value_of(name, value));
}

// Selects the sentence under step 1, the gap for k, the points of step 2 and the solution's data.
// worked_solution branches on written.system instead, so the two must agree; otherwise a solution
// would call the directions collinear and then go on to solve a system.
bool kollinear(const LineExercise &e)
{
    return e.solution.position == Position::identical ||
           e.solution.position == Position::parallel;
}

// Compares w with u component by component, one row for each entry of factor_rows: w = 6 and u = 4
// give 6 = 4k ⇒ k = 3/2. The sentence below the rows is chosen by the position and not by
// comparing the rows again.
SolutionCell direction_step(const LineExercise &e,
                            const WrittenSolution &written)
{
    const Exercise &x = e.exercise;
    std::vector<std::vector<Math>> rows;
    for (const FactorRow &factor : written.factor_rows) {
        const auto i = static_cast<std::size_t>(factor.component);
        rows.push_back(
            {labelled(factor.component),
             row(joined({number(x.w[i]), sign(Sign::equals)},
                        sum({{x.u[i], "k"}}))),
             then({letter("k"), sign(Sign::equals),
                   fraction(factor.k.numerator, factor.k.denominator)})});
    }
    // The number that opens each paragraph matches the step in its heading: 1 here, 2 for the
    // point test or the system, 3 for the answer. Text outside the steps has 0.
    SolutionCell out;
    out.push_back(
        {1,
         {together({words(std::string("(1) ") + directions_step + ": "),
                    formula(asked()), words("?")}),
          display(equation_rows(rows))}});
    if (kollinear(e))
        out.push_back({1,
                       {words("Die Richtungsvektoren sind kollinear (linear "
                              "abhängig): "),
                        formula(row({vector_name("w"), sign(Sign::equals),
                                     multiple_of_u(e.solution.k)})),
                        words(".")}});
    else
        out.push_back(
            {1,
             {words("Es gibt kein "), formula_of("k"), words(" mit "),
              formula(asked()),
              words(": Die Richtungsvektoren sind nicht kollinear.")}});
    return out;
}

// Tests whether B lies on g by solving b = a + r · u in single components: b = 7, a = 1 and u = 3
// give 7 = 1 + 3r ⇒ 3r = 6 ⇒ r = 2. It appends to out because worked_solution puts the answer into
// the same cell behind it.
void point_step(SolutionCell &out, const LineExercise &e,
                const WrittenSolution &written)
{
    const Exercise &x = e.exercise;
    std::vector<std::vector<Math>> rows;
    for (const PointRow &point : written.point_rows) {
        const auto i = static_cast<std::size_t>(point.component);
        // Where u_i is 1, r follows at once, in the column of r.
        rows.push_back({labelled(point.component),
                        row(joined({number(x.b[i]), sign(Sign::equals)},
                                   sum({{x.a[i]}, {x.u[i], "r"}}))),
                        x.u[i] == 1 ? row({})
                                    : then(equation(sum({{x.u[i], "r"}}),
                                                    point.difference)),
                        then_value("r", point.r)});
    }
    out.push_back({2,
                   {words(std::string("(2) ") + point_test_step + " mit " +
                          point_words("B", x.b) + ":"),
                    display(equation_rows(rows))}});
    // If B lies on g, a single r fits all components, so one value is enough for the sentence. The
    // first entry of point_r is also the one that add_data and brief_answer use.
    if (e.solution.position == Position::identical)
        out.push_back(
            {2,
             {words("Für "), value_formula("r", e.solution.point_r[0]),
              words(" liegt B auf g.")}});
    else
        out.push_back(
            {2,
             {words("Die Werte von "), formula_of("r"),
              words(" stimmen nicht überein: B liegt nicht auf g.")}});
}

// Shows the three equations twice, by component and then ordered: 1 + 2r = 4 + 3t becomes 2r − 3t
// = 3. The ordered form is read from system.equations and not worked out here, so those must be in
// component order for I, II and III to mean the same in both displays.
SolutionCell system_step(const LineExercise &e, const LinearSystem &system)
{
    const Exercise &x = e.exercise;
    std::vector<std::vector<Math>> components;
    std::vector<std::vector<Math>> sorted;
    for (int n = 0; n < 3; n++) {
        const auto i = static_cast<std::size_t>(n);
        components.push_back(
            {labelled(n), row(joined(joined(sum({{x.a[i]}, {x.u[i], "r"}}),
                                            {sign(Sign::equals)}),
                                     sum({{x.b[i]}, {x.w[i], "t"}})))});
        sorted.push_back(
            {labelled(n), row(equation(system_sum(system.equations[i]),
                                       system.equations[i].right))});
    }
    return {
        {2,
         {words(std::string("(2) ") + equating_step + ": "),
          formula(row({vector_name("a"), sign(Sign::plus), letter("r"),
                       sign(Sign::times), vector_name("u"), sign(Sign::equals),
                       vector_name("b"), sign(Sign::plus), letter("t"),
                       sign(Sign::times), vector_name("w")})),
          display(equation_rows(components))}},
        {2,
         {words("Geordnet als lineares Gleichungssystem:"),
          display(equation_rows(sorted))}}};
}

// "3 · I − 2 · II": equations with their factors, a factor 1 left out.
std::vector<Math> combination(const Elimination &e)
{
    std::vector<Math> out;
    for (std::size_t n = 0; n < 2; n++) {
        // The sign stands only before the second equation and comes from e.subtract, not from the
        // factor.
        if (n > 0)
            out.push_back(sign(e.subtract ? Sign::minus : Sign::plus));
        if (e.factors[n] != 1) {
            out.push_back(number(e.factors[n]));
            out.push_back(sign(Sign::times));
        }
        out.push_back(label(equation_name(e.equations[n])));
    }
    out.push_back(sign(Sign::colon));
    return out;
}

// "3 · (2r − 4t)": the left side of an equation of a pair passed over.
std::vector<Math> times_left(std::int64_t times, const SystemEquation &e)
{
    std::vector<Math> out;
    if (times != 1) {
        out.push_back(number(times));
        out.push_back(sign(Sign::times));
    }
    // The brackets stay when the factor is left out, so a factor of 1 gives (2r − 4t) by itself.
    out.push_back(sign(Sign::open));
    out = joined(std::move(out), system_sum(e));
    out.push_back(sign(Sign::close));
    return out;
}

// Writes how r and t are found: first the pair that cannot determine them, if one was passed over,
// then the elimination, then the insertion. For I: 2r + t = 7 and II: r − t = 2, adding gives 3r =
// 9 and r = 3; put into I, that leaves t = 1.
SolutionCell solving_step(const LinearSystem &system)
{
    SolutionCell out;
    if (system.passed) {
        const PassedPair &p = *system.passed;
        // Here n is the place within the passed pair, 0 or 1, and not an equation's row;
        // p.equations[n] leads to the row.
        const auto left = [&](std::size_t n, std::int64_t times) {
            return times_left(
                times,
                system.equations[static_cast<std::size_t>(p.equations[n])]);
        };
        const std::string pair = std::string(equation_name(p.equations[0])) +
                                 " und " + equation_name(p.equations[1]);
        // Only left sides matter here. For 2r − 4t and 3r − 6t the factors 3 and 2 show 3 · (2r −
        // 4t) = 2 · (3r − 6t), and such a pair has no single solution whatever stands on the
        // right: it has none or infinitely many.
        const SystemEquation &first =
            system.equations[static_cast<std::size_t>(p.equations[0])];
        // Equal left sides, or of opposite signs, are said as a teacher
        // says them; other multiples are shown.
        if (p.first_times == 1 && p.second_times == 1)
            out.push_back(
                {2,
                 {words(pair + " haben dieselbe linke Seite "),
                  formula(row(system_sum(first))), words(" und bestimmen "),
                  formula_of("r"), words(" und "), formula_of("t"),
                  words(" daher nicht.")}});
        else if (p.first_times == 1 && p.second_times == -1)
            out.push_back({2,
                           {words("Die linken Seiten von " + pair +
                                  " unterscheiden sich nur im Vorzeichen, "
                                  "also bestimmen sie "),
                            formula_of("r"), words(" und "), formula_of("t"),
                            words(" nicht.")}});
        else
            out.push_back(
                {2,
                 {words(pair + " bestimmen "), formula_of("r"), words(" und "),
                  formula_of("t"),
                  words(" nicht, denn ihre Koeffizienten sind proportional: "),
                  formula(row(joined(
                      joined(left(0, p.first_times), {sign(Sign::equals)}),
                      left(1, p.second_times)))),
                  words(".")}});
    }
    const Elimination &e = system.elimination;
    // Eliminating one parameter gives the value of the other first. So with r eliminated, t is
    // kept and solved at once, and r is the one sought by inserting t afterwards.
    const char *kept = e.eliminated == Parameter::r ? "t" : "r";
    const char *sought = e.eliminated == Parameter::r ? "r" : "t";
    std::vector<std::vector<Math>> rows;
    // An equation taken with factor 1 already stands in the ordered system, so only a multiplied
    // one gets a row of its own before the two are combined.
    for (std::size_t n = 0; n < 2; n++) {
        if (e.factors[n] != 1)
            rows.push_back(
                {row({number(e.factors[n]), sign(Sign::times),
                      label(equation_name(e.equations[n])), sign(Sign::colon)}),
                 row(equation(system_sum(e.scaled[n]), e.scaled[n].right))});
    }
    // The factor left on the kept parameter in the combined equation; it decides whether a
    // division still has to be shown.
    const std::int64_t kept_factor = e.eliminated == Parameter::r
                                         ? e.combined.t_factor
                                         : e.combined.r_factor;
    std::vector<Math> combined{
        row(combination(e)),
        row(equation(system_sum(e.combined), e.combined.right))};
    // With factor 1 the combined equation already reads as the value, and a third cell would
    // repeat it. 3r = 9 still needs ⇒ r = 3, and −t = 4 needs ⇒ t = −4.
    if (kept_factor != 1)
        combined.push_back(then_value(kept, e.value));
    rows.push_back(std::move(combined));
    std::array<int, 2> pair = e.equations;
    std::sort(pair.begin(), pair.end());
    out.push_back({2,
                   {formula_of(sought),
                    words(std::string(" aus ") + equation_name(pair[0]) +
                          " und " + equation_name(pair[1]) + " eliminieren:"),
                    display(equation_rows(rows))}});
    const Substitution &s = system.substitution;
    const SystemEquation &used =
        system.equations[static_cast<std::size_t>(s.equation)];
    // The used equation is split by role from here on: one factor belongs to the parameter still
    // sought, the other is multiplied by the value just found.
    const bool r_sought = e.eliminated == Parameter::r;
    const std::int64_t sought_factor = r_sought ? used.r_factor : used.t_factor;
    // The known parameter as a term without a letter: its factor together with the value that
    // replaces it, so 2r with r = 3 is held as 2 and 3.
    const Term put{r_sought ? used.t_factor : used.r_factor, "", true, e.value};
    const Term sought_term{sought_factor, sought};
    // The term of r stays before that of t whichever is sought, so the row can be compared with
    // the ordered system. The second cell has the sought term alone against s.rest: 2r + t = 7
    // with r = 3 leaves t = 1.
    std::vector<Math> cells{
        row(equation(sum(r_sought ? std::vector<Term>{sought_term, put}
                                  : std::vector<Term>{put, sought_term}),
                     used.right)),
        then(equation(sum({{sought_factor, sought}}), s.rest))};
    // As in the elimination, a factor of 1 has already given the value in the cell before.
    if (sought_factor != 1)
        cells.push_back(then_value(sought, s.value));
    out.push_back({2,
                   {value_formula(kept, e.value),
                    words(std::string(" in ") + equation_name(s.equation) +
                          " einsetzen:"),
                    display(equation_rows({cells}))}});
    return out;
}

// Where the equation of the check is a multiple of one that determined r
// and t, it holds for them of itself; `system` says so, or "".
std::string multiple_of_pair(const PositionSolution &s,
                             const LinearSystem &system)
{
    // The empty string tells check_step to leave the sentence out; the calculation of the check is
    // shown in either case.
    if (!system.passed)
        return "";
    const PassedPair &p = *system.passed;
    // The remark applies only if the checked equation belongs to the passed pair. It may be either
    // member, so the partner and both factors are picked to match.
    const bool first = p.equations[0] == s.check;
    if (!first && p.equations[1] != s.check)
        return "";
    const int other = first ? p.equations[1] : p.equations[0];
    const std::int64_t check_times = first ? p.first_times : p.second_times;
    const std::int64_t other_times = first ? p.second_times : p.first_times;
    const SystemEquation &checked =
        system.equations[static_cast<std::size_t>(s.check)];
    const SystemEquation &determining =
        system.equations[static_cast<std::size_t>(other)];
    // Proportional left sides are not enough; the right sides must have the same ratio. For 2r −
    // 4t = 6 with factor 3 and the checked 3r − 6t = 9 with factor 2, both products are 18 and the
    // remark holds. With 10 in place of 9, 20 and 18 differ and nothing is said.
    if (check_times * checked.right != other_times * determining.right)
        return "";
    // Equal factors mean the same equation. Factors 1 and −1 count as a multiple, since all signs
    // are turned.
    return std::string(equation_name(s.check)) + " ist " +
           (check_times == other_times ? "dieselbe Gleichung wie "
                                       : "ein Vielfaches von ") +
           equation_name(other) + " und gilt daher für dieselben r und t.";
}

// Puts r and t into equation s.check, the side of g in one row and that of h in the next: a = 1, u
// = 2 and r = 3 give 7 for g. The closing sentence compares check_left with check_right, while
// answer_step goes by the position, so both must come from the same solution.
SolutionCell check_step(const LineExercise &e, const LinearSystem &system)
{
    const Exercise &x = e.exercise;
    const PositionSolution &s = e.solution;
    const auto c = static_cast<std::size_t>(s.check);
    SolutionCell out;
    const std::string same = multiple_of_pair(s, system);
    if (!same.empty())
        out.push_back({2, {words(same)}});
    out.push_back(
        {2,
         {words(std::string("Probe in ") + equation_name(s.check) + " mit "),
          value_formula("r", s.r), words(" und "), value_formula("t", s.t),
          words(":"),
          display(equation_rows(
              {{row(equation(sum({{x.a[c]}, {x.u[c], "", true, s.r}}),
                             s.check_left))},
               {row(equation(sum({{x.b[c]}, {x.w[c], "", true, s.t}}),
                             s.check_right))}}))}});
    if (s.check_left == s.check_right)
        out.push_back({2,
                       {formula(row({number(s.check_left), sign(Sign::equals),
                                     number(s.check_right)})),
                        words(": Die Gleichung ist erfüllt.")}});
    else
        out.push_back({2,
                       {words("Widerspruch: "),
                        formula(row({number(s.check_left), sign(Sign::unequal),
                                     number(s.check_right)})),
                        words(".")}});
    return out;
}

void answer_step(SolutionCell &out, const LineExercise &e,
                 const WrittenSolution &written)
{
    const Exercise &x = e.exercise;
    const PositionSolution &s = e.solution;
    // Three positions are finished with one sentence and return. Intersecting lines leave the
    // switch, because S still has to be calculated.
    switch (s.position) {
    case Position::identical:
        out.push_back({3, {words("(3) Also sind g und h identisch.")}});
        return;
    case Position::parallel:
        out.push_back({3, {words("(3) Also sind g und h echt parallel.")}});
        return;
    case Position::skew:
        out.push_back({3,
                       {words("(3) g und h sind windschief: Die "
                              "Richtungsvektoren sind nicht kollinear, und es "
                              "gibt keinen gemeinsamen Punkt.")}});
        return;
    case Position::intersecting:
        break;
    }
    // The column between the formula and the finished point, showing how each coordinate arises: a
    // = 1, u = 2 and r = 3 give 1 + 6, and S has 7 there.
    std::vector<Math> sums;
    for (std::size_t i = 0; i < 3; i++)
        sums.push_back(row(sum({{x.a[i]}, {written.products[i]}})));
    out.push_back(
        {3,
         {words("(3) "), value_formula("r", s.r), words(" in g einsetzen: "),
          wide(row({vector_name("OS"), sign(Sign::equals), column_of(x.a),
                    sign(Sign::plus), bracketed(s.r), sign(Sign::times),
                    column_of(x.u), sign(Sign::equals), column(std::move(sums)),
                    sign(Sign::equals), column_of(s.point)}))}});
    out.push_back({3,
                   {words("g und h schneiden sich im Punkt " +
                          point_words("S", s.point) + ".")}});
}

} // namespace

// Writes a line with the numbers of its exercise as columns; names_paragraph writes the same form
// with the names of the vectors.
Math line_formula(const char *name, const char *parameter, const Vector &point,
                  const Vector &direction)
{
    return row({letter(name), sign(Sign::colon), vector_name("x"),
                sign(Sign::equals), column_of(point), sign(Sign::plus),
                letter(parameter), sign(Sign::times), column_of(direction)});
}

// Introduces the names that the solutions use. It takes no exercise, so its text is the same for
// any sheet; B is named here because the point test of step 2 refers to it.
Paragraph names_paragraph()
{
    const auto line = [](const char *name, const char *point,
                         const char *parameter, const char *direction) {
        return formula(row({letter(name), sign(Sign::colon), vector_name("x"),
                            sign(Sign::equals), vector_name(point),
                            sign(Sign::plus), letter(parameter),
                            sign(Sign::times), vector_name(direction)}));
    };
    const auto named = [](const char *name) {
        return formula(row({vector_name(name)}));
    };
    return {0,
            {line("g", "a", "r", "u"), words(" mit Stützvektor "), named("a"),
             words(" und Richtungsvektor "), named("u"), words("; "),
             line("h", "b", "t", "w"), words(" mit Stützvektor "), named("b"),
             words(" (Stützpunkt B) und Richtungsvektor "), named("w"),
             words(".")}};
}

// Gives plain text and not a formula, so that a point can be joined into a sentence. Thin spaces
// stand on both sides of each bar.
std::string point_words(const char *name, const Vector &values)
{
    return std::string(name) + "(" + shown_number(values[0]) + "\u2009|\u2009" +
           shown_number(values[1]) + "\u2009|\u2009" + shown_number(values[2]) +
           ")";
}

Solution worked_solution(const LineExercise &exercise)
{
    const WrittenSolution written =
        write_solution(exercise.exercise, exercise.solution);
    SolutionCell directions = direction_step(exercise, written);
    // Without a system the solution is one row of two cells, with the answer directly under the
    // point test. With one it has three rows: directions beside the system, solving beside the
    // check, and the answer in a cell of its own.
    if (!written.system) {
        SolutionCell rest;
        point_step(rest, exercise, written);
        answer_step(rest, exercise, written);
        return {{{directions, rest}}};
    }
    SolutionCell answer;
    answer_step(answer, exercise, written);
    return {
        {{directions, system_step(exercise, *written.system)},
         {solving_step(*written.system), check_step(exercise, *written.system)},
         {answer}},
        true};
}

namespace {

// The same gaps for every position, so that the form of the question
// names none: the position, k and the three coordinates of S, each of the
// last "entfällt" where it does not apply.
std::vector<AnswerLine> quiz_answer(const LineExercise &e)
{
    const PositionSolution &s = e.solution;
    const bool crossing = s.position == Position::intersecting;
    // Without an intersection the gap gets no value, so the point of the solution is not read for
    // lines that have none.
    const auto coordinate = [&](std::size_t i) {
        return number_gap(crossing ? std::optional(s.point[i]) : std::nullopt);
    };
    const std::string otherwise = otherwise_not_applicable();
    return {
        {{{words("Die Geraden sind ")},
          position_choice(line_positions,
                          static_cast<std::size_t>(s.position))},
         {{words(".")}, std::nullopt}},
        {{{words("Falls die Richtungsvektoren kollinear sind: "),
           formula(asked()), words(" mit "),
           formula(row({letter("k"), sign(Sign::equals)})), words(" ")},
          number_gap(kollinear(e) ? std::optional(s.k) : std::nullopt)},
         {{words(otherwise + ".")}, std::nullopt}},
        {{{words("Falls g und h sich schneiden: S( ")}, coordinate(0)},
         {{words(" | ")}, coordinate(1)},
         {{words(" | ")}, coordinate(2)},
         {{words(std::string(" )") + otherwise + ".")}, std::nullopt}},
    };
}

// What the page's checks read of an exercise and of its solution.
void add_data(ExerciseDocument &document, const LineExercise &e)
{
    const PositionSolution &s = e.solution;
    const std::string art =
        line_positions[static_cast<std::size_t>(s.position)].word;
    DataAttributes shown;
    DataAttributes solved;
    // A number of 0 stands for an exercise without one, and the attribute is then left out of both
    // sets.
    if (e.number != 0) {
        shown.emplace_back("nummer", std::to_string(e.number));
        solved.emplace_back("nummer", std::to_string(e.number));
    }
    shown.emplace_back("art", art);
    shown.emplace_back("werte", data_values(shown_values(e.exercise)));
    solved.emplace_back("art", art);
    // Only values that the position has are written: k for collinear directions, with s as the r
    // at which B lies on g if the lines are identical; otherwise r and t, with the point if the
    // lines meet.
    if (kollinear(e)) {
        solved.emplace_back("k", std::to_string(s.k));
        if (s.position == Position::identical)
            solved.emplace_back("s", std::to_string(s.point_r[0]));
    } else {
        solved.emplace_back("r", std::to_string(s.r));
        solved.emplace_back("t", std::to_string(s.t));
        if (s.position == Position::intersecting)
            solved.emplace_back("punkt", data_values(s.point));
    }
    document.exercise_data = std::move(shown);
    document.solution_data = std::move(solved);
}

// The Bewertungseinheiten of the steps: the directions compared in three
// components; the point test, or two equations solved and the third
// checked; the position, and S computed where the lines meet.
std::vector<int> step_points(const LineExercise &e)
{
    // One entry for each of steps 1 to 3: 2, 2, 1 for identical or parallel lines, 2, 3, 1 for
    // skew ones and 2, 3, 3 for intersecting ones, so 5, 6 or 8 in total.
    const Position p = e.solution.position;
    const bool crossing = p == Position::intersecting;
    return {2, kollinear(e) ? 2 : 3, crossing ? 3 : 1};
}

// The answer in one line: the position, and what shows it.
Paragraph brief_answer(const LineExercise &e)
{
    const PositionSolution &s = e.solution;
    std::vector<Piece> pieces{words(
        std::string(line_positions[static_cast<std::size_t>(s.position)].name) +
        ": ")};
    // This piece and r_and_t are built for any position, but each is used only where its values
    // mean something: this one for identical and parallel lines, r and t for the other two.
    const Piece directions = formula(
        row({vector_name("w"), sign(Sign::equals), multiple_of_u(s.k)}));
    const std::vector<Piece> r_and_t{value_formula("r", s.r), words(", "),
                                     value_formula("t", s.t)};
    switch (s.position) {
    case Position::identical:
        pieces.insert(pieces.end(),
                      {directions, words(", B liegt für "),
                       value_formula("r", s.point_r[0]), words(" auf g.")});
        break;
    case Position::parallel:
        pieces.insert(pieces.end(),
                      {directions, words(", B liegt nicht auf g.")});
        break;
    case Position::intersecting:
        pieces.push_back(words(point_words("S", s.point) + " mit "));
        pieces.insert(pieces.end(), r_and_t.begin(), r_and_t.end());
        pieces.push_back(words("."));
        break;
    case Position::skew:
        // For skew lines r and t solve only two of the equations. The pair is therefore named and
        // the failed check added, such as 7 ≠ 5; without them the values would read like those of
        // a common point.
        pieces.push_back(words(std::string("aus ") + equation_name(s.pair[0]) +
                               " und " + equation_name(s.pair[1]) + " "));
        pieces.insert(pieces.end(), r_and_t.begin(), r_and_t.end());
        pieces.insert(
            pieces.end(),
            {words(std::string(", Probe in ") + equation_name(s.check) + ": "),
             formula(row({number(s.check_left), sign(Sign::unequal),
                          number(s.check_right)})),
             words(".")});
        break;
    }
    return {0, std::move(pieces)};
}

} // namespace

ExerciseDocument lines_exercise_document(const SheetExercise &held)
{
    const LineExercise *lines = line_exercise(held);
    // An exercise of another kind gives an empty document and not an error, so a caller has to
    // choose the function that fits the kind.
    if (!lines)
        return {};
    const LineExercise &exercise = *lines;
    const Exercise &x = exercise.exercise;
    // The values are assigned by position, so their order must follow the fields of
    // ExerciseDocument. The data attributes are set afterwards by add_data, which needs the
    // finished object.
    ExerciseDocument document{
        {line_formula("g", "r", x.a, x.u), line_formula("h", "t", x.b, x.w)},
        worked_solution(exercise),
        quiz_answer(exercise),
        {},
        {},
        step_points(exercise),
        brief_answer(exercise),
        lines_scene(exercise)};
    add_data(document, exercise);
    return document;
}
