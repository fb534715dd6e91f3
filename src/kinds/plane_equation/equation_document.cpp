// The sentences and formulas of an exercise of a plane's equation.
#include "kinds/plane_equation/equation_document.h"

#include "kinds/answer_gaps.h"
#include "kinds/data_values.h"
#include "kinds/lines/lines_document.h"
#include "kinds/plane_equation/equation_held.h"
#include "kinds/plane_equation/equation_picture.h"
#include "kinds/plane_equation/equation_words.h"
#include "kinds/plane_forms.h"

#include <cstdlib>
#include <utility>

namespace {

// Turns one exercise with its worked solution into everything a sheet writes about it: the given
// plane, the solution steps, the quiz gaps, a short answer, the points for each step, the picture
// and the data attributes. equation_exercise_document is the entry; it fetches the exercise and
// hands it to one builder after another. The builders set the numbers already stored in `shown`
// and `solution` rather than solving again, so those two must agree. Points as givens need one
// step more than a parameter form, and normal_step_of, equation_solution and step_points must keep
// the same count and order of steps.
const char *const point_names[] = {"A", "B", "C"};

// Starts from a string of one bracket so that the rest can be appended; step 2 gives "(2) ", then
// the name and ": ".
std::string step_heading(int step, const char *name)
{
    std::string heading(1, '(');
    heading += std::to_string(step);
    heading += ") ";
    heading += name;
    heading += ": ";
    return heading;
}

Math named(const char *name)
{
    return vector_name(name);
}

// "v⃗ × w⃗", or "AB⃗ × AC⃗".
Math cross_of(PlaneGiven given)
{
    const auto names = spanning_names(given);
    return row({named(names[0]), sign(Sign::cross), named(names[1])});
}

// The same with each product worked out: "−6 − 4".
Math component_differences(const Vector &v, const Vector &w, std::size_t i)
{
    // The indices run in a circle: i = 0 takes 1 and 2, i = 1 takes 2 and 0, i = 2 takes 0 and 1.
    // That order already gives the middle component its right sign. cross_component must use the
    // same indices, as normal_cell sets both columns side by side.
    const std::size_t j = (i + 1) % 3;
    const std::size_t k = (i + 2) % 3;
    // The second product goes in negated, as a term of a sum: for v = (1, 2, 3), w = (4, 5, 6) and
    // i = 0 the terms are 12 and −15.
    return row(sum({{v[j] * w[k]}, {-(v[k] * w[j])}}));
}

// n1 · x1 + n2 · x2 + n3 · x3 = products = d, the terms with n_i = 0 left
// out, and each step that would only repeat the last one.
std::vector<Math> dot_with_normal(const Vector &n, const Vector &x,
                                  std::int64_t d)
{
    std::vector<Term> terms;
    std::vector<Term> products;
    // Counts the nonzero components of n, not of the products, since a coordinate of x may be 0
    // while its term still counts.
    int nonzero = 0;
    for (std::size_t i = 0; i < 3; i++) {
        terms.push_back({n[i], "", true, x[i]});
        products.push_back({n[i] * x[i]});
        nonzero += n[i] != 0 ? 1 : 0;
    }
    std::vector<Math> out = sum(terms);
    // With one nonzero component the sum of products is a single number, equal to d, and would
    // stand there twice. For n = (2, 3, 0) and x = (1, 4, 5) the steps are 2 · 1 + 3 · 4, then 2 +
    // 12, then 14.
    if (nonzero > 1) {
        out.push_back(sign(Sign::equals));
        out = joined(std::move(out), sum(products));
    }
    // True where the only nonzero component of n is 1 or −1: for n = (0, −1, 0) and x = (5, 2, 1)
    // the lone term is already −2, which is d. A shortened normal vector with two zeros is of this
    // kind, so its row ends after the first sum.
    bool plain = false;
    for (std::size_t i = 0; i < 3; i++)
        plain = plain || (nonzero == 1 && std::llabs(n[i]) == 1);
    if (!plain) {
        out.push_back(sign(Sign::equals));
        // d is written as it was passed, not worked out here, so x must be a point of the plane or
        // the row states a false equation.
        out.push_back(number(d));
    }
    return out;
}

SolutionCell spanning_cell(const EquationExercise &x)
{
    // The rows write B − A = v and C − A = w with v and w taken from the exercise, which holds
    // only while points_of gives A, B, C in this order.
    const std::array<Vector, 3> points = points_of(x.shown);
    const auto spanning = [&](const char *name, const Vector &to,
                              const Vector &v) {
        return wide(row({named(name), sign(Sign::equals), column_of(to),
                         sign(Sign::minus), column_of(points[0]),
                         sign(Sign::equals), column_of(v)}));
    };
    return {{1,
             {words(step_heading(1, spanning_step) +
                    "Spitze minus Fuß, vom Punkt A aus: "),
              spanning("AB", points[1], x.shown.v),
              spanning("AC", points[2], x.shown.w)}}};
}

SolutionCell normal_cell(const EquationExercise &x)
{
    const SpannedPlane &e = x.shown;
    const EquationSolution &s = x.solution;
    const int step = normal_step_of(x.given);
    // One entry for each component in both columns, filled by the same index, so that each
    // difference stands level with the products it comes from.
    std::vector<Math> products;
    std::vector<Math> differences;
    for (std::size_t i = 0; i < 3; i++) {
        products.push_back(cross_component(e.v, e.w, i));
        differences.push_back(component_differences(e.v, e.w, i));
    }
    const Math cross = row({cross_of(x.given), sign(Sign::equals),
                            column_of(e.v), sign(Sign::cross), column_of(e.w),
                            sign(Sign::equals), column(std::move(products)),
                            sign(Sign::equals), column(std::move(differences)),
                            sign(Sign::equals), column_of(s.cross)});
    SolutionCell out{
        {step,
         {words(step_heading(step, normal_step) +
                "Das Kreuzprodukt der Spannvektoren steht senkrecht auf "
                "beiden: "),
          wide(cross)}}};
    // With a factor of 1 the cross product is itself the normal vector, so the cell ends here
    // instead of multiplying by 1/1.
    if (s.factor == 1) {
        out.push_back({step,
                       {words("Seine Komponenten haben keinen gemeinsamen "
                              "Teiler: "),
                        formula(row({named("n"), sign(Sign::equals),
                                     column_of(s.normal)}))}});
        return out;
    }
    // A cross product of (6, −3, 9) with factor 3 is written as 1/3 times that column, giving (2,
    // −1, 3). The fraction needs a factor other than 0, so the spanning vectors must not be
    // parallel.
    out.push_back(
        {step,
         {words("Seine Komponenten haben den gemeinsamen Teiler " +
                shown_number(s.factor) + "; gekürzt: "),
          formula(row({named("n"), sign(Sign::equals), fraction(1, s.factor),
                       sign(Sign::times), column_of(s.cross),
                       sign(Sign::equals), column_of(s.normal)}))}});
    return out;
}

SolutionCell coordinate_cell(const EquationExercise &x)
{
    const SpannedPlane &e = x.shown;
    const EquationSolution &s = x.solution;
    const bool points = x.given == PlaneGiven::points;
    // The step right after the normal vector: 3 for points, 2 for a parameter form. All three
    // entries below carry this number.
    const int step = normal_step_of(x.given) + 1;
    const Math point = named(points ? "OA" : "p");
    std::vector<Math> d_row{letter("d"), sign(Sign::equals),
                            named("n"),  sign(Sign::times),
                            point,       sign(Sign::equals)};
    // The check uses a second point of the plane, since putting in the point that gave d would
    // only repeat that calculation. For three points it is named B, which the reader already has;
    // otherwise it is called P.
    const std::string check_name = points ? "B" : "P";
    std::string check_words =
        "Probe mit " + point_words(check_name.c_str(), s.check);
    // P is not among the givens of a parameter form, so the sentence names its parameters: t = 1
    // for the point reached along w, s = 1 for the one reached along v.
    if (!points)
        check_words += s.check_on_w ? ", dem Punkt für s = 0 und t = 1"
                                    : ", dem Punkt für s = 1 und t = 0";
    return {
        {step,
         {words(step_heading(step, coordinate_step) +
                (points ? "d aus dem Punkt A:" : "d aus dem Stützvektor:")),
          display(row(joined(std::move(d_row),
                             dot_with_normal(s.normal, e.p, s.right))))}},
        {step,
         {words("Also "),
          formula(coordinate_form(letter("E"), s.normal, s.right)),
          words(".")}},
        {step,
         {words(check_words + ":"),
          display(row(dot_with_normal(s.normal, s.check, s.right))),
          words(check_name + " liegt in E.")}},
    };
}

// The quiz's gaps: the cross product, and the coordinate form in the one
// form that the question names, so that every right answer is taken.
std::vector<AnswerLine> quiz_answer(const EquationExercise &x)
{
    const EquationSolution &s = x.solution;
    // The gaps take their normal vector and right side from plane_key, not from the solution,
    // whose signs may be the opposite ones. Under the rule in the question, −2, 1, 3 with d = 5 is
    // asked for as 2, −1, −3 with d = −5.
    const auto [normal, right] = plane_key(s);
    const auto gap = [](std::int64_t value) { return number_gap(value); };
    // The text after a coefficient's gap: x with its index, then a plus, or the equals sign before
    // the gap of the right side. The plus signs are fixed, so a negative coefficient is entered
    // with its sign.
    const auto term = [](std::int64_t i, bool last) {
        return formula(
            row({indexed("x", i), sign(last ? Sign::equals : Sign::plus)}));
    };
    // Each part pairs a text with the gap that follows it, and std::nullopt marks text without
    // one. Coefficients of 0 get a gap too, so the gaps don't give away which x is absent.
    return {
        {{{words("Kreuzprodukt: "),
           formula(row({cross_of(x.given), sign(Sign::equals)})), words(" (")},
          gap(s.cross[0])},
         {{words(" | ")}, gap(s.cross[1])},
         {{words(" | ")}, gap(s.cross[2])},
         {{words(")")}, std::nullopt}},
        {{{words("Koordinatenform mit gekürztem Normalenvektor, n\u2081 > 0 "
                 "(ist n\u2081 = 0, dann die erste von 0 verschiedene "
                 "Komponente positiv); ein fehlendes x hat den Koeffizienten "
                 "0:")},
          std::nullopt}},
        {{{formula(row({letter("E"), sign(Sign::colon)})), words(" ")},
          gap(normal[0])},
         {{words(" "), term(1, false), words(" ")}, gap(normal[1])},
         {{words(" "), term(2, false), words(" ")}, gap(normal[2])},
         {{words(" "), term(3, true), words(" ")}, gap(right)},
         {{words(".")}, std::nullopt}},
    };
}

void add_data(ExerciseDocument &document, const EquationExercise &x)
{
    const EquationSolution &s = x.solution;
    const bool points = x.given == PlaneGiven::points;
    // Only what the exercise shows goes in here; the numbers found on the way go into the
    // solution's data below.
    document.exercise_data = {
        {"art", "ebene"},
        {"werte", data_values(shown_values(x.shown, x.given))},
        {"gegeben", points ? "punkte" : "parameterform"}};
    DataAttributes solved{{"art", "ebene"}};
    // For points the spanning vectors are a result of the first step and belong to the solution,
    // as six numbers, v before w. In a parameter form they are already given.
    if (points) {
        const std::array<std::int64_t, 6> spanning{x.shown.v[0], x.shown.v[1],
                                                   x.shown.v[2], x.shown.w[0],
                                                   x.shown.w[1], x.shown.w[2]};
        solved.emplace_back("spannvektoren", data_values(spanning));
    }
    // The cross product is stored before shortening, beside the factor; the normal vector keeps
    // the sign of the worked solution, not that of the quiz.
    solved.emplace_back("kreuzprodukt", data_values(s.cross));
    solved.emplace_back("faktor", std::to_string(s.factor));
    solved.emplace_back("normale", data_values(s.normal));
    solved.emplace_back("rechts", std::to_string(s.right));
    solved.emplace_back("probe", data_values(s.check));
    document.solution_data = std::move(solved);
}

// The Bewertungseinheiten of the steps: the spanning vectors; the cross
// product and its shortening; d, the coordinate form and the check.
std::vector<int> step_points(PlaneGiven given)
{
    // One entry for each step, in the order of the solution's rows: 6 points in all for three
    // given points, 5 for a parameter form, which lacks the first step.
    if (given == PlaneGiven::points)
        return {1, 3, 2};
    return {3, 2};
}

Paragraph brief_answer(const EquationSolution &s)
{
    // Uses the normal vector as the worked solution ends with it, so its signs may differ from
    // those the quiz asks for.
    return {0,
            {formula(coordinate_form(letter("E"), s.normal, s.right)),
             words(" mit "),
             formula(row(
                 {named("n"), sign(Sign::equals), inline_vector(s.normal)})),
             words(".")}};
}

std::vector<Math> given_of(const EquationExercise &x)
{
    if (x.given == PlaneGiven::parameters)
        return {parameter_form(letter("E"), x.shown.p, "s", x.shown.v, "t",
                               x.shown.w)};
    // Names and points are paired by index, so point_names must follow the order of points_of.
    const std::array<Vector, 3> points = points_of(x.shown);
    std::vector<Math> given;
    for (std::size_t i = 0; i < 3; i++)
        given.push_back(point_formula(point_names[i], points[i]));
    return given;
}

} // namespace

// Writes one component with its numbers still unmultiplied, on the circular indices of
// component_differences. The first factor opens the formula and needs no brackets; the others
// follow a sign, so they go through `bracketed`: v = (1, −2, 3), w = (4, 5, −6) and i = 0 give −2
// · (−6) − 3 · 5.
Math cross_component(const Vector &v, const Vector &w, std::size_t i)
{
    const std::size_t j = (i + 1) % 3;
    const std::size_t k = (i + 2) % 3;
    return row({number(v[j]), sign(Sign::times), bracketed(w[k]),
                sign(Sign::minus), bracketed(v[k]), sign(Sign::times),
                bracketed(w[j])});
}

// The names in the order v, w, without arrows, which the caller adds. They point to string
// literals and so stay valid after the call.
std::array<const char *, 2> spanning_names(PlaneGiven given)
{
    if (given == PlaneGiven::points)
        return {"AB", "AC"};
    return {"v", "w"};
}

// Three points first need a step that forms the spanning vectors, which pushes the normal vector
// to step 2.
int normal_step_of(PlaneGiven given)
{
    return given == PlaneGiven::points ? 2 : 1;
}

// Takes no exercise: it explains the names for both ways of giving a plane, tying p, v and w to
// OA, AB and AC, so it must stay in line with spanning_names and coordinate_cell.
Paragraph equation_names_paragraph()
{
    const auto vector_of = [](const char *name) {
        return formula(row({named(name)}));
    };
    return {0,
            {formula(row({letter("E"), sign(Sign::colon), named("x"),
                          sign(Sign::equals), named("p"), sign(Sign::plus),
                          letter("s"), sign(Sign::times), named("v"),
                          sign(Sign::plus), letter("t"), sign(Sign::times),
                          named("w")})),
             words(" in Parameterform mit Stützvektor "),
             vector_of("p"),
             words(" und den Spannvektoren "),
             vector_of("v"),
             words(" und "),
             vector_of("w"),
             words(" (durch drei Punkte A, B und C: "),
             formula(row({named("p"), sign(Sign::equals), named("OA")})),
             words(", "),
             formula(row({named("v"), sign(Sign::equals), named("AB")})),
             words(" und "),
             formula(row({named("w"), sign(Sign::equals), named("AC")})),
             words("); "),
             formula(general_coordinate_form(letter("E"))),
             words(" in Koordinatenform mit dem Normalenvektor "),
             vector_of("n"),
             words(" aus "),
             formula(row({indexed("n", 1)})),
             words(", "),
             formula(row({indexed("n", 2)})),
             words(" und "),
             formula(row({indexed("n", 3)})),
             words(".")}};
}

Solution equation_solution(const EquationExercise &exercise)
{
    Solution solution;
    // The row of step 1 exists only for points; the order of these rows must match the numbers the
    // cells print in their headings.
    if (exercise.given == PlaneGiven::points)
        solution.rows.push_back({spanning_cell(exercise)});
    solution.rows.push_back({normal_cell(exercise)});
    solution.rows.push_back({coordinate_cell(exercise)});
    return solution;
}

ExerciseDocument equation_exercise_document(const SheetExercise &held)
{
    const EquationExercise *exercise = equation_exercise(held);
    // An exercise that equation_exercise does not recognise gives an empty document instead of a
    // null dereference below.
    if (!exercise)
        return {};
    // The members are filled by position, so this list must follow the order in which
    // ExerciseDocument declares them.
    ExerciseDocument document{given_of(*exercise),
                              equation_solution(*exercise),
                              quiz_answer(*exercise),
                              {},
                              {},
                              step_points(exercise->given),
                              brief_answer(exercise->solution),
                              equation_scene(*exercise)};
    // Runs once the document exists, because it assigns the data of the exercise and of the
    // solution directly to its members.
    add_data(document, *exercise);
    return document;
}
