// The forms of the steps of practice on a line and a plane, and the
// checks of what a student typed in them.
#include "kinds/line_plane/plane_practice.h"

#include "document/math_text.h"
#include "kinds/line_plane/plane_document.h"
#include "kinds/line_plane/plane_held.h"
#include "kinds/line_plane/plane_words.h"
#include "kinds/lines/lines_document.h"
#include "practice/typed_answer.h"
#include "practice/typed_words.h"

#include <array>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>

namespace {

// The values of the choice "fall", as the case of (n·u) r = d − n·a.
constexpr const char *one_case = "eins";
// These texts are both the values of the choices in plane_practice_forms and what check_case
// compares with, so form and check must use the same constants.
constexpr const char *every_case = "alle";
constexpr const char *no_case = "keine";

// The values of the choice "lage", by PlanePosition.
constexpr std::array<const char *, plane_positions> lage_values{
    "liegt", "parallel", "schneidend"};

// Indexed from 0, so subscripts[0] belongs to x1.
const char *const subscripts[] = {"\u2081", "\u2082", "\u2083"};

std::string step_title(int step, const char *name)
{
    return std::string("Schritt ") + std::to_string(step) + std::string(": ") +
           name;
}

using Typed = TypedFields;

// Compares as fractions, since typed input may be a fraction or a decimal while the solution's
// numbers are whole.
bool is(Fraction typed, std::int64_t value)
{
    return same_number(typed, whole(value));
}

// The hint of each step, for the exercise `x`.
std::string hint(const PlaneExercise &x, int step)
{
    const PlaneSolution &s = x.solution;
    // Step 1 shows the equation of this exercise, step 2 is general, and step 3 depends on the
    // position. Anything other than 1 or 2 is treated as step 3; plane_check lets only 1 to 3
    // through.
    switch (step) {
    case 1:
        return std::string(
                   "Tipp: Setzen Sie die Zeilen von g für x\u2081, x\u2082, "
                   "x\u2083 in E ein: ") +
               math_text(inserted_equation(x.shown)) +
               ". Multiplizieren Sie aus, fassen Sie die Terme mit r "
               "zusammen und bringen Sie die Zahlen auf die rechte Seite.";
    case 2:
        return "Tipp: Ist der Koeffizient von r nicht 0, gibt es genau ein "
               "r = rechte Seite : Koeffizient. Ist er 0, bleibt 0 = rechte "
               "Seite: wahr für jedes r (0 = 0) oder für keines (0 = c mit "
               "c \u2260 0).";
    default:
        break;
    }
    // With a crossing, the hint states r itself, so that D can be worked out even by a student who
    // did not finish step 2.
    if (s.position == PlanePosition::crossing)
        return std::string("Tipp: Setzen Sie r = ") +
               shown_fraction(whole(s.r)) +
               " in g ein: D aus a\u20d7 + r · u\u20d7, Koordinate für "
               "Koordinate.";
    return "Tipp: Genau eine Lösung r: g schneidet E; 0 = 0: g liegt in E; "
           "0 = c mit c \u2260 0: g ist echt parallel zu E.";
}

// Each check returns through here, so every verdict carries the hint of its step, also a right or
// an unreadable one. `mistake` is the key of a recognised typical mistake and stays empty where
// none was recognised.
Verdict verdict(const PlaneExercise &x, int step, Judgement judgement,
                std::string mistake, std::string sentence)
{
    return {judgement, std::move(mistake), std::move(sentence), hint(x, step)};
}

// Judges the typed pair against n·u and d − n·a. The tests run from right through the recognised
// mistakes to the general answers, and the order matters: each later test relies on the earlier
// ones having failed.
Verdict check_equation(const PlaneExercise &x, const Typed &typed)
{
    const PlaneSolution &s = x.solution;
    const std::string coefficient = field_of(typed, "koeffizient");
    const std::string right = field_of(typed, "rechts");
    // Both fields are read before either is judged, and the first that cannot be read is reported,
    // the coefficient before the right side.
    for (const auto &[text, name] :
         {std::pair{coefficient, "den Koeffizienten von r"},
          std::pair{right, "die rechte Seite"}}) {
        const std::string problem = unread(text, name);
        if (!problem.empty())
            return verdict(x, 1, Judgement::unreadable, "", problem);
    }
    // The dereference needs the loop above to have returned for every text that read_number cannot
    // read.
    const Fraction c = *read_number(coefficient);
    const Fraction d = *read_number(right);
    const std::string equation = shown_fraction(whole(s.coefficient)) +
                                 std::string(" · r = ") +
                                 shown_fraction(whole(s.right));
    // The equation with both signs turned is equally right: −3r = −9 may be typed as 3 and 9.
    // Where the coefficient is 0, this accepts 0 = −2 for 0 = 2 as well.
    if ((is(c, s.coefficient) && is(d, s.right)) ||
        (is(c, -s.coefficient) && is(d, -s.right)))
        return verdict(x, 1, Judgement::right, "",
                       std::string("Richtig: ") + equation + ".");
    // The number was moved across without changing sign properly: from 6 − 3r = −3 a student gets
    // 9 instead of −9. With coefficient 0 this is not reached, as the turned signs were accepted
    // above.
    if (is(c, s.coefficient) && is(d, -s.right))
        return verdict(x, 1, Judgement::wrong, "umstellen",
                       "Der Koeffizient stimmt, aber die rechte Seite hat das "
                       "falsche Vorzeichen: Eine Zahl wechselt beim Umstellen "
                       "auf die andere Seite ihr Vorzeichen.");
    // The constant was copied instead of moved: 6 typed for −9 in 6 − 3r = −3. It cannot be
    // confused with the mistake above, since n·a = −(d − n·a) would need d = 0, and a nice
    // exercise has no zero among its shown numbers.
    if (is(c, s.coefficient) && is(d, s.constant) && s.constant != s.right)
        return verdict(x, 1, Judgement::wrong, "rechte-seite",
                       "Das ist die Zahl links neben dem Term mit r. Bringen "
                       "Sie sie auf die rechte Seite: d minus diese Zahl.");
    if (is(c, s.coefficient))
        return verdict(x, 1, Judgement::wrong, "",
                       "Noch nicht richtig: Der Koeffizient stimmt, die "
                       "rechte Seite nicht.");
    return verdict(x, 1, Judgement::wrong, "",
                   "Noch nicht richtig: Der Koeffizient von r stimmt nicht.");
}

// Judges the number of solutions first and r only where there is exactly one. It uses the stored
// solution, not what was typed in step 1, so a mistake there does not carry over.
Verdict check_case(const PlaneExercise &x, const Typed &typed)
{
    const PlaneSolution &s = x.solution;
    const std::string chosen = field_of(typed, "fall");
    if (chosen != one_case && chosen != every_case && chosen != no_case)
        return verdict(x, 2, Judgement::unreadable, "",
                       "Wählen Sie, wie viele Lösungen die Gleichung hat.");
    const std::string r_text = field_of(typed, "r");
    // r is required only with the choice of exactly one solution. With the other choices the field
    // may stay empty, but text that is no number is still reported.
    if ((chosen == one_case || !r_text.empty()) && !read_number(r_text))
        return verdict(x, 2, Judgement::unreadable, "", unread(r_text, "r"));
    switch (s.position) {
    case PlanePosition::lies_in:
    case PlanePosition::parallel: {
        // Both positions have coefficient 0 and differ only in whether 0 = right is true, so they
        // share their tests with the expected choice swapped.
        const bool in = s.position == PlanePosition::lies_in;
        if (chosen == (in ? every_case : no_case))
            return verdict(x, 2, Judgement::right, "",
                           in ? "Richtig: 0 = 0 gilt für jedes r."
                              : std::string("Richtig: 0 = ") +
                                    shown_fraction(whole(s.right)) +
                                    " ist falsch, es gibt kein r.");
        // Takes the opposite of the right choice: the student saw that r drops out but misjudged
        // whether the remaining statement is true.
        if (chosen == (in ? no_case : every_case))
            return verdict(x, 2, Judgement::wrong, "in-oder-parallel",
                           in ? "Umgekehrt: 0 = 0 ist wahr, also gilt die "
                                "Gleichung für jedes r."
                              : std::string("Umgekehrt: 0 = ") +
                                    shown_fraction(whole(s.right)) +
                                    " ist falsch, also gilt die Gleichung "
                                    "für kein r.");
        // Only the choice of exactly one solution is left here, whatever r was typed with it.
        return verdict(x, 2, Judgement::wrong, "",
                       "Noch nicht richtig: Der Koeffizient von r ist 0, "
                       "also kann man nicht nach r auflösen.");
    }
    case PlanePosition::crossing:
        break;
    }
    if (chosen != one_case)
        return verdict(x, 2, Judgement::wrong, "",
                       "Noch nicht richtig: Der Koeffizient von r ist nicht 0, "
                       "also gibt es genau ein r.");
    // The choice is exactly one solution by now, so the reading above has already made sure that r
    // is a number.
    const Fraction r = *read_number(r_text);
    if (is(r, s.r))
        return verdict(x, 2, Judgement::right, "",
                       std::string("Richtig: r = ") +
                           shown_fraction(whole(s.r)) + ".");
    // r is not 0 in a nice exercise, so r and −r are different numbers and this cannot hit a right
    // answer.
    if (is(r, -s.r))
        return verdict(x, 2, Judgement::wrong, "r-vorzeichen",
                       "Das Vorzeichen von r stimmt nicht: r = rechte Seite : "
                       "Koeffizient, mit beiden Vorzeichen.");
    // Coefficient over right side instead of right side over coefficient: −3r = −9 gives 1/3
    // instead of 3. The right side is not 0, since r is not. For r = 1 or −1 the reciprocal is r
    // itself and was accepted above.
    if (same_number(r, lowest_terms(s.coefficient, s.right)))
        return verdict(x, 2, Judgement::wrong, "kehrwert",
                       "Das ist der Kehrwert: r = rechte Seite : Koeffizient.");
    return verdict(x, 2, Judgement::wrong, "",
                   "Noch nicht richtig: r stimmt nicht.");
}

// The point typed in d1 d2 d3, or whole in d1; `problem` says why there
// is none.
std::optional<std::array<Fraction, 3>> typed_point(const Typed &typed,
                                                   std::string &problem)
{
    TypedVectorWords words{"Punkt", "(4|\u22129|5)", "Koordinaten", {}};
    // Names each coordinate for the messages, so that a problem can say which of the three could
    // not be read.
    for (std::size_t i = 0; i < 3; i++)
        words.names[i] =
            std::string("die Koordinate x") + subscripts[i] + " von D";
    return typed_vector(
        {field_of(typed, "d1"), field_of(typed, "d2"), field_of(typed, "d3")},
        words, problem);
}

bool same_point(const std::array<Fraction, 3> &typed, const Vector &point)
{
    for (std::size_t i = 0; i < 3; i++)
        if (!is(typed[i], point[i]))
            return false;
    return true;
}

// Judges the position first and D only where g crosses E and that was chosen. A wrong position
// ends the check before the coordinates are read.
Verdict check_position(const PlaneExercise &x, const Typed &typed)
{
    const PlaneSolution &s = x.solution;
    const std::string lage = field_of(typed, "lage");
    // The number of positions is one past the last index and stands for no valid choice; it
    // remains if the field is empty or holds an unknown value.
    std::size_t chosen = plane_positions;
    for (std::size_t p = 0; p < plane_positions; p++)
        if (lage == lage_values[p])
            chosen = p;
    if (chosen == plane_positions)
        return verdict(x, 3, Judgement::unreadable, "",
                       "Wählen Sie, wie g und E zueinander liegen.");
    const auto truth = static_cast<std::size_t>(s.position);
    if (chosen != truth) {
        // The choice is already known to be wrong, so if neither it nor the truth is a crossing,
        // the student took lying in E for parallel or the reverse.
        const bool swapped =
            s.position != PlanePosition::crossing &&
            chosen != static_cast<std::size_t>(PlanePosition::crossing);
        if (swapped)
            return verdict(x, 3, Judgement::wrong, "in-oder-parallel",
                           s.position == PlanePosition::lies_in
                               ? "Umgekehrt: 0 = 0 gilt für jedes r, also "
                                 "liegt jeder Punkt von g in E."
                               : "Umgekehrt: 0 = c mit c \u2260 0 gilt für "
                                 "kein r, also hat g keinen Punkt in E.");
        return verdict(x, 3, Judgement::wrong, "",
                       "Noch nicht richtig: Die Lage stimmt nicht.");
    }
    // The coordinate fields are not looked at here: the form shows them only with the choice of a
    // crossing.
    if (s.position != PlanePosition::crossing)
        return verdict(x, 3, Judgement::right, "",
                       std::string("Richtig: ") +
                           (s.position == PlanePosition::lies_in
                                ? "g liegt in E."
                                : "g ist echt parallel zu E."));
    std::string problem;
    const std::optional<std::array<Fraction, 3>> point =
        typed_point(typed, problem);
    if (!point)
        return verdict(x, 3, Judgement::unreadable, "", problem);
    if (same_point(*point, s.point))
        return verdict(x, 3, Judgement::right, "",
                       std::string("Richtig: g schneidet E im Punkt ") +
                           point_words("D", s.point) + ".");
    // The point reached with −r, from the stored steps: a = (1, 2, 3) and steps (6, 3, −3) give
    // (−5, −1, 6) instead of D = (7, 5, 0). Neither r nor any u_i is 0 in a nice exercise, so it
    // differs from D in every coordinate.
    Vector flipped{};
    for (std::size_t i = 0; i < 3; i++)
        flipped[i] = x.shown.a[i] - s.steps[i];
    if (same_point(*point, flipped))
        return verdict(
            x, 3, Judgement::wrong, "vorzeichen",
            std::string(
                "Das Vorzeichen von r ist vertauscht: D = a\u20d7 + r · "
                "u\u20d7 mit r = ") +
                shown_fraction(whole(s.r)) + ".");
    return verdict(x, 3, Judgement::wrong, "",
                   "Noch nicht richtig: D stimmt nicht.");
}

} // namespace

// The forms are the same for every exercise of the kind, so they give away nothing of its answer;
// `held` only decides whether there are forms at all. The field names are the ones the checks
// above look up and must be changed in both places.
std::vector<StepForm> plane_practice_forms(const SheetExercise &held)
{
    if (!plane_exercise(held))
        return {};
    std::vector<FormItem> point;
    point.reserve(3);
    // Names the fields d1 to d3, as typed_point reads them, with the labels x₁ to x₃.
    for (int i = 0; i < 3; i++)
        point.push_back(number_field(
            std::string("d") + std::to_string(i + 1),
            std::string("x") + subscripts[static_cast<std::size_t>(i)] + " ="));
    std::vector<std::array<std::string, 2>> answers;
    answers.reserve(plane_positions);
    const std::array<const char *, plane_positions> answer_words{
        "g liegt in E", "g ist echt parallel zu E", "g schneidet E"};
    // The index ties value and wording together, so answer_words must keep the order of
    // lage_values, which is that of PlanePosition.
    for (std::size_t p = 0; p < plane_positions; p++)
        answers.push_back({lage_values[p], answer_words[p]});
    return {
        {step_title(1, insert_step),
         {note("Setzen Sie g zeilenweise in E ein und bringen Sie die "
               "Gleichung in die Form Koeffizient · r = rechte Seite."),
          number_field("koeffizient", "Koeffizient von r:"),
          number_field("rechts", "rechte Seite:")}},
        {step_title(2, case_step),
         {choice("fall", "Wie viele Lösungen hat die Gleichung?",
                 {{one_case, "genau eine"},
                  {every_case, "jedes r (0 = 0)"},
                  {no_case, "keine (0 = c, c \u2260 0)"}}),
          number_field("r", "Falls genau eine: r =")}},
        {step_title(3, answer_step),
         {choice("lage", "Wie liegt g zu E?", answers),
          group_shown_when("Durchstoßpunkt D", "lage", "schneidend",
                           std::move(point))}},
    };
}

Verdict plane_check(const SheetExercise &held, int step, std::string_view typed)
{
    const PlaneExercise *exercise = plane_exercise(held);
    // Tested before the typed text is taken apart: the checks dereference the exercise and know
    // only the steps 1 to 3.
    if (!exercise || step < 1 || step > 3)
        return cannot_check();
    const Typed fields = typed_fields(typed);
    // Each step is judged on its own against the stored solution, so the steps can be checked in
    // any order.
    if (step == 1)
        return check_equation(*exercise, fields);
    if (step == 2)
        return check_case(*exercise, fields);
    return check_position(*exercise, fields);
}

// The step names come from the same constants as the titles of the forms, so that help and forms
// agree.
std::vector<Paragraph> plane_practice_help()
{
    return {
        {0,
         {words(std::string("Jede Aufgabe wird in drei Schritten gelöst, "
                            "wie auf dem Lösungsblatt: (1) ") +
                insert_step +
                std::string(" und die Gleichung in r zusammenfassen. (2) ") +
                case_step +
                std::string(": genau ein r, 0 = 0 oder 0 = c. (3) Die ") +
                answer_step +
                " von g zu E und gegebenenfalls der Durchstoßpunkt D. "
                "„Prüfen“ sagt, ob der Schritt stimmt, und nennt "
                "typische Fehler; „Tipp“ hilft weiter, „Lösung zeigen“ "
                "zeigt den Schritt.")}},
        {0,
         {words("Zahlen dürfen als ganze Zahl, Bruch (\u22125/2) oder "
                "Dezimalzahl (2,5) eingegeben werden; D auch in einem Feld "
                "als (4|\u22129|5) oder 4\u00a0\u22129\u00a05.")}}};
}
