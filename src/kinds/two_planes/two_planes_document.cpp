// The sentences and formulas of an exercise of two planes.
#include "kinds/two_planes/two_planes_document.h"

#include "kinds/answer_gaps.h"
#include "kinds/data_values.h"
#include "kinds/lines/lines_document.h"
#include "kinds/plane_forms.h"
#include "kinds/two_planes/two_planes_held.h"
#include "kinds/two_planes/two_planes_picture.h"
#include "kinds/two_planes/two_planes_words.h"

#include <array>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

namespace {

// Turns a solved exercise of two planes into what a sheet prints: the task, the three-step worked
// solution, the quiz gaps, the brief answer and the data attributes. The numbers come ready from
// TwoPlanesSolution; the code here only arranges them, apart from shortening the direction vector
// for the quiz. two_planes_exercise_document is the entry that gathers all parts, and the solution
// runs from insert_cell (step 1) to case_and_answer_cell (steps 2 and 3). Both branch on the
// position, and where the planes intersect also on the parameter solved for, so a new position or
// parameter has to be followed through each of these functions.
Piece plane_name(std::int64_t index)
{
    return formula(row({indexed("E", index)}));
}

// n1p1 + n1v1 s + n1w1 t + n2p2 + …: the brackets multiplied out.
std::vector<Math> multiplied_out(const TwoPlanesSolution &s)
{
    // Each component gives three terms in the order constant, s, t, so the row can be read bracket
    // by bracket against the inserted equation before it; like terms are not yet gathered.
    std::vector<Term> terms;
    for (std::size_t i = 0; i < 3; i++) {
        terms.push_back({s.products_p[i]});
        terms.push_back({s.products_v[i], "s"});
        terms.push_back({s.products_w[i], "t"});
    }
    return sum(terms);
}

// The left side once the constant has moved to the right: factor_s · s + factor_t · t.
std::vector<Math> in_s_and_t(const TwoPlanesSolution &s)
{
    return sum({{s.factor_s, "s"}, {s.factor_t, "t"}});
}

// Identical and parallel planes share one course: s and t cancel and 0 = c is left. Only the value
// of c, and the sentences drawn from it, tell them apart.
bool flat(const TwoPlanesSolution &s)
{
    return s.position != TwoPlanesPosition::intersecting;
}

// Step 1 as a chain of equations, one per row, the first with an empty cell where the later ones
// have ⇒. The right side stays d until the last row, where the constant n·p is taken over and
// s.right = d − n·p appears.
SolutionCell insert_cell(const TwoPlanesExercise &x)
{
    const TwoPlanes &e = x.shown;
    const TwoPlanesSolution &s = x.solution;
    const std::vector<Math> right{number(e.d)};
    const auto then = [](std::vector<Math> parts) {
        return std::vector<Math>{row({sign(Sign::implies)}),
                                 row(std::move(parts))};
    };
    std::vector<std::vector<Math>> rows{
        {row({}), planes_inserted_equation(e)},
        then(equated(multiplied_out(s), right)),
    };
    if (flat(s)) {
        // The terms with s and t cancel: 0 · s + 0 · t + 2 = 2.
        rows.push_back(
            then(equated(cancelled_terms({"s", "t"}, s.constant), right)));
        // With the constant 2 and d = 5 the row before reads 0 · s + 0 · t + 2 = 5, and this one 0
        // = 3; for identical planes it is 0 = 0.
        rows.push_back(then({zero_equals(s.right)}));
    } else {
        // The row with the constant still on the left is written only if there is one: 6s − 3t + 2
        // = 11 comes before 6s − 3t = 9. With the constant 0 it would merely repeat the gathered
        // equation that follows.
        if (s.constant != 0)
            rows.push_back(then(equated(
                sum({{s.factor_s, "s"}, {s.factor_t, "t"}, {s.constant}}),
                right)));
        rows.push_back(then({planes_gathered_equation(s)}));
    }
    const auto coordinate = [](std::int64_t i) {
        return formula(row({indexed("x", i)}));
    };
    return {
        {1,
         {words(std::string("(1) ") + planes_insert_step + ": Die Zeilen von "),
          plane_name(2), words(" für "), coordinate(1), words(", "),
          coordinate(2), words(" und "), coordinate(3),
          words(" in die Koordinatenform von "), plane_name(1),
          words(" eingesetzt, ausmultipliziert und zusammengefasst:"),
          display(equation_rows(rows))}}};
}

// b t = c − a s ⇒ t = α + β s, or the same solved for s.
Math solving_rows(const TwoPlanesSolution &s)
{
    // Everything below follows from which parameter is solved for: its factor is the divisor, and
    // the other factor changes sides and so its sign. From 6s − 3t = 9, solved for t, comes −3t =
    // 9 − 6s and then t = −3 + 2s.
    const bool for_t = s.solved == Solved::t;
    const char *solved = solved_parameter(s.solved);
    const char *other = free_parameter(s.solved);
    const std::int64_t divisor = for_t ? s.factor_t : s.factor_s;
    const std::int64_t moved = for_t ? s.factor_s : s.factor_t;
    std::vector<std::vector<Math>> rows{
        {row({}), row(equated(sum({{divisor, solved}}),
                              sum({{s.right}, {-moved, other}})))}};
    // A divisor of 1 leaves the first row already solved, so a second would repeat it. A divisor
    // of −1 still needs it, as −t = 4 − s is not yet t = −4 + s.
    if (divisor != 1)
        rows.push_back({row({sign(Sign::implies)}), solved_equation(s)});
    return equation_rows(rows);
}

// E₂ with the solved parameter put in, its columns p + α y and x + β y
// written term by term, and gathered: three rows, each a line of its own,
// since rows of column vectors do not stand one under the other in every
// renderer.
std::vector<Math> put_back(const TwoPlanes &e, const TwoPlanesSolution &s)
{
    const bool for_t = s.solved == Solved::t;
    const char *other = free_parameter(s.solved);
    // The Spannvektor of the parameter that stays free; the solved parameter's vector enters only
    // through s.moved and s.turned.
    const Vector &free_vector = for_t ? e.v : e.w;
    std::vector<Math> summed_point;
    std::vector<Math> summed_direction;
    for (std::size_t i = 0; i < 3; i++) {
        // Each entry is left as an unevaluated sum, so that the reader can check it: with p₁ = 1,
        // α = −3 and a first component 2 of the solved parameter's vector it shows 1 − 6, and the
        // last row then −5.
        summed_point.push_back(row(sum({{e.p[i]}, {s.moved[i]}})));
        summed_direction.push_back(row(sum({{free_vector[i]}, {s.turned[i]}})));
    }
    // (α + β s) · (w), with its bracket.
    std::vector<Math> solved_term{sign(Sign::open)};
    solved_term =
        joined(std::move(solved_term), sum({{s.alpha}, {s.beta, other}}));
    solved_term.push_back(sign(Sign::close));
    solved_term.push_back(sign(Sign::times));
    std::vector<Math> first{vector_name("x"), sign(Sign::equals),
                            column_of(e.p), sign(Sign::plus)};
    // Both branches keep the order of the parameter form, s with v before t with w, so the bracket
    // stands exactly where the solved parameter stood.
    if (for_t) {
        first = joined(std::move(first), {letter("s"), sign(Sign::times),
                                          column_of(e.v), sign(Sign::plus)});
        first = joined(std::move(first), std::move(solved_term));
        first.push_back(column_of(e.w));
    } else {
        first = joined(std::move(first), std::move(solved_term));
        first = joined(std::move(first),
                       {column_of(e.v), sign(Sign::plus), letter("t"),
                        sign(Sign::times), column_of(e.w)});
    }
    return {row(std::move(first)),
            row({sign(Sign::equals), column(std::move(summed_point)),
                 sign(Sign::plus), letter(other), sign(Sign::times),
                 column(std::move(summed_direction))}),
            row({sign(Sign::equals), column_of(s.point), sign(Sign::plus),
                 letter(other), sign(Sign::times), column_of(s.direction)})};
}

// The factor by which the quiz's direction is m divided.
std::int64_t direction_factor(const Vector &m)
{
    // The sign is that of the first nonzero component, so dividing by the result makes that
    // component positive: (0, −4, 6) gives −2 and so (0, 2, −3).
    const std::int64_t g = common_factor(common_factor(m[0], m[1]), m[2]);
    for (const std::int64_t c : m)
        if (c != 0)
            return c < 0 ? -g : g;
    // Reached only for the zero vector. It must not be 0, since quiz_direction divides by it, and
    // quiz_answer calls that for every position, also where there is no line.
    return 1;
}

// The direction is passed in because the same line is written twice, with m as worked out and with
// the shortened vector. The parameter is the one left free in the solution.
Math line_of(const TwoPlanesSolution &s, const Vector &direction)
{
    return line_formula("g", free_parameter(s.solved), s.point, direction);
}

// Steps 2 and 3. The two flat positions return from within the switch; only intersecting planes
// reach the code after it, which relies on a solved parameter, α, β, point and direction.
SolutionCell case_and_answer_cell(const TwoPlanesExercise &x)
{
    const TwoPlanes &e = x.shown;
    const TwoPlanesSolution &s = x.solution;
    // A function rather than a value, since sentence moves the pieces out and each sentence needs
    // its own.
    const auto both = [] {
        return std::vector<Piece>{plane_name(1), words(" und "), plane_name(2)};
    };
    // Puts "E₁ und E₂" between the two parts, so that German word order can place the names
    // mid-sentence.
    const auto sentence = [&](std::vector<Piece> before,
                              std::vector<Piece> after) {
        std::vector<Piece> pieces = std::move(before);
        for (Piece &p : both())
            pieces.push_back(std::move(p));
        for (Piece &p : after)
            pieces.push_back(std::move(p));
        return pieces;
    };
    // Why the terms in s and t cancel.
    const std::vector<Piece> cancelled{
        words("Die Terme mit s und t fallen weg, da beide Spannvektoren von "),
        plane_name(2), words(" senkrecht zum Normalenvektor von "),
        plane_name(1), words(" sind: ")};
    const auto after_cancelled = [&](std::vector<Piece> rest) {
        std::vector<Piece> pieces{words("(2) ")};
        for (const Piece &p : cancelled)
            pieces.push_back(p);
        for (Piece &p : rest)
            pieces.push_back(std::move(p));
        return pieces;
    };
    SolutionCell out;
    switch (s.position) {
    case TwoPlanesPosition::identical:
        out.push_back(
            {2, after_cancelled({formula(zero_equals(0)),
                                 words(" gilt für alle s und t: Jeder Punkt "
                                       "von "),
                                 plane_name(2), words(" liegt in "),
                                 plane_name(1), words(".")})});
        out.push_back(
            {3, sentence({words("(3) Also sind ")}, {words(" identisch.")})});
        return out;
    case TwoPlanesPosition::parallel:
        out.push_back(
            {2, after_cancelled(sentence(
                    {formula(zero_equals(s.right)), words(" ist falsch: ")},
                    {words(" haben keinen gemeinsamen Punkt.")}))});
        out.push_back({3, sentence({words("(3) Also sind ")},
                                   {words(" echt parallel.")})});
        return out;
    case TwoPlanesPosition::intersecting:
        break;
    }
    const std::string solved = solved_parameter(s.solved);
    const std::string other = free_parameter(s.solved);
    std::string why = std::string("(2) Nach ") + solved + " aufgelöst";
    // The reason given holds because s is chosen only where t would not come out whole: s = 1 + 2t
    // would turn into t = −1/2 + 1/2 s.
    if (s.solved == Solved::s)
        why += " (nach t aufgelöst gäbe es Brüche)";
    out.push_back({2, {words(why + ":"), display(solving_rows(s))}});
    // The solved parameter's factor is not 0, so each value of the free one fixes exactly one
    // value of the other. One parameter is left, hence a line.
    out.push_back({2, sentence({words(std::string("Zu jedem ") + other +
                                      " gibt es genau ein " + solved + ": ")},
                               {words(" schneiden sich in einer Geraden.")})});
    std::vector<Piece> inserting{words("(3) "), formula(solved_equation(s)),
                                 words(" in "), plane_name(2),
                                 words(" einsetzen:")};
    for (Math &step : put_back(e, s))
        inserting.push_back(display(std::move(step)));
    out.push_back({3, std::move(inserting)});
    out.push_back({3, sentence({}, {words(" schneiden sich in der Geraden "),
                                    wide(line_of(s, s.direction))})});
    // The quiz asks for the shortened direction, so where it differs from m the line is written
    // once more with it. With m = (−2, 4, 6) the factor is −2 and the direction (1, −2, −3); the
    // point stays, and so does the line.
    const std::int64_t k = direction_factor(s.direction);
    if (k != 1) {
        out.push_back(
            {3,
             {words("Mit "), formula(row({vector_name("m")})),
              words(" geteilt durch "), formula(row({bracketed(k)})),
              words(": "), wide(line_of(s, quiz_direction(s.direction)))}});
    }
    return out;
}

// The same gaps for every position, so that the form of the question
// names none: the position, and the direction of g as the question asks
// for it, each of its components "entfällt" where the planes do not
// intersect.
std::vector<AnswerLine> quiz_answer(const TwoPlanesSolution &s)
{
    const bool crossing = s.position == TwoPlanesPosition::intersecting;
    const Vector m = quiz_direction(s.direction);
    // Without an intersection the gaps get no number, so whatever quiz_direction returned for m is
    // never shown.
    const auto value = [&](std::size_t i) {
        return number_gap(crossing ? std::optional(m[i]) : std::nullopt);
    };
    const std::string otherwise = otherwise_not_applicable();
    return {
        {{{words("Lage der Ebenen "), plane_name(1), words(" und "),
           plane_name(2), words(": ")},
          position_choice(two_planes_position_table,
                          static_cast<std::size_t>(s.position))},
         {{words(".")}, std::nullopt}},
        {{{words("Falls sie sich schneiden: ein Richtungsvektor der "
                 "Schnittgeraden g, gekürzt und mit positiver erster von 0 "
                 "verschiedener Komponente: ( ")},
          value(0)},
         {{words(" | ")}, value(1)},
         {{words(" | ")}, value(2)},
         {{words(std::string(" )") + otherwise + ".")}, std::nullopt}},
    };
}

void add_data(ExerciseDocument &document, const TwoPlanesExercise &x)
{
    const TwoPlanesSolution &s = x.solution;
    const std::string art =
        two_planes_position_table[static_cast<std::size_t>(s.position)].word;
    document.exercise_data = {{"art", art},
                              {"werte", data_values(shown_values(x.shown))}};
    // Always s before t, whichever parameter is solved for, so that readers of "koeffizienten"
    // need not know it.
    const std::array<std::int64_t, 2> factors{s.factor_s, s.factor_t};
    DataAttributes solved{{"art", art},
                          {"koeffizienten", data_values(factors)},
                          {"rechts", std::to_string(s.right)}};
    // These attributes exist only for intersecting planes. "richtung" is m as worked out, not the
    // shortened vector that quiz_answer expects.
    if (s.position == TwoPlanesPosition::intersecting) {
        solved.emplace_back("aufgeloest", solved_parameter(s.solved));
        solved.emplace_back("alpha", std::to_string(s.alpha));
        solved.emplace_back("beta", std::to_string(s.beta));
        solved.emplace_back("punkt", data_values(s.point));
        solved.emplace_back("richtung", data_values(s.direction));
    }
    document.solution_data = std::move(solved);
}

// The Bewertungseinheiten of the steps: E₂ put into E₁ and the equation
// gathered; its case, and the parameter solved for; the position, and g
// where the planes intersect.
std::vector<int> step_points(const TwoPlanesSolution &s)
{
    // Flat positions come to 3 + 1 + 1 = 5, intersecting ones to 3 + 2 + 2 = 7, since solving for
    // a parameter and giving g each earn one more. The entries must match the step numbers 1 to 3
    // of the solution's paragraphs.
    const int more = flat(s) ? 1 : 2;
    return {3, more, more};
}

// The result in one sentence with its reason: the equation left over, or the line with the
// undivided direction m, as step 3 first states it.
Paragraph brief_answer(const TwoPlanesSolution &s)
{
    const std::vector<Piece> both{plane_name(1), words(" und "), plane_name(2)};
    std::vector<Piece> pieces = both;
    switch (s.position) {
    case TwoPlanesPosition::identical:
        pieces.push_back(words(" sind identisch: "));
        pieces.push_back(formula(zero_equals(0)));
        pieces.push_back(words(" für alle s und t."));
        return {0, pieces};
    case TwoPlanesPosition::parallel:
        pieces.push_back(words(" sind echt parallel: "));
        pieces.push_back(formula(zero_equals(s.right)));
        pieces.push_back(words("."));
        return {0, pieces};
    case TwoPlanesPosition::intersecting:
        break;
    }
    pieces.push_back(words(" schneiden sich in "));
    pieces.push_back(formula(line_of(s, s.direction)));
    pieces.push_back(words("."));
    return {0, pieces};
}

} // namespace

// The left side pairs each component of n with the bracket pᵢ + vᵢ s + wᵢ t, the row of E₂ for xᵢ;
// d stands alone on the right.
Math planes_inserted_equation(const TwoPlanes &exercise)
{
    std::array<std::vector<Term>, 3> rows;
    for (std::size_t i = 0; i < 3; i++)
        rows[i] = {{exercise.p[i]}, {exercise.v[i], "s"}, {exercise.w[i], "t"}};
    return row(equated(inserted_rows(exercise.n, rows), {number(exercise.d)}));
}

// The equation that decides the position: 0 = c where s and t cancel, else the terms in s and t
// equal to d − n·p.
Math planes_gathered_equation(const TwoPlanesSolution &solution)
{
    if (flat(solution))
        return zero_equals(solution.right);
    return row(equated(in_s_and_t(solution), {number(solution.right)}));
}

// t = α + β s, or s = α + β t, depending on the solution. It is meaningful only for intersecting
// planes, as the others have no solved parameter.
Math solved_equation(const TwoPlanesSolution &solution)
{
    return row(
        equated({letter(solved_parameter(solution.solved))},
                sum({{solution.alpha},
                     {solution.beta, free_parameter(solution.solved)}})));
}

// Makes the quiz answer unique among all multiples of a direction. The division leaves no
// remainder, because the factor divides each component; a zero vector comes back unchanged.
Vector quiz_direction(const Vector &direction)
{
    const std::int64_t k = direction_factor(direction);
    return {direction[0] / k, direction[1] / k, direction[2] / k};
}

// The legend of the letters the solutions use. They have to agree with the names written elsewhere
// here: g in line_of, m in the sentence that divides the direction, s and t in the equations.
Paragraph two_planes_names_paragraph()
{
    const auto named = [](const char *name) {
        return formula(row({vector_name(name)}));
    };
    return {0,
            {formula(general_coordinate_form(indexed("E", 1))),
             words(" in Koordinatenform mit dem Normalenvektor "), named("n"),
             words("; "),
             formula(row({indexed("E", 2), sign(Sign::colon), vector_name("x"),
                          sign(Sign::equals), vector_name("p"),
                          sign(Sign::plus), letter("s"), sign(Sign::times),
                          vector_name("v"), sign(Sign::plus), letter("t"),
                          sign(Sign::times), vector_name("w")})),
             words(" in Parameterform mit Stützvektor "), named("p"),
             words(" und den Spannvektoren "), named("v"), words(" und "),
             named("w"), words("; die Schnittgerade g mit Stützvektor "),
             named("q"), words(" und Richtungsvektor "), named("m"),
             words(".")}};
}

Solution two_planes_solution(const TwoPlanesExercise &exercise)
{
    return {{{insert_cell(exercise)}, {case_and_answer_cell(exercise)}}};
}

ExerciseDocument two_planes_exercise_document(const SheetExercise &held)
{
    const TwoPlanesExercise *exercise = two_planes_exercise(held);
    // A held exercise that is not one of two planes gives an empty document, so callers have to
    // expect one without formulas or answer.
    if (!exercise)
        return {};
    const TwoPlanes &e = exercise->shown;
    ExerciseDocument document{
        {coordinate_form(indexed("E", 1), e.n, e.d),
         parameter_form(indexed("E", 2), e.p, "s", e.v, "t", e.w)},
        two_planes_solution(*exercise),
        quiz_answer(exercise->solution),
        {},
        {},
        step_points(exercise->solution),
        brief_answer(exercise->solution),
        two_planes_scene(*exercise)};
    // Runs last, as it assigns the data attributes on the document already built.
    add_data(document, *exercise);
    return document;
}
