// The forms of the steps of practice on two planes, and the checks of what
// a student typed in them.
#include "kinds/two_planes/two_planes_practice.h"

#include "document/math_text.h"
#include "kinds/lines/lines_document.h"
#include "kinds/plane_forms.h"
#include "kinds/two_planes/two_planes_document.h"
#include "kinds/two_planes/two_planes_held.h"
#include "kinds/two_planes/two_planes_words.h"
#include "practice/typed_checks.h"

#include <array>
#include <optional>
#include <string>

namespace {

// The values of the choice "fall", as the case of the equation in s and t.
constexpr const char *every_case = "alle";
// Also the right answer of step 2 for parallel planes: check_flat_case picks between this and
// every_case by whether the planes are identical.
constexpr const char *no_case = "keine";
// Shared by the form and the check: the group with "nach", "alpha" and "beta" is shown for this
// value, and check_case reads those fields only when it is chosen.
constexpr const char *line_case = "gerade";

// The values of the choice "lage", by TwoPlanesPosition.
constexpr std::array<const char *, two_planes_positions> lage_values{
    "identisch", "parallel", "schneidend"};

// Indexed from 0, so entry 0 is the subscript 1; typed_line and three_fields use it with the same
// loop index as the coordinates.
const char *const subscripts[] = {"\u2081", "\u2082", "\u2083"};

std::string step_title(int step, const char *name)
{
    return std::string("Schritt ") + std::to_string(step) + std::string(": ") +
           name;
}

// Compares as numbers by way of a Fraction over 1, so the typed value need not be a whole number
// to be compared.
bool is(Fraction typed, std::int64_t value)
{
    return same_number(typed, whole(value));
}

// True for identical and for parallel planes alike: in both the terms in s and t cancel and the
// equation is 0 = c, with c = 0 only for identical ones.
bool flat(const TwoPlanesSolution &s)
{
    return s.position != TwoPlanesPosition::intersecting;
}

// The Spannvektor of the parameter not solved for.
const Vector &free_vector(const TwoPlanesExercise &x)
{
    // s goes with v and t with w. Solving for t replaces t by α + β · s, so s stays free and v is
    // the vector it multiplies.
    return x.solution.solved == Solved::t ? x.shown.v : x.shown.w;
}

// Gives the form (4 | -9 | 5), used to show the true direction of g in a message of check_line.
std::string vector_text(const Vector &x)
{
    return std::string("(") + shown_fraction(whole(x[0])) + " | " +
           shown_fraction(whole(x[1])) + " | " + shown_fraction(whole(x[2])) +
           ")";
}

// The hint of each step, for the exercise `x`.
std::string hint(const TwoPlanesExercise &x, int step)
{
    // Steps 1 and 3 draw on the exercise's own values; step 2 gets one general text for all
    // exercises, so its hint does not give the case away.
    const TwoPlanesSolution &s = x.solution;
    switch (step) {
    case 1:
        return std::string("Tipp: Setzen Sie die Zeilen von E\u2082 für "
                           "x\u2081, x\u2082, x\u2083 in E\u2081 ein: ") +
               math_text(planes_inserted_equation(x.shown)) +
               ". Multiplizieren Sie aus, fassen Sie die Terme mit s und die "
               "mit t zusammen und bringen Sie die Zahlen auf die rechte "
               "Seite.";
    case 2:
        return "Tipp: Sind die Koeffizienten von s und t beide 0, bleibt "
               "0 = rechte Seite: wahr für alle s und t (0 = 0) oder für "
               "keine (0 = c mit c \u2260 0). Sonst lösen Sie nach einem "
               "Parameter auf, etwa nach t: t = α + β · s, wenn der "
               "Koeffizient von t den von s und die rechte Seite teilt.";
    // Step 3 is worked out below the switch, since its text depends on whether the planes
    // intersect.
    default:
        break;
    }
    // With no line to compute, the hint names the outcomes of all three cases instead of telling
    // which one holds.
    if (flat(s))
        return "Tipp: 0 = 0 für alle s und t: E\u2081 und E\u2082 sind "
               "identisch; 0 = c mit c \u2260 0: echt parallel; sonst "
               "schneiden sie sich in einer Geraden.";
    // y is the vector whose parameter is replaced, z the one whose parameter stays free. With t =
    // α + β · s, p + s · v + t · w becomes (p + α · w) + s · (v + β · w), so y carries both α and
    // β.
    const std::string y = s.solved == Solved::t ? "w\u20d7" : "v\u20d7";
    const std::string z = s.solved == Solved::t ? "v\u20d7" : "w\u20d7";
    // The hint follows the parameter the worked solution solves for, even if the student solved
    // for the other one in step 2; both ways describe the same line g.
    return std::string("Tipp: Setzen Sie ") + math_text(solved_equation(s)) +
           " in E\u2082 ein und fassen Sie zusammen: Stützvektor p\u20d7 + "
           "α · " +
           y + ", Richtungsvektor " + z + " + β · " + y +
           " mit α = " + shown_fraction(whole(s.alpha)) +
           " und β = " + shown_fraction(whole(s.beta)) + ".";
}

// Builds the result of every check in this file, so that a verdict carries the hint of its step
// whether the answer was right, wrong or unreadable. `step` must be the step being checked, or the
// wrong hint is attached.
Verdict verdict(const TwoPlanesExercise &x, int step, Judgement judgement,
                std::string mistake, std::string sentence)
{
    return {judgement, std::move(mistake), std::move(sentence), hint(x, step)};
}

// Compares component by component and accepts no multiples. Points need this, since a scaled point
// is another point; equations and directions that may be scaled go through same_equation or
// typed_multiple.
bool typed_as(const TypedPoint &typed, const Vector &truth)
{
    return is(typed[0], truth[0]) && is(typed[1], truth[1]) &&
           is(typed[2], truth[2]);
}

// Whether `typed` is what the equation `truth` gives, up to a nonzero
// factor: for truth 0 = 0 only 0 = 0.
bool same_equation(const TypedPoint &typed, const Vector &truth)
{
    // A multiple of three zeros is again three zeros, so an exact comparison is enough here.
    if (truth == Vector{})
        return typed_as(typed, truth);
    return typed_multiple(typed, truth);
}

// Judges in a fixed order: the equation itself or with all signs changed, then the named mistakes,
// then other multiples, then the coefficients alone. For 2s + 4t = 6, typing 2, 4, 6 or -2, -4, -6
// is right at once, 2, 4, -6 is the mistake "umstellen", and 1, 2, 3 is right as a multiple.
Verdict check_equation(const TwoPlanesExercise &x, const TypedFields &typed)
{
    const TwoPlanesSolution &s = x.solution;
    std::string problem;
    // Here the fields and their names are only paired by index for the loop below. Each number is
    // read from its own field, so the equation cannot be typed whole in one field as a point can.
    const ThreeNumbers asked{{"koeffizient-s", "koeffizient-t", "rechts"},
                             {"den Koeffizienten von s",
                              "den Koeffizienten von t", "die rechte Seite"},
                             "Gleichung",
                             "Zahlen"};
    // Filled in the order of the equation: factor of s, factor of t, right side. The vectors
    // compared with it below keep the same order.
    std::array<Fraction, 3> read{};
    for (std::size_t i = 0; i < 3; i++) {
        const std::string text = field_text(typed, asked.fields[i]);
        problem = unread_number(text, asked.named[i]);
        if (!problem.empty())
            return verdict(x, 1, Judgement::unreadable, "", problem);
        // Dereferenced without a test of its own: this relies on unread_number having reported a
        // problem for any text that read_number cannot read.
        read[i] = *read_number(text);
    }
    // The three numbers are kept as a Vector only so that the comparisons for points and
    // directions serve for equations too.
    const Vector truth{s.factor_s, s.factor_t, s.right};
    const std::string equation = math_text(planes_gathered_equation(s));
    // Only the right side changes its sign, which makes another equation; `flipped` below changes
    // all three and so remains the same one.
    const Vector negated{s.factor_s, s.factor_t, -s.right};
    // The two ways of not finishing the subtraction on the right: keeping the number left over on
    // the left side, or keeping d. With d = 7 and a constant of 2 the right side is 5, while these
    // two give 2 and 7.
    const Vector constant_kept{s.factor_s, s.factor_t, s.constant};
    const Vector d_kept{s.factor_s, s.factor_t, x.shown.d};
    const Vector flipped{-s.factor_s, -s.factor_t, -s.right};
    if (typed_as(read, truth) || typed_as(read, flipped))
        return verdict(x, 1, Judgement::right, "",
                       std::string("Richtig: ") + equation + ".");
    // Where the terms in s and t cancel, every 0 = c with c not 0 is a
    // multiple of every other: a mistake is named by its very numbers.
    const auto led_to = [&](const Vector &wrong) {
        // Where s or t is left, the coefficients tie down the factor, so a mistake is recognised
        // in any multiple of the wrong equation.
        if (!flat(s))
            return same_equation(read, wrong);
        // The same wrong equation with its signs changed still counts as that mistake: a wrong 0 =
        // 2 is matched by 0 = 2 and 0 = -2, but not by 0 = 4.
        const Vector opposite{-wrong[0], -wrong[1], -wrong[2]};
        return typed_as(read, wrong) || typed_as(read, opposite);
    };
    // With a right side of 0, `negated` is the true equation itself, and a correct multiple would
    // be reported as a mistake; hence the test for 0 first.
    if (s.right != 0 && led_to(negated))
        return verdict(x, 1, Judgement::wrong, "umstellen",
                       "Die Koeffizienten stimmen, aber die rechte Seite hat "
                       "das falsche Vorzeichen: Eine Zahl wechselt beim "
                       "Umstellen auf die andere Seite ihr Vorzeichen.");
    // A constant of 0 leaves d itself as the right side, so d_kept would then be the true equation
    // and no mistake.
    if (s.constant != 0 && (led_to(constant_kept) || led_to(d_kept)))
        return verdict(x, 1, Judgement::wrong, "rechte-seite",
                       "Die rechte Seite ist d minus die Zahl, die links "
                       "neben den Termen mit s und t übrig bleibt.");
    // Comes after the named mistakes because for parallel planes any 0 = c with c not 0 is a
    // multiple of the truth. If the truth is 0 = 5 and the constant 2, then 0 = 2 must be caught
    // above, while 0 = 3 is accepted here.
    if (same_equation(read, truth))
        return verdict(x, 1, Judgement::right, "",
                       std::string("Richtig: ein Vielfaches von ") + equation +
                           ".");
    if (is(read[0], s.factor_s) && is(read[1], s.factor_t))
        return verdict(x, 1, Judgement::wrong, "",
                       "Noch nicht richtig: Die Koeffizienten stimmen, die "
                       "rechte Seite nicht.");
    return verdict(x, 1, Judgement::wrong, "",
                   "Noch nicht richtig: Die Koeffizienten von s und t "
                   "stimmen nicht.");
}

// The verdict on the case where the planes are parallel, or identical.
Verdict check_flat_case(const TwoPlanesExercise &x, const std::string &chosen)
{
    // Expects a flat exercise and one of the three values of "fall", both of which check_case has
    // made sure of; whatever is neither the right value nor line_case is taken below for the
    // opposite flat case.
    const TwoPlanesSolution &s = x.solution;
    const bool identical = s.position == TwoPlanesPosition::identical;
    const std::string equation = math_text(zero_equals(s.right));
    if (chosen == (identical ? every_case : no_case))
        return verdict(x, 2, Judgement::right, "",
                       identical ? "Richtig: 0 = 0 gilt für alle s und t."
                                 : std::string("Richtig: ") + equation +
                                       " ist falsch, es gibt keine Lösung.");
    // Tested before the mix-up of the two flat cases, since it is a different mistake: the student
    // has not seen that both coefficients are 0.
    if (chosen == line_case)
        return verdict(x, 2, Judgement::wrong, "kollinear-uebersehen",
                       "Die Koeffizienten von s und t sind beide 0: Beide "
                       "Spannvektoren von E\u2082 sind senkrecht zum "
                       "Normalenvektor von E\u2081, die Ebenen sind parallel. "
                       "Es bleibt " +
                           equation + ".");
    // Only the other flat case is left here: "keine" chosen for identical planes or "alle" for
    // parallel ones.
    return verdict(x, 2, Judgement::wrong, "in-oder-parallel",
                   identical ? "Umgekehrt: 0 = 0 ist wahr, also gilt die "
                               "Gleichung für alle s und t."
                             : std::string("Umgekehrt: ") + equation +
                                   " ist falsch, also gilt die Gleichung für "
                                   "kein s und t.");
}

// Judges the case first and α and β only where the planes intersect and the student says so.
// Unreadable input is reported before anything is judged, so an empty or garbled field is not
// counted as a mistake.
Verdict check_case(const TwoPlanesExercise &x, const TypedFields &typed)
{
    const TwoPlanesSolution &s = x.solution;
    const std::string chosen = field_text(typed, "fall");
    if (chosen != every_case && chosen != no_case && chosen != line_case)
        return verdict(x, 2, Judgement::unreadable, "",
                       "Wählen Sie, welche Lösungen die Gleichung hat.");
    // Parallel planes need no parameter solved for: a line of
    // intersection claimed is the mistake, whatever was typed with it.
    if (flat(s))
        return check_flat_case(x, chosen);
    if (chosen == line_case) {
        // "nach", "alpha" and "beta" are validated in this block, and the code after it relies on
        // that when it reads them again.
        const std::string by = field_text(typed, "nach");
        if (by != "t" && by != "s")
            return verdict(x, 2, Judgement::unreadable, "",
                           "Wählen Sie, nach welchem Parameter Sie auflösen.");
        for (const auto &[name, said] :
             {std::pair{"alpha", "α"}, std::pair{"beta", "β"}}) {
            const std::string problem =
                unread_number(field_text(typed, name), said);
            if (!problem.empty())
                return verdict(x, 2, Judgement::unreadable, "", problem);
        }
    }
    // From here on the choice is line_case, which means the block above has run and "nach" is
    // either t or s.
    if (chosen != line_case)
        return verdict(x, 2, Judgement::wrong, "",
                       "Noch nicht richtig: Die Koeffizienten von s und t sind "
                       "nicht beide 0, also lässt sich nach einem Parameter "
                       "auflösen.");
    const bool for_t = field_text(typed, "nach") == "t";
    // The truth is computed for the parameter the student picked, not the one the worked solution
    // uses. For 2s + 4t = 6 solved for s, the divisor is 2 and `other` is 4.
    const std::int64_t divisor = for_t ? s.factor_t : s.factor_s;
    const std::int64_t other = for_t ? s.factor_s : s.factor_t;
    // Both reads succeed because unread_number found no problem with the same texts above.
    const Fraction alpha = *read_number(field_text(typed, "alpha"));
    const Fraction beta = *read_number(field_text(typed, "beta"));
    // α and β may be fractions when the student's parameter is not the convenient one: 2s + 4t = 6
    // gives s = 3 - 2 · t, but t = 3/2 - 1/2 · s.
    const Fraction right_alpha = lowest_terms(s.right, divisor);
    // The minus sign comes from moving the other term to the right side; leaving it out is the
    // mistake looked for below.
    const Fraction right_beta = lowest_terms(-other, divisor);
    const std::string solved = for_t ? "t" : "s";
    const std::string rest = for_t ? "s" : "t";
    if (same_number(alpha, right_alpha) && same_number(beta, right_beta))
        return verdict(x, 2, Judgement::right, "",
                       std::string("Richtig: ") + solved + " = " +
                           shown_fraction(right_alpha) + " + " +
                           shown_fraction(right_beta) + " · " + rest + ".");
    // Named only if α is right and β has just the opposite sign, as in s = 3 + 2 · t instead of s
    // = 3 - 2 · t. A true β of 0 cannot get here, since its opposite is equal to it and was
    // accepted above.
    if (same_number(alpha, right_alpha) &&
        same_number(beta, {-right_beta.numerator, right_beta.denominator}))
        return verdict(x, 2, Judgement::wrong, "umstellen",
                       std::string("Das Vorzeichen von β stimmt nicht: Der "
                                   "Term mit ") +
                           rest +
                           " wechselt beim Umstellen auf die rechte Seite sein "
                           "Vorzeichen.");
    return verdict(x, 2, Judgement::wrong, "",
                   std::string("Noch nicht richtig: ") + solved +
                       " = α + β · " + rest + " stimmt nicht.");
}

// The point of g typed in q1 q2 q3 and its direction in m1 m2 m3, or
// nothing, with what is said of it in `problem`.
std::optional<std::array<TypedPoint, 2>> typed_line(const TypedFields &typed,
                                                    std::string &problem)
{
    // The names of the fields stay empty at first, because they contain the index and are filled
    // in by the loop; typed_three needs them for its messages.
    ThreeNumbers point{{"q1", "q2", "q3"}, {}, "Punkt", "Koordinaten"};
    ThreeNumbers direction{{"m1", "m2", "m3"}, {}, "Vektor", "Komponenten"};
    for (std::size_t i = 0; i < 3; i++) {
        point.named[i] = std::string("die Koordinate x") + subscripts[i] +
                         " des Punkts von g";
        direction.named[i] = std::string("die Komponente ") +
                             std::to_string(i + 1) + " des Richtungsvektors";
    }
    // The point is read before the direction, so if both are unreadable the student is told about
    // the point first.
    const std::optional<TypedPoint> q = typed_three(typed, point, problem);
    if (!q)
        return std::nullopt;
    const std::optional<TypedPoint> m = typed_three(typed, direction, problem);
    if (!m)
        return std::nullopt;
    return std::array<TypedPoint, 2>{*q, *m};
}

// Judges point and direction separately, since any point of g may go with any multiple of its
// direction. A mistake is named only when one of the two is right and the other is exactly what
// that mistake produces. Must be called only for intersecting planes, as check_position does.
Verdict check_line(const TwoPlanesExercise &x, const TypedFields &typed)
{
    const TwoPlanesSolution &s = x.solution;
    std::string problem;
    const std::optional<std::array<TypedPoint, 2>> line =
        typed_line(typed, problem);
    if (!line)
        return verdict(x, 3, Judgement::unreadable, "", problem);
    const auto &[q, m] = *line;
    const bool on_g = typed_on_line(q, s.point, s.direction);
    const bool along_g = typed_multiple(m, s.direction);
    const std::string g = math_text(
        line_formula("g", free_parameter(s.solved), s.point, s.direction));
    // Past this return at most one of on_g and along_g holds, so each test below that asks for one
    // of them is about an error in the other.
    if (on_g && along_g)
        return verdict(x, 3, Judgement::right, "",
                       std::string("Richtig: E\u2081 und E\u2082 schneiden "
                                   "sich in ") +
                           g + ".");
    Vector point_flipped{};
    Vector direction_flipped{};
    for (std::size_t i = 0; i < 3; i++) {
        // Subtracting the shift by α instead of adding it gives the point reached with the wrong
        // sign of α. If p has the coordinate 1 and the shift is 6, the true point has 7 and this
        // one -5.
        point_flipped[i] = x.shown.p[i] - s.moved[i];
        // The same for β: the free Spannvektor minus its β part instead of plus.
        direction_flipped[i] = free_vector(x)[i] - s.turned[i];
    }
    // The point has to match exactly, while the flipped direction below is accepted in any
    // multiple, because scaling a direction does not change what it says.
    if (along_g && typed_as(q, point_flipped))
        return verdict(x, 3, Judgement::wrong, "vorzeichen",
                       std::string("Das Vorzeichen von α ist vertauscht: "
                                   "q\u20d7 = p\u20d7 + α · ") +
                           (s.solved == Solved::t ? "w\u20d7" : "v\u20d7") +
                           " mit α = " + shown_fraction(whole(s.alpha)) + ".");
    if (on_g && typed_multiple(m, direction_flipped))
        return verdict(x, 3, Judgement::wrong, "vorzeichen",
                       std::string("Das Vorzeichen von β ist vertauscht: "
                                   "m\u20d7 = ") +
                           (s.solved == Solved::t ? "v\u20d7 + β · w\u20d7"
                                                  : "w\u20d7 + β · v\u20d7") +
                           " mit β = " + shown_fraction(whole(s.beta)) + ".");
    // Since on_g is false here, p does not lie on g. As a point of E₂ it then lies outside E₁,
    // which is what the message states.
    if (along_g && typed_as(q, x.shown.p))
        return verdict(x, 3, Judgement::wrong, "stuetzvektor",
                       "Das ist der Stützvektor von E\u2082; sein Punkt liegt "
                       "nicht in E\u2081. Setzen Sie den aufgelösten Parameter "
                       "in E\u2082 ein.");
    // Reached only if the typed vector is not along g. Where β is 0, the free Spannvektor is
    // itself a direction of g and has already been accepted.
    if (on_g && (typed_multiple(m, x.shown.v) || typed_multiple(m, x.shown.w)))
        return verdict(x, 3, Judgement::wrong, "spannvektor",
                       std::string("Ein Spannvektor von E\u2082 liegt nicht in "
                                   "E\u2081. Die Richtung von g ist ") +
                           (s.solved == Solved::t ? "v\u20d7 + β · w\u20d7"
                                                  : "w\u20d7 + β · v\u20d7") +
                           ", hier " + vector_text(s.direction) + ".");
    // No typical mistake fits from here on, so the verdict says only which half is right and
    // leaves the mistake empty.
    if (along_g)
        return verdict(x, 3, Judgement::wrong, "",
                       "Noch nicht richtig: Die Richtung stimmt, der Punkt "
                       "liegt nicht auf der Schnittgeraden.");
    if (on_g)
        return verdict(x, 3, Judgement::wrong, "",
                       "Noch nicht richtig: Der Punkt liegt auf der "
                       "Schnittgeraden, die Richtung stimmt nicht.");
    return verdict(x, 3, Judgement::wrong, "",
                   "Noch nicht richtig: Weder der Punkt noch die Richtung "
                   "stimmen.");
}

// Compares the chosen position with the true one and hands over to check_line only when both are
// "schneidend"; in every other case the fields of the line are not read.
Verdict check_position(const TwoPlanesExercise &x, const TypedFields &typed)
{
    const TwoPlanesSolution &s = x.solution;
    const std::string lage = field_text(typed, "lage");
    // The number of positions is one past the last index and stands for "nothing valid chosen"
    // until the loop finds a match.
    std::size_t chosen = two_planes_positions;
    for (std::size_t p = 0; p < two_planes_positions; p++)
        if (lage == lage_values[p])
            chosen = p;
    if (chosen == two_planes_positions)
        return verdict(
            x, 3, Judgement::unreadable, "",
            "Wählen Sie, wie E\u2081 und E\u2082 zueinander liegen.");
    // Comparable with `chosen` only as long as lage_values lists its texts in the order of
    // TwoPlanesPosition.
    const auto truth = static_cast<std::size_t>(s.position);
    const auto crossing =
        static_cast<std::size_t>(TwoPlanesPosition::intersecting);
    if (chosen == crossing && truth == crossing)
        return check_line(x, typed);
    if (chosen == truth)
        return verdict(x, 3, Judgement::right, "",
                       s.position == TwoPlanesPosition::identical
                           ? "Richtig: E\u2081 und E\u2082 sind identisch."
                           : "Richtig: E\u2081 und E\u2082 sind echt "
                             "parallel.");
    // The student chose identical or parallel although the planes intersect; this gets no named
    // mistake.
    if (truth == crossing)
        return verdict(x, 3, Judgement::wrong, "",
                       "Noch nicht richtig: Die Lage stimmt nicht.");
    // Here the planes are flat, because the intersecting ones have returned above. It is the same
    // mistake as line_case in check_flat_case and bears the same name.
    if (chosen == crossing)
        return verdict(x, 3, Judgement::wrong, "kollinear-uebersehen",
                       "Beide Spannvektoren von E\u2082 sind senkrecht zum "
                       "Normalenvektor von E\u2081: Die Ebenen sind parallel "
                       "und schneiden sich nicht in einer Geraden.");
    // What remains is identical and parallel taken for each other, in either direction.
    return verdict(x, 3, Judgement::wrong, "in-oder-parallel",
                   s.position == TwoPlanesPosition::identical
                       ? "Umgekehrt: 0 = 0 gilt für alle s und t, also liegt "
                         "jeder Punkt von E\u2082 in E\u2081."
                       : "Umgekehrt: 0 = c mit c \u2260 0 gilt für kein s und "
                         "t, also haben E\u2081 und E\u2082 keinen "
                         "gemeinsamen Punkt.");
}

// Makes three fields whose names end in 1 to 3, such as q1, q2, q3. typed_line reads them by these
// names, so a change to either must be made in both.
std::vector<FormItem> three_fields(const char *name, const char *label)
{
    std::vector<FormItem> fields;
    fields.reserve(3);
    for (int i = 0; i < 3; i++)
        fields.push_back(
            number_field(std::string(name) + std::to_string(i + 1),
                         std::string(label) +
                             subscripts[static_cast<std::size_t>(i)] + " ="));
    return fields;
}

} // namespace

// Returns no forms when `held` is not an exercise of two planes. Otherwise there are three in the
// order of the steps, and they look the same for every exercise, so they do not betray the
// position.
std::vector<StepForm> two_planes_practice_forms(const SheetExercise &held)
{
    if (!two_planes_exercise(held))
        return {};
    // Collects q1 to q3 and then m1 to m3 in one list, since the point and the direction are shown
    // together in a single group of step 3.
    std::vector<FormItem> line = three_fields("q", "q");
    for (FormItem &field : three_fields("m", "m"))
        line.push_back(std::move(field));
    // The names and values of the fields are what the checks look up in the typed text:
    // check_equation for step 1, check_case for step 2, check_position and typed_line for step 3.
    // A name changed only here would leave its check without the input.
    return {
        {step_title(1, planes_insert_step),
         {note("Setzen Sie E\u2082 zeilenweise in E\u2081 ein und bringen Sie "
               "die Gleichung in die Form a · s + b · t = c."),
          number_field("koeffizient-s", "Koeffizient von s:"),
          number_field("koeffizient-t", "Koeffizient von t:"),
          number_field("rechts", "rechte Seite:")}},
        {step_title(2, planes_case_step),
         {choice("fall", "Welche Lösungen hat die Gleichung?",
                 {{every_case, "alle s und t (0 = 0)"},
                  {no_case, "keine (0 = c, c \u2260 0)"},
                  {line_case, "nach einem Parameter auflösbar"}}),
          group_shown_when("Aufgelöst", "fall", line_case,
                           {choice("nach", "Nach welchem Parameter?",
                                   {{"t", "nach t: t = α + β · s"},
                                    {"s", "nach s: s = α + β · t"}}),
                            number_field("alpha", "α ="),
                            number_field("beta", "β =")})}},
        {step_title(3, planes_answer_step),
         {choice("lage", "Wie liegen E\u2081 und E\u2082 zueinander?",
                 {{lage_values[0], "identisch"},
                  {lage_values[1], "echt parallel"},
                  {lage_values[2], "sie schneiden sich in einer Geraden g"}}),
          group_shown_when("Schnittgerade g: ein Punkt q\u20d7 und ein "
                           "Richtungsvektor m\u20d7",
                           "lage", lage_values[2], std::move(line))}},
    };
}

// Picks the check by step number. Each step is judged against the worked solution alone, not
// against what the student typed in an earlier step, so an error in step 1 does not carry over.
Verdict two_planes_check(const SheetExercise &held, int step,
                         std::string_view typed)
{
    const TwoPlanesExercise *exercise = two_planes_exercise(held);
    // An exercise of another kind or a step outside 1 to 3 is turned away before the typed text is
    // parsed.
    if (!exercise || step < 1 || step > 3)
        return cannot_check();
    const TypedFields fields = typed_fields(typed);
    if (step == 1)
        return check_equation(*exercise, fields);
    if (step == 2)
        return check_case(*exercise, fields);
    // Only step 3 is left, as the range was tested above.
    return check_position(*exercise, fields);
}

// Takes the names of the steps from the same constants as the titles of the forms, so the help and
// the headings agree when one of them is reworded. They are set into running sentences here, so a
// new wording has to fit those as well.
std::vector<Paragraph> two_planes_practice_help()
{
    return {
        {0,
         {words(std::string("Jede Aufgabe wird in drei Schritten gelöst, "
                            "wie auf dem Lösungsblatt: (1) ") +
                planes_insert_step +
                std::string(" und die Gleichung in s und t zusammenfassen. "
                            "(2) ") +
                planes_case_step +
                std::string(": 0 = 0, 0 = c oder nach einem Parameter "
                            "auflösen. (3) Die ") +
                planes_answer_step +
                " der Ebenen und gegebenenfalls die Schnittgerade g. "
                "„Prüfen“ sagt, ob der Schritt stimmt, und nennt "
                "typische Fehler; „Tipp“ hilft weiter, „Lösung zeigen“ "
                "zeigt den Schritt.")}},
        {0,
         {words("Zahlen dürfen als ganze Zahl, Bruch (\u22125/2) oder "
                "Dezimalzahl (2,5) eingegeben werden. Jedes Vielfache der "
                "Gleichung in Schritt 1 und des Richtungsvektors ist richtig, "
                "als Punkt jeder Punkt von g; Punkt und Richtung auch in "
                "einem Feld als (4|\u22129|5).")}}};
}
