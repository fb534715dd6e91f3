// The sentences and formulas of an exercise of a line and a plane.
#include "kinds/line_plane/plane_document.h"

#include "kinds/answer_gaps.h"
#include "kinds/data_values.h"
#include "kinds/line_plane/plane_held.h"
#include "kinds/line_plane/plane_picture.h"
#include "kinds/line_plane/plane_words.h"
#include "kinds/lines/lines_document.h"
#include "kinds/plane_forms.h"

#include <array>
#include <cstdlib>
#include <optional>
#include <utility>

namespace {

// n1(a1 + u1 r) + n2(a2 + u2 r) + n3(a3 + u3 r): g's rows put into E.
std::vector<Math> inserted(const LinePlane &e)
{
    std::array<std::vector<Term>, 3> rows;
    // Each row holds two terms, a_i as a bare number and u_i as the factor of r, so a = 1 and u =
    // 3 give 1 + 3r. The order must match e.n, since row i is multiplied by n_i.
    for (std::size_t i = 0; i < 3; i++)
        rows[i] = {{e.a[i]}, {e.u[i], "r"}};
    return {row(inserted_rows(e.n, rows))};
}

// n1a1 + n1u1 r + n2a2 + …: the brackets multiplied out.
std::vector<Math> multiplied_out(const PlaneSolution &s)
{
    // Takes the products already stored by work_out, constant before r term, row by row. With a =
    // (1, 2, 3), u = (2, 1, −1), n = (1, −2, 3) the terms are 1, 2r, −4, −2r, 9, −3r.
    std::vector<Term> terms;
    for (std::size_t i = 0; i < 3; i++) {
        terms.push_back({s.products_a[i]});
        terms.push_back({s.products_u[i], "r"});
    }
    return sum(terms);
}

// Step 3 of the solution and the one-line answer both take D from here, so the two are worded
// alike. Only meaningful where g crosses E; elsewhere the point is just the zeros left by
// work_out.
std::string point_of(const PlaneSolution &s)
{
    return point_words("D", s.point);
}

Piece r_formula(std::int64_t r)
{
    return formula(value_of("r", r));
}

// Builds step 1 as a chain of equations, each row one rearrangement of the row before. For a = (1,
// 2, 3), u = (2, 1, −1), n = (1, −2, 3), d = −3 the rows after multiplying out read −3r + 6 = −3,
// then −3r = −9, then r = 3.
SolutionCell insert_cell(const PlaneExercise &x)
{
    const LinePlane &e = x.shown;
    const PlaneSolution &s = x.solution;
    // The right side stays d until the constant is moved across; only then do the rows show
    // s.right = d − n·a.
    const std::vector<Math> right{number(e.d)};
    std::vector<std::vector<Math>> rows{
        {row({}), inserted_equation(e)},
        {row({sign(Sign::implies)}), row(equated(multiplied_out(s), right))},
    };
    // Tests the coefficient, not the position; the two agree because work_out sets crossing
    // exactly where n·u is not 0.
    if (s.coefficient != 0) {
        rows.push_back(
            {row({sign(Sign::implies)}),
             row(equated(sum({{s.coefficient, "r"}, {s.constant}}), right))});
        rows.push_back(
            {row({sign(Sign::implies)}),
             row(equated(sum({{s.coefficient, "r"}}), {number(s.right)}))});
        // With coefficient 1 the row before already reads r = right, and another would repeat it.
        // Coefficient −1 still needs the division: −r = 4 becomes r = −4.
        if (s.coefficient != 1)
            rows.push_back(
                {row({sign(Sign::implies)}), row({value_of("r", s.r)})});
    } else {
        // The terms with r cancel: 0 · r + 2 = 2.
        rows.push_back(
            {row({sign(Sign::implies)}),
             row(equated(cancelled_terms({"r"}, s.constant), right))});
        // Here right decides the case: 0 = 0 where g lies in E, 0 = c with c not 0 where it is
        // parallel.
        rows.push_back({row({sign(Sign::implies)}), zero_equals(s.right)});
    }
    const auto coordinate = [](std::int64_t i) {
        return formula(row({indexed("x", i)}));
    };
    return {
        {1,
         {words(std::string("(1) ") + insert_step + ": Die Zeilen von g für "),
          coordinate(1), words(", "), coordinate(2), words(" und "),
          coordinate(3),
          words(" in die Koordinatenform eingesetzt, ausmultipliziert und "
                "zusammengefasst:"),
          display(equation_rows(rows))}}};
}

// Writes steps 2 and 3; the leading 2 or 3 of each paragraph is its step number. The two positions
// without a crossing return inside the switch, so the code below it may use r, steps and point,
// which are zeros for them.
SolutionCell case_and_answer_cell(const PlaneExercise &x)
{
    const LinePlane &e = x.shown;
    const PlaneSolution &s = x.solution;
    SolutionCell out;
    switch (s.position) {
    case PlanePosition::lies_in:
        out.push_back(
            {2,
             {words("(2) "), formula(zero_equals(0)), words(" gilt für jedes "),
              formula(row({letter("r")})), words(": g liegt in E.")}});
        out.push_back({3, {words("(3) Also liegt g in E.")}});
        return out;
    case PlanePosition::parallel:
        out.push_back(
            {2,
             {words("(2) "), formula(zero_equals(s.right)),
              words(" ist falsch: g und E haben keinen gemeinsamen Punkt, g "
                    "ist echt parallel zu E.")}});
        out.push_back({3, {words("(3) Also ist g echt parallel zu E.")}});
        return out;
    case PlanePosition::crossing:
        break;
    }
    out.push_back({2,
                   {words("(2) "), r_formula(s.r),
                    words(": g und E haben genau einen gemeinsamen Punkt.")}});
    std::vector<Math> sums;
    // Keeps a_i and r·u_i apart, so that the addition is seen before its result: a = (1, 2, 3) and
    // steps (6, 3, −3) fill the column with 1 + 6, 2 + 3 and 3 − 3, followed by D = (7, 5, 0).
    for (std::size_t i = 0; i < 3; i++)
        sums.push_back(row(sum({{e.a[i]}, {s.steps[i]}})));
    out.push_back(
        {3,
         {words("(3) "), r_formula(s.r), words(" in g einsetzen: "),
          wide(row({vector_name("OD"), sign(Sign::equals), column_of(e.a),
                    sign(Sign::plus), bracketed(s.r), sign(Sign::times),
                    column_of(e.u), sign(Sign::equals), column(std::move(sums)),
                    sign(Sign::equals), column_of(s.point)}))}});
    out.push_back(
        {3,
         {words(std::string("g schneidet E im Punkt ") + point_of(s) + ".")}});
    return out;
}

// The same gaps for every position, so that the form of the question
// names none: the position, r and D's coordinates, each of the last
// "entfällt" where g does not cross E.
std::vector<AnswerLine> quiz_answer(const PlaneSolution &s)
{
    const bool crossing = s.position == PlanePosition::crossing;
    // Without a crossing, r and D are stored as 0, which would look like a real answer; an empty
    // optional marks the gap as not applicable instead.
    const auto value = [&](std::int64_t v) {
        return number_gap(crossing ? std::optional(v) : std::nullopt);
    };
    const std::string otherwise = otherwise_not_applicable();
    return {
        {{{words("Die Gerade g ist zur Ebene E ")},
          position_choice(plane_position_table,
                          static_cast<std::size_t>(s.position))},
         {{words(".")}, std::nullopt}},
        {{{words("Falls g die Ebene E schneidet: "),
           formula(row({letter("r"), sign(Sign::equals)})), words(" ")},
          value(s.r)},
         {{words(otherwise + ".")}, std::nullopt}},
        {{{words("Falls g die Ebene E schneidet: D( ")}, value(s.point[0])},
         {{words(" | ")}, value(s.point[1])},
         {{words(" | ")}, value(s.point[2])},
         {{words(std::string(" )") + otherwise + ".")}, std::nullopt}},
    };
}

// The exercise gets its position and shown numbers, the solution also the results. Coefficient and
// right side hold for every position; r and D are added only where g crosses E, since elsewhere
// their zeros mean nothing.
void add_data(ExerciseDocument &document, const PlaneExercise &x)
{
    const PlaneSolution &s = x.solution;
    const std::string art =
        plane_position_table[static_cast<std::size_t>(s.position)].word;
    document.exercise_data = {{"art", art},
                              {"werte", data_values(shown_values(x.shown))}};
    DataAttributes solved{{"art", art},
                          {"koeffizient", std::to_string(s.coefficient)},
                          {"rechts", std::to_string(s.right)}};
    if (s.position == PlanePosition::crossing) {
        solved.emplace_back("r", std::to_string(s.r));
        solved.emplace_back("punkt", data_values(s.point));
    }
    document.solution_data = std::move(solved);
}

// The Bewertungseinheiten of the steps: g put into E and the equation
// gathered; its case; the position, and D computed where g crosses E.
std::vector<int> step_points(const PlaneSolution &s)
{
    // One entry per step, in step order: 3 + 1 + 2 = 6 points where g crosses E, 3 + 1 + 1 = 5
    // otherwise.
    return {3, 1, s.position == PlanePosition::crossing ? 2 : 1};
}

// Gives the position together with its reason: the equation that remained, or D and its r. The
// paragraph carries 0 where the paragraphs of the worked steps carry their step number.
Paragraph brief_answer(const PlaneSolution &s)
{
    switch (s.position) {
    case PlanePosition::lies_in:
        return {0,
                {words("g liegt in E: "), formula(zero_equals(0)),
                 words(" für jedes "), formula(row({letter("r")})),
                 words(".")}};
    case PlanePosition::parallel:
        return {0,
                {words("g ist echt parallel zu E: "),
                 formula(zero_equals(s.right)), words(".")}};
    case PlanePosition::crossing:
        break;
    }
    return {0,
            {words(std::string("g schneidet E in ") + point_of(s) + " mit "),
             r_formula(s.r), words(".")}};
}

} // namespace

// Also used by the hint of practice step 1, so that the hint and the first row of the worked
// solution show the same equation.
Math inserted_equation(const LinePlane &exercise)
{
    return row(equated(inserted(exercise), {number(exercise.d)}));
}

// Depends on no exercise: it names the vectors by letter only, so one paragraph serves every
// exercise of the kind.
Paragraph plane_names_paragraph()
{
    const auto named = [](const char *name) {
        return formula(row({vector_name(name)}));
    };
    return {
        0,
        {formula(row({letter("g"), sign(Sign::colon), vector_name("x"),
                      sign(Sign::equals), vector_name("a"), sign(Sign::plus),
                      letter("r"), sign(Sign::times), vector_name("u")})),
         words(" mit Stützvektor "), named("a"), words(" und Richtungsvektor "),
         named("u"), words("; "), formula(general_coordinate_form(letter("E"))),
         words(" in Koordinatenform mit dem Normalenvektor "), named("n"),
         words(" aus "), formula(row({indexed("n", 1)})), words(", "),
         formula(row({indexed("n", 2)})), words(" und "),
         formula(row({indexed("n", 3)})), words(".")}};
}

// Two cells: the first holds step 1 alone, the second steps 2 and 3 together.
Solution plane_solution(const PlaneExercise &exercise)
{
    return {{{insert_cell(exercise)}, {case_and_answer_cell(exercise)}}};
}

ExerciseDocument plane_exercise_document(const SheetExercise &held)
{
    const PlaneExercise *exercise = plane_exercise(held);
    // An exercise of another kind gives an empty document rather than a null dereference below.
    if (!exercise)
        return {};
    const LinePlane &e = exercise->shown;
    // The members are given by position, so this order must follow the declaration of
    // ExerciseDocument. The data attributes are set afterwards by add_data.
    ExerciseDocument document{{line_formula("g", "r", e.a, e.u),
                               coordinate_form(letter("E"), e.n, e.d)},
                              plane_solution(*exercise),
                              quiz_answer(exercise->solution),
                              {},
                              {},
                              step_points(exercise->solution),
                              brief_answer(exercise->solution),
                              line_plane_scene(*exercise)};
    add_data(document, *exercise);
    return document;
}
