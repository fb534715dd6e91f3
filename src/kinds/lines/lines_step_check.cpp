// Checking a step: first whether every part can be read, then whether it
// is right, then which typical mistake gives exactly what was typed. A
// mistake is only named where the typed answer is what that mistake
// leads to, so that a named mistake is never a guess.
#include "kinds/lines/lines_step_check.h"

#include "kinds/lines/lines_sheet_words.h"
#include "practice/typed_checks.h"

#include <cstdlib>
#include <vector>

namespace {

// Judges what a student typed in one step and answers with a verdict: a judgement, the key of a
// typical mistake or an empty one, a German sentence and a hint. The page's "name=value" lines
// become a TypedStep in typed_step, and check_step hands that to the check of its step, choosing
// between point test and linear system by the worked solution and not by what the student said
// before. The checks read and judge in a fixed order and return at the first thing they find, so
// later tests may rely on earlier ones having passed. No state is kept between calls.
const char *const component_names[] = {"x₁", "x₂", "x₃"};
const char *const equation_names[] = {"I", "II", "III"};

// Only the numerator changes sign, so the denominator stays as it was; 0 stays 0, which is why a
// sign slip on a true value of 0 cannot arise.
Fraction negated(Fraction x)
{
    return {-x.numerator, x.denominator};
}

// 1/x for x not 0.
Fraction reciprocal(Fraction x)
{
    return lowest_terms(x.denominator, x.numerator);
}

// Taken from the position already worked out, not recomputed from u and w. Both check_step and
// step_hint branch on it, so that the hint for step 2 belongs to the check that was made.
bool kollinear(const PositionSolution &solution)
{
    return solution.position == Position::identical ||
           solution.position == Position::parallel;
}

// The hint goes along with a right answer too, and the mistake stays empty.
Verdict right(const PositionSolution &solution, Step step, std::string sentence)
{
    return {Judgement::right, "", std::move(sentence),
            step_hint(solution, step)};
}

// `mistake` is a fixed key such as "vorzeichen", apart from the sentence shown; it is empty where
// the answer is wrong but no typical mistake leads to it.
Verdict wrong(const PositionSolution &solution, Step step, std::string mistake,
              std::string sentence)
{
    return {Judgement::wrong, std::move(mistake), std::move(sentence),
            step_hint(solution, step)};
}

// The hint for S where the position is right: how S is computed.
std::string point_hint(const PositionSolution &solution)
{
    // Shows the true r, which the student has not been asked about in this step; that gives
    // nothing away, as it only appears once the position itself was right.
    return "Tipp: Setzen Sie r = " + shown_fraction(whole(solution.r)) +
           " in g ein: S aus a\u20d7 + r · u\u20d7, Koordinate für "
           "Koordinate.";
}

// A wrong S of lines whose position was right, with the hint for S.
Verdict wrong_point(const PositionSolution &solution, std::string mistake,
                    std::string sentence)
{
    return {Judgement::wrong, std::move(mistake), std::move(sentence),
            point_hint(solution)};
}

// `what` is a clause without its opening words and without its full stop, as both are added here.
Verdict not_yet(const PositionSolution &solution, Step step,
                const std::string &what)
{
    return wrong(solution, step, "", "Noch nicht richtig: " + what + ".");
}

// Kept apart from a wrong answer: nothing typed has been compared with the solution yet when this
// is returned.
Verdict unreadable(const PositionSolution &solution, Step step,
                   std::string sentence)
{
    return {Judgement::unreadable, "", std::move(sentence),
            step_hint(solution, step)};
}

// A typed value read against the true one, as the steps name the slips.
enum class Slip { none, sign, reciprocal, other };

// The order decides where several slips fit. For a true 2, typed 2 is no slip, −2 is a sign slip,
// and 1/2 and −1/2 are both reciprocals. For a true 1, typed −1 is the negated value and the
// negated reciprocal at once; it counts as a sign slip because that is tested first.
Slip slip_of(Fraction typed, Fraction truth)
{
    if (same_number(typed, truth))
        return Slip::none;
    if (same_number(typed, negated(truth)))
        return Slip::sign;
    // A true value of 0 has no reciprocal: without this test the swapped fraction would have the
    // denominator 0.
    if (truth.numerator != 0 &&
        (same_number(typed, reciprocal(truth)) ||
         same_number(typed, negated(reciprocal(truth)))))
        return Slip::reciprocal;
    return Slip::other;
}

// Goes from readable to right: the choice of "ja" or "nein" first, then k as text, then the choice
// against the solution, and the value of k last, only where the directions really are kollinear
// and the student said so.
Verdict check_directions(const PositionSolution &solution,
                         const TypedStep &typed)
{
    const Step step = Step::directions;
    if (typed.kollinear != "ja" && typed.kollinear != "nein")
        return unreadable(solution, step,
                          "Wählen Sie, ob die Richtungsvektoren kollinear "
                          "sind.");
    // What cannot be read is said first, even where k is not asked for;
    // "ja" asks for k before anything is said of the directions.
    const bool k_typed = typed.k.find_first_not_of(' ') != std::string::npos;
    // A blank k passes with "nein" but not with "ja". Past this line an answer of "ja" has a k
    // that can be read, which the comparison of k below depends on when it takes the number
    // without asking again.
    if ((k_typed || typed.kollinear == "ja") && !read_number(typed.k))
        return unreadable(solution, step, unread_number(typed.k, "k"));
    // Here the value of k is not judged at all: "nein" is right whatever readable k stands beside
    // it, and "ja" is wrong with every k.
    if (!kollinear(solution)) {
        if (typed.kollinear == "nein")
            return right(solution, step,
                         "Richtig: Die Richtungsvektoren sind nicht "
                         "kollinear, denn k wäre in " +
                             std::string(component_names[solution.unequal[0]]) +
                             " und " + component_names[solution.unequal[1]] +
                             " verschieden.");
        // `unequal` holds the indices of two components whose quotients differ, so the sentence
        // can refute a single k with two numbers: a quotient of 2 in x₁ against 3 in x₂, say.
        return wrong(
            solution, step, "eine-komponente",
            "Ein k aus einer Komponente reicht nicht: In " +
                std::string(component_names[solution.unequal[0]]) +
                " ist k = " +
                shown_fraction(solution.quotients[static_cast<std::size_t>(
                    solution.unequal[0])]) +
                ", in " + component_names[solution.unequal[1]] + " aber " +
                shown_fraction(solution.quotients[static_cast<std::size_t>(
                    solution.unequal[1])]) +
                ", also sind sie nicht kollinear.");
    }
    // A k typed along with "nein" is passed over; the wrong choice is what the student has to hear
    // about.
    if (typed.kollinear == "nein")
        return wrong(solution, step, "kollinear-uebersehen",
                     "Die Richtungsvektoren sind doch kollinear: Ein k passt "
                     "in allen drei Komponenten.");
    // The solution's k is used only from here on, where the directions are known to be kollinear.
    const Fraction k = whole(solution.k);
    // Only "ja" gets this far, so k was read successfully above and the dereference has a value.
    switch (slip_of(*read_number(typed.k), k)) {
    case Slip::none:
        return right(solution, step,
                     "Richtig: w = " + shown_fraction(k) +
                         " · u, die Richtungsvektoren sind kollinear.");
    case Slip::sign:
        return wrong(solution, step, "vorzeichen",
                     "Das Vorzeichen von k stimmt nicht: Achten Sie auf die "
                     "Vorzeichen von u und w.");
    case Slip::reciprocal:
        return wrong(solution, step, "kehrwert",
                     "Das ist der Kehrwert: k ist der Faktor von u zu w, "
                     "also k = w₁ : u₁ und nicht u₁ : w₁.");
    case Slip::other:
        break;
    }
    return not_yet(solution, step, "k stimmt nicht");
}

// Runs through the components twice: once to see that all three r can be read, then to compare
// them. A slip in x₁ is therefore not reported while x₃ is still blank. Whether B lies on g is
// judged last, once all three r are right.
Verdict check_point_test(const Exercise &exercise,
                         const PositionSolution &solution,
                         const TypedStep &typed)
{
    const Step step = Step::solving;
    for (std::size_t i = 0; i < 3; i++) {
        // An empty sentence means the text can be read; the second loop takes its numbers on the
        // strength of that.
        const std::string problem = unread_number(
            typed.point_r[i], std::string("r aus ") + component_names[i]);
        if (!problem.empty())
            return unreadable(solution, step, problem);
    }
    if (typed.on_g != "ja" && typed.on_g != "nein")
        return unreadable(solution, step, "Wählen Sie, ob B auf g liegt.");
    // The first wrong component ends the check. With a = 1, b = 7 and u = 2 the true r is (7 − 1)
    // : 2 = 3; a typed −3 comes from a − b and is named a sign slip, and 1/3 comes from u : (b −
    // a) and is named the reciprocal.
    for (std::size_t i = 0; i < 3; i++) {
        const Fraction truth = whole(solution.point_r[i]);
        const std::string where = component_names[i];
        switch (slip_of(*read_number(typed.point_r[i]), truth)) {
        case Slip::none:
            // This continues the loop, not the switch: the component is right and the next one is
            // looked at.
            continue;
        case Slip::sign:
            return wrong(solution, step, "vorzeichen",
                         "Das Vorzeichen von r in " + where +
                             " stimmt nicht: r = (b − a) : u, mit b − a und "
                             "nicht a − b.");
        case Slip::reciprocal:
            return wrong(solution, step, "kehrwert",
                         "In " + where +
                             " ist r der Kehrwert: r = (b − a) : u, nicht "
                             "u : (b − a).");
        case Slip::other:
            // Where no slip fits, the equation of the component is shown with its own numbers,
            // such as "7 = 1 + r · 2", but without the r that solves it.
            return not_yet(solution, step,
                           "r aus " + where + " stimmt nicht (" +
                               std::to_string(exercise.b[i]) + " = " +
                               std::to_string(exercise.a[i]) + " + r · " +
                               std::to_string(exercise.u[i]) + ")");
        }
    }
    // check_step sends only kollinear directions here, so any position other than identical means
    // parallel, with B off g.
    const bool on_g = solution.position == Position::identical;
    if (on_g && typed.on_g == "nein")
        return wrong(solution, step, "punktprobe",
                     "Alle drei r sind gleich: B liegt auf g.");
    if (!on_g && typed.on_g == "ja")
        return wrong(solution, step, "punktprobe",
                     "Die drei r sind nicht alle gleich: B liegt nicht auf "
                     "g.");
    // On g all three r are equal, so the first can stand for them in the sentence; off g there is
    // no common r to show.
    return right(
        solution, step,
        on_g ? "Richtig: r = " + shown_fraction(whole(solution.point_r[0])) +
                   " in allen Komponenten, B liegt auf g."
             : std::string("Richtig: Die r sind verschieden, B "
                           "liegt nicht auf g."));
}

// r and t from each pair of equations that determines them: for crossing
// lines all agree, for skew lines a student may have used another pair.
std::vector<std::array<Fraction, 2>> pair_solutions(const Exercise &p)
{
    // Each pair of rows of r·u − t·w = b − a is solved by Cramer's rule. With u = (1, 2), w = (1,
    // 1) and b − a = (2, 5) in two rows, det = 1·2 − 1·1 = 1, r = (1·5 − 2·1) : 1 = 3 and t = (1·5
    // − 2·2) : 1 = 1; indeed 3·(1, 2) − (1, 1) = (2, 5).
    std::vector<std::array<Fraction, 2>> made;
    constexpr std::size_t pairs[3][2] = {{0, 1}, {0, 2}, {1, 2}};
    for (const auto &[i, j] : pairs) {
        const std::int64_t det = p.w[i] * p.u[j] - p.u[i] * p.w[j];
        // In these two components u and w are proportional, so the pair has no single solution.
        // Directions that are not kollinear leave at least one pair with a determinant other than
        // 0.
        if (det == 0)
            continue;
        const std::int64_t di = p.b[i] - p.a[i];
        const std::int64_t dj = p.b[j] - p.a[j];
        // The results are fractions, as another pair than the one the solution uses need not come
        // out whole.
        made.push_back({lowest_terms(p.w[i] * dj - di * p.w[j], det),
                        lowest_terms(p.u[i] * dj - di * p.u[j], det)});
    }
    return made;
}

// The order matters: r stands first in `typed` and t second, which is how a swap can be told from
// a right answer.
bool typed_as(const std::array<Fraction, 2> &typed, Fraction r, Fraction t)
{
    return same_number(typed[0], r) && same_number(typed[1], t);
}

// Reads r, t and the choice first, then judges the two numbers, and only then whether the system
// has a solution, since that can only be tested sensibly with the right r and t.
Verdict check_system(const Exercise &exercise, const PositionSolution &solution,
                     const TypedStep &typed)
{
    const Step step = Step::solving;
    const bool skew = solution.position == Position::skew;
    // r and t are asked for skew lines too: two equations determine them,
    // and only the third shows that there is no solution.
    for (const auto &[text, name] :
         {std::pair{&typed.r, "r"}, std::pair{&typed.t, "t"}}) {
        const std::string problem = unread_number(*text, name);
        if (!problem.empty())
            return unreadable(solution, step, problem);
    }
    if (typed.system != "loesbar" && typed.system != "keine")
        return unreadable(solution, step,
                          "Wählen Sie, ob das LGS eine Lösung hat.");
    // Both texts were found readable in the loop above, so both dereferences have a value.
    const std::array<Fraction, 2> rt{*read_number(typed.r),
                                     *read_number(typed.t)};
    bool found = false;
    for (const auto &[r, t] : pair_solutions(exercise))
        found = found || typed_as(rt, r, t);
    // Slips are measured against the solution's own pair only, the one the hint and the last
    // sentence below name.
    const Fraction r = whole(solution.r);
    const Fraction t = whole(solution.t);
    const std::string pair = std::string(equation_names[solution.pair[0]]) +
                             " und " + equation_names[solution.pair[1]];
    if (!found) {
        // The swap is tried before the signs. For r = 2 and t = −2, typed −2 and 2 are both the
        // swapped values and the two negated ones, and are called a swap. With r = t a swap
        // changes nothing, so it is not looked for.
        if (!same_number(r, t) && typed_as(rt, t, r))
            return wrong(solution, step, "vertauscht",
                         "r und t vertauscht? r gehört zu g, t zu h.");
        // One sign wrong while the other number is right; the name paired with each test goes into
        // the sentence.
        for (const auto &[slipped, name] :
             {std::pair{typed_as(rt, negated(r), t), "r"},
              std::pair{typed_as(rt, r, negated(t)), "t"}})
            if (slipped)
                return wrong(solution, step, "vorzeichen",
                             std::string("Das Vorzeichen von ") + name +
                                 " stimmt nicht: Aus a\u20d7 + r · u\u20d7 "
                                 "= b\u20d7 + t · w\u20d7 wird r · u\u20d7 "
                                 "− t · w\u20d7 = b\u20d7 − a\u20d7.");
        // Both signs turned is what solving with a − b on the right-hand side yields, so this has
        // a sentence of its own.
        if (typed_as(rt, negated(r), negated(t)))
            return wrong(solution, step, "vorzeichen",
                         "Beide Vorzeichen stimmen nicht: Auf der rechten "
                         "Seite steht b\u20d7 − a\u20d7, nicht a\u20d7 − "
                         "b\u20d7.");
        return not_yet(solution, step,
                       "r und t lösen die Gleichungen " + pair + " nicht");
    }
    // From here r and t are right, so only the choice can be wrong. For lines that are not skew
    // they satisfy the third equation too.
    if (!skew && typed.system == "keine")
        return wrong(solution, step, "probe",
                     "r und t erfüllen auch die dritte Gleichung: Das LGS "
                     "hat eine Lösung.");
    if (skew && typed.system == "loesbar")
        return wrong(solution, step, "dritte-gleichung",
                     "Nur zwei Gleichungen benutzt? Mit diesen r und t ist "
                     "die dritte Gleichung nicht erfüllt.");
    return right(solution, step,
                 skew ? std::string("Richtig: r und t erfüllen die dritte "
                                    "Gleichung nicht, das LGS hat keine "
                                    "Lösung.")
                      : "Richtig: r = " + shown_fraction(r) +
                            " und t = " + shown_fraction(t) +
                            " erfüllen alle drei Gleichungen.");
}

// The index in line_positions is cast straight to a Position, so that table and the enumerators
// must keep the same order. A blank or unknown word gives nothing, which check_position answers by
// asking for a choice.
std::optional<Position> position_named(const std::string &lage)
{
    for (std::size_t p = 0; p < line_positions.size(); p++)
        if (lage == line_positions[p].word)
            return static_cast<Position>(p);
    return std::nullopt;
}

// Why `said` is not `truth`, as a named mistake where one fits.
Verdict wrong_position(const PositionSolution &solution, Position said)
{
    const Step step = Step::position;
    const Position truth = solution.position;
    // Expects `said` to differ from the true position. The pairs that point to one particular
    // error come first; the two general sentences at the end take what is left.
    if (kollinear(solution) && said == Position::skew)
        return wrong(solution, step, "kollinear-windschief",
                     "Windschief können Geraden nur mit nicht kollinearen "
                     "Richtungsvektoren sein; hier sind sie kollinear.");
    if (truth == Position::identical && said == Position::parallel)
        return wrong(solution, step, "punktprobe",
                     "B liegt auf g: Die Geraden sind identisch, nicht echt "
                     "parallel.");
    if (truth == Position::parallel && said == Position::identical)
        return wrong(solution, step, "punktprobe",
                     "Identisch nur, wenn B auf g liegt; die Punktprobe "
                     "zeigt, dass B nicht auf g liegt.");
    if (truth == Position::skew && said == Position::intersecting)
        return wrong(solution, step, "dritte-gleichung",
                     "Nur zwei Gleichungen benutzt? r und t erfüllen die "
                     "dritte Gleichung nicht, also gibt es keinen "
                     "Schnittpunkt.");
    if (truth == Position::intersecting && said == Position::skew)
        return wrong(solution, step, "probe",
                     "r und t erfüllen alle drei Gleichungen: Die Geraden "
                     "schneiden sich.");
    // Only "schneidend" is left here for kollinear directions: windschief and the mix-up of
    // identical and parallel have returned above.
    if (kollinear(solution))
        return wrong(solution, step, "richtung",
                     "Mit kollinearen Richtungsvektoren sind die Geraden "
                     "identisch oder echt parallel.");
    // What remains is identical or parallel said of directions that are not kollinear.
    return wrong(solution, step, "richtung",
                 "Die Richtungsvektoren sind nicht kollinear: Die Geraden "
                 "schneiden sich oder sind windschief.");
}

// The point typed in s1, s2, s3, or the whole point in s1; nothing where
// it cannot be read, with what is said of it.
std::optional<TypedPoint> typed_point(const TypedStep &typed,
                                      std::string &problem)
{
    // The whole point is accepted in s1 only if the other two fields are blank and s1 is not a
    // plain number. "(4|−9|5)" alone is read as a point, while "4" alone goes on to the loop,
    // which then asks for x₂.
    const bool rest_blank =
        typed.point[1].find_first_not_of(' ') == std::string::npos &&
        typed.point[2].find_first_not_of(' ') == std::string::npos;
    if (rest_blank &&
        typed.point[0].find_first_not_of(' ') != std::string::npos &&
        !read_number(typed.point[0])) {
        if (const auto point = read_point(typed.point[0]))
            return point;
        problem = quoted_typed(typed.point[0]) +
                  " kann ich nicht als Punkt lesen; schreiben Sie z. B. "
                  "(4|−9|5) oder die drei Koordinaten in ihre Felder.";
        return std::nullopt;
    }
    // Also reached when all three fields are blank; the sentence is then about x₁, the first that
    // cannot be read.
    TypedPoint point{};
    for (std::size_t i = 0; i < 3; i++) {
        // `problem` is set anew for each coordinate and so ends up empty when all three are
        // readable.
        problem =
            unread_number(typed.point[i], std::string("die Koordinate ") +
                                              component_names[i] + " von S");
        if (!problem.empty())
            return std::nullopt;
        point[i] = *read_number(typed.point[i]);
    }
    return point;
}

// Compared as fractions against whole coordinates, so a typed value need not be whole to be
// compared.
bool same_point(const TypedPoint &typed, const Vector &point)
{
    for (std::size_t i = 0; i < 3; i++)
        if (!same_number(typed[i], whole(point[i])))
            return false;
    return true;
}

// from + parameter * direction.
Vector along(const Vector &from, std::int64_t parameter,
             const Vector &direction)
{
    return {from[0] + parameter * direction[0],
            from[1] + parameter * direction[1],
            from[2] + parameter * direction[2]};
}

// The position is judged before the point: with a wrong position S is not even read. S itself is
// tried against one mistake after another, and the first that gives exactly the typed point is
// named.
Verdict check_position(const Exercise &exercise,
                       const PositionSolution &solution, const TypedStep &typed)
{
    const Step step = Step::position;
    const auto said = position_named(typed.lage);
    if (!said)
        return unreadable(solution, step, "Wählen Sie die Lage der Geraden.");
    if (*said != solution.position)
        return wrong_position(solution, *said);
    // Only intersecting lines have an S; anything typed in its fields for the other positions is
    // ignored.
    if (solution.position != Position::intersecting)
        return right(solution, step,
                     "Richtig: Die Geraden sind " +
                         std::string(said == Position::identical ? "identisch."
                                     : said == Position::parallel
                                         ? "echt parallel."
                                         : "windschief."));
    std::string problem;
    const auto point = typed_point(typed, problem);
    if (!point)
        return unreadable(solution, step, problem);
    if (same_point(*point, solution.point))
        return right(solution, step,
                     "Richtig: Die Geraden schneiden sich in S.");
    // r put into h or t put into g. With r = 2 and t = 5 these are b + 2·w and a + 5·u. Were r
    // equal to t, both would be S itself, which has already been accepted above.
    if (same_point(*point, along(exercise.b, solution.r, exercise.w)) ||
        same_point(*point, along(exercise.a, solution.t, exercise.u)))
        return wrong_point(solution, "falscher-parameter",
                           "Falscher Parameter: r gehört in g, t in h; S aus "
                           "a\u20d7 + r · u\u20d7 oder aus b\u20d7 + t · "
                           "w\u20d7.");
    // The same sums started from the origin: r·u or t·w alone. Where a or b is the origin this is
    // S again and was accepted before.
    if (same_point(*point, along({0, 0, 0}, solution.r, exercise.u)) ||
        same_point(*point, along({0, 0, 0}, solution.t, exercise.w)))
        return wrong_point(
            solution, "aufpunkt",
            "Stützvektor vergessen? S aus a\u20d7 + r · u\u20d7, "
            "nicht nur r · u\u20d7.");
    // Turns one coordinate at a time. A coordinate of 0 turns into itself and gives S, which
    // cannot be the typed point here, so no sign is blamed wrongly.
    for (std::size_t i = 0; i < 3; i++) {
        Vector slipped = solution.point;
        slipped[i] = -slipped[i];
        if (same_point(*point, slipped))
            return wrong_point(solution, "vorzeichen",
                               std::string("Das Vorzeichen der Koordinate ") +
                                   component_names[i] + " von S stimmt nicht.");
    }
    constexpr std::size_t pairs[3][2] = {{0, 1}, {0, 2}, {1, 2}};
    for (const auto &[i, j] : pairs) {
        // For S = (4|−9|5) a typed (−9|4|5) is found with x₁ and x₂ exchanged. Two equal
        // coordinates leave the point unchanged, and such a pair is skipped.
        Vector swapped = solution.point;
        std::swap(swapped[i], swapped[j]);
        if (swapped != solution.point && same_point(*point, swapped))
            return wrong_point(
                solution, "vertauscht",
                std::string("Die Koordinaten ") + component_names[i] + " und " +
                    component_names[j] + " von S sind vertauscht.");
    }
    // At least one coordinate goes in, as the typed point is not S. The comma between two names
    // later decides between singular and plural: "x₂" gives "Die Koordinate … stimmt", "x₁, x₃"
    // gives "Die Koordinaten … stimmen".
    std::string wrong_ones;
    for (std::size_t i = 0; i < 3; i++)
        if (!same_number((*point)[i], whole(solution.point[i])))
            wrong_ones += (wrong_ones.empty() ? "" : ", ") +
                          std::string(component_names[i]);
    return wrong_point(
        solution, "",
        "Noch nicht richtig: " +
            std::string(wrong_ones.find(',') == std::string::npos
                            ? "Die Koordinate "
                            : "Die Koordinaten ") +
            wrong_ones + " von S " +
            (wrong_ones.find(',') == std::string::npos ? "stimmt" : "stimmen") +
            " nicht.");
}

// `value` without the name a student may write before it, as in "r = -3"
// or "S(4|9|5)": one of `names`, then "=" (or, for S, the point's "(").
std::string without_name(std::string value,
                         std::initializer_list<std::string_view> names)
{
    // Blanks before the name are skipped; a value of nothing but blanks comes back as it is and
    // still counts as blank for the checks.
    const std::size_t start = value.find_first_not_of(' ');
    if (start == std::string::npos)
        return value;
    for (const std::string_view name : names) {
        if (value.compare(start, name.size(), name) != 0)
            continue;
        // Sizes are counted in bytes, for the search as for the comparison, so a name such as "x₁"
        // with a character of several bytes is stepped over whole.
        const std::size_t after =
            value.find_first_not_of(' ', start + name.size());
        if (after == std::string::npos)
            continue;
        // "r = -3" becomes " -3": the blank after the sign is kept for the reader of numbers to
        // deal with.
        if (value[after] == '=')
            return value.substr(after + 1);
        // The parenthesis stays, as it belongs to the point: "S(4|9|5)" becomes "(4|9|5)".
        if (value[after] == '(' && (name == "S" || name == "s"))
            return value.substr(after);
    }
    return value;
}

} // namespace

// Each known name is paired with the string it fills and the names that may stand before its
// value. A field given twice keeps its last value, and one that is missing stays empty.
TypedStep typed_step(std::string_view lines)
{
    TypedStep typed;
    for (const auto &[name, value] : typed_fields(lines)) {
        struct Field {
            std::string_view name;
            std::string *into;
            // the names a student may write before the value
            std::initializer_list<std::string_view> written;
        };
        // Choices such as "ja" have no names to strip, so their values are stored just as they
        // came.
        const Field fields[] = {{"kollinear", &typed.kollinear, {}},
                                {"k", &typed.k, {"k"}},
                                {"r1", &typed.point_r[0], {"r"}},
                                {"r2", &typed.point_r[1], {"r"}},
                                {"r3", &typed.point_r[2], {"r"}},
                                {"liegt", &typed.on_g, {}},
                                {"r", &typed.r, {"r"}},
                                {"t", &typed.t, {"t"}},
                                {"lgs", &typed.system, {}},
                                {"lage", &typed.lage, {}},
                                {"s1", &typed.point[0], {"S", "s", "x₁", "x1"}},
                                {"s2", &typed.point[1], {"x₂", "x2"}},
                                {"s3", &typed.point[2], {"x₃", "x3"}}};
        for (const Field &field : fields)
            if (field.name == name)
                *field.into = without_name(value, field.written);
    }
    return typed;
}

// In step 2 the solution picks the check: a student who misjudged the directions in step 1 is
// still tested on the path that fits the exercise.
Verdict check_step(const Exercise &exercise, const PositionSolution &solution,
                   Step step, const TypedStep &typed)
{
    switch (step) {
    case Step::directions:
        return check_directions(solution, typed);
    case Step::solving:
        return kollinear(solution) ? check_point_test(exercise, solution, typed)
                                   : check_system(exercise, solution, typed);
    case Step::position:
        break;
    }
    return check_position(exercise, solution, typed);
}

// In step 2 the text follows the true directions, as the check does, and for the linear system it
// names the two equations the solution itself solves.
std::string step_hint(const PositionSolution &solution, Step step)
{
    switch (step) {
    case Step::directions:
        return "Tipp: Gibt es ein k mit w = k · u? Teilen Sie jede "
               "Komponente von w durch die von u; kollinear sind sie nur, "
               "wenn alle drei Quotienten gleich sind.";
    case Step::solving:
        if (kollinear(solution))
            return "Tipp: Setzen Sie B in g ein: b\u20d7 = a\u20d7 + r · "
                   "u\u20d7 gibt in jeder Komponente r = (b − a) : u. B liegt "
                   "auf g, wenn alle drei r gleich sind.";
        return "Tipp: Setzen Sie g und h gleich: r · u\u20d7 − t · w\u20d7 = "
               "b\u20d7 − a\u20d7 in jeder Komponente. Lösen Sie die "
               "Gleichungen " +
               std::string(equation_names[solution.pair[0]]) + " und " +
               equation_names[solution.pair[1]] +
               " nach r und t und prüfen Sie die dritte.";
    case Step::position:
        break;
    }
    return "Tipp: Kollinear und B auf g: identisch; kollinear, B nicht auf "
           "g: echt parallel; nicht kollinear und das LGS lösbar: "
           "schneidend, S aus a\u20d7 + r · u\u20d7; sonst windschief.";
}
