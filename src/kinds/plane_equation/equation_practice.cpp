// The forms of the steps of practice on a plane's equation, and the checks
// of what a student typed in them.
#include "kinds/plane_equation/equation_practice.h"

#include "document/math_text.h"
#include "kinds/plane_equation/equation_document.h"
#include "kinds/plane_equation/equation_held.h"
#include "kinds/plane_equation/equation_words.h"
#include "kinds/plane_forms.h"
#include "practice/typed_equation.h"
#include "practice/typed_words.h"

#include <array>
#include <optional>
#include <string>
#include <utility>

namespace {

// What a step asks for.
enum class Stage { spanning, normal, coordinate };

// The values of the choice "eingabe".
constexpr const char *as_equation = "gleichung";
// Both values also reach the page through the choice of the last step; "gleichung" serves there as
// the name of the equation's field as well.
constexpr const char *in_fields = "felder";

const char *const subscripts[] = {"\u2081", "\u2082", "\u2083"};

// The names of the typical mistakes.
constexpr const char *middle_sign = "kreuzprodukt-vorzeichen";
// The first and the last component share this name, since a swapped order of subtraction is the
// same mistake in both.
constexpr const char *wrong_order = "kreuzprodukt-reihenfolge";
constexpr const char *right_side = "d";
constexpr const char *spanning_sign = "spannvektor-vorzeichen";

using Typed = TypedFields;

// The stage of `step` (from 1) of `x`; nothing where it has no such step.
std::optional<Stage> stage_of(const EquationExercise &x, int step)
{
    // In parameter form the steps 1 and 2 are the normal vector and the coordinate form; for
    // points they are 2 and 3, which leaves step 1 for the spanning vectors. Step 0, or one past
    // the last, gives nothing.
    const int normal = normal_step_of(x.given);
    if (step == normal)
        return Stage::normal;
    if (step == normal + 1)
        return Stage::coordinate;
    if (step == 1 && x.given == PlaneGiven::points)
        return Stage::spanning;
    return std::nullopt;
}

std::string step_title(int step, const char *name)
{
    return std::string("Schritt ") + std::to_string(step) + ": " + name;
}

std::string vector_text(const Vector &v)
{
    return math_text(inline_vector(v));
}

std::string arrowed(const char *name)
{
    // The arrow is a combining character that belongs to the letter before it, so it has to follow
    // the name: in "AB" it sits on the B.
    return std::string(name) + "\u20d7";
}

// "v⃗ und w⃗", or for points "v⃗ = AB⃗ und w⃗ = AC⃗".
std::string spanning_words(PlaneGiven given)
{
    return given == PlaneGiven::points ? "v\u20d7 = AB\u20d7 und w\u20d7 = "
                                         "AC\u20d7"
                                       : "v\u20d7 und w\u20d7";
}

// The point that d comes from, as the solution names it: p⃗, or OA⃗.
std::string point_name(PlaneGiven given)
{
    return given == PlaneGiven::points ? "OA\u20d7" : "p\u20d7";
}

std::string hint(const EquationExercise &x, Stage stage)
{
    switch (stage) {
    case Stage::spanning:
        return "Tipp: AB\u20d7 = B \u2212 A und AC\u20d7 = C \u2212 A, "
               "Koordinate für Koordinate: Spitze minus Fuß.";
    case Stage::normal:
        // The formula is written with v and w for both ways of giving the plane, so spanning_words
        // adds what they stand for where the exercise has points. Only the first component is
        // shown with its numbers; the other two are left to the student.
        return "Tipp: Ein Normalenvektor ist das Kreuzprodukt v\u20d7 \u00d7 "
               "w\u20d7 = (v\u2082w\u2083 \u2212 v\u2083w\u2082 | "
               "v\u2083w\u2081 \u2212 v\u2081w\u2083 | v\u2081w\u2082 "
               "\u2212 v\u2082w\u2081) mit " +
               spanning_words(x.given) + ", hier zuerst n\u2081 = " +
               math_text(cross_component(x.shown.v, x.shown.w, 0)) +
               ". Kürzen darf man.";
    case Stage::coordinate:
        break;
    }
    // Reached only for the coordinate form. This hint shows the shortened normal vector, which is
    // the result of the step before.
    return std::string("Tipp: Mit dem Normalenvektor n\u20d7 = ") +
           vector_text(x.solution.normal) + " ist d = n\u20d7 \u00b7 " +
           point_name(x.given) +
           "; dann E: n\u2081x\u2081 + n\u2082x\u2082 + n\u2083x\u2083 = d.";
}

Verdict verdict(const EquationExercise &x, Stage stage, Judgement judgement,
                std::string mistake, std::string sentence)
{
    // The hint goes with every verdict, right and unreadable ones included, so callers choose only
    // the judgement, the mistake's name and the sentence.
    return {judgement, std::move(mistake), std::move(sentence), hint(x, stage)};
}

bool same(const TypedPoint &typed, const Vector &v)
{
    // Compares number by number, without allowing a multiple: the spanning vectors have to be B −
    // A and C − A themselves, while a normal vector is tested with factor_between.
    for (std::size_t i = 0; i < 3; i++)
        if (!same_number(typed[i], whole(v[i])))
            return false;
    return true;
}

Vector negative(const Vector &v)
{
    return {-v[0], -v[1], -v[2]};
}

bool is_zero(const TypedPoint &typed)
{
    for (const Fraction &x : typed)
        if (x.numerator != 0)
            return false;
    return true;
}

// The vector of the fields `names` of `typed`, each component named as
// "die 1. Komponente von AB⃗" where `of` is "AB⃗", else "n₁".
std::optional<TypedPoint> typed_of(const Typed &typed,
                                   const std::array<const char *, 3> &names,
                                   const std::string &of, const char *example,
                                   std::string &problem)
{
    // The words serve the messages about unreadable input; an empty `of` marks the normal vector,
    // whose components have names of their own.
    TypedVectorWords words{"Vektor", example, "Komponenten", {}};
    for (std::size_t i = 0; i < 3; i++)
        words.names[i] = of.empty() ? std::string("n") + subscripts[i]
                                    : "die " + std::to_string(i + 1) +
                                          ". Komponente von " + of;
    return typed_vector({field_text(typed, names[0]),
                         field_text(typed, names[1]),
                         field_text(typed, names[2])},
                        words, problem);
}

Verdict check_spanning(const EquationExercise &x, const Typed &typed)
{
    const Stage stage = Stage::spanning;
    std::string problem;
    // AB is read first, so where both vectors are unreadable the message speaks of AB only. The
    // field names have to match those that equation_practice_forms gives its fields.
    const auto ab = typed_of(typed, {"ab1", "ab2", "ab3"}, arrowed("AB"),
                             "(2|0|\u22121)", problem);
    if (!ab)
        return verdict(x, stage, Judgement::unreadable, "", problem);
    const auto ac = typed_of(typed, {"ac1", "ac2", "ac3"}, arrowed("AC"),
                             "(2|0|\u22121)", problem);
    if (!ac)
        return verdict(x, stage, Judgement::unreadable, "", problem);
    const Vector &v = x.shown.v;
    const Vector &w = x.shown.w;
    if (same(*ab, v) && same(*ac, w))
        return verdict(x, stage, Judgement::right, "",
                       "Richtig: AB\u20d7 = " + vector_text(v) +
                           " und AC\u20d7 = " + vector_text(w) + ".");
    // The right answer has already returned, so at least one vector is reversed here. One right
    // vector beside a reversed one counts as the same slip: for AB = (1|2|3), typing (−1|−2|−3)
    // with the right AC is named a sign mistake.
    if ((same(*ab, v) || same(*ab, negative(v))) &&
        (same(*ac, w) || same(*ac, negative(w))))
        return verdict(x, stage, Judgement::wrong, spanning_sign,
                       "Das Vorzeichen stimmt nicht: Der Vektor von A nach B "
                       "ist B \u2212 A, Spitze minus Fuß, nicht A \u2212 B.");
    // Exactly one vector is right at this point, because two right ones returned above; the
    // sentence can therefore tell which one by testing AB alone.
    if (same(*ab, v) || same(*ac, w))
        return verdict(x, stage, Judgement::wrong, "",
                       std::string("Noch nicht richtig: ") +
                           (same(*ab, v) ? "AB\u20d7 stimmt, AC\u20d7 nicht."
                                         : "AC\u20d7 stimmt, AB\u20d7 nicht."));
    return verdict(x, stage, Judgement::wrong, "",
                   "Noch nicht richtig: AB\u20d7 und AC\u20d7 stimmen nicht.");
}

// A mistake of the cross product that the typed normal vector is a
// multiple of: its name, and the normal vector it leads to.
struct CrossSlip {
    // One of the mistake constants above. It is compared as text through string_view, since
    // comparing the pointers would not compare the names.
    const char *name;
    Vector normal; // the shortened cross product with the slip
};

// The slip of the cross product that `typed` is what it leads to, where
// that is one: a multiple of the cross product with its middle component
// negated, or with its first or last one. Where two slips lead to the
// same line, only a positive multiple, which shortening gives, tells them
// apart.
std::optional<CrossSlip> cross_slip(const TypedPoint &typed, const Vector &n)
{
    // Subtracting in the wrong order only negates a component, so each slip comes from n by one
    // change of sign. For n = (1|1|−1) the three are (1|−1|−1), (−1|1|−1) and (1|1|1).
    const std::array<CrossSlip, 3> slips{{
        {middle_sign, {n[0], -n[1], n[2]}},
        {wrong_order, {-n[0], n[1], n[2]}},
        {wrong_order, {n[0], n[1], -n[2]}},
    }};
    std::optional<CrossSlip> found;
    bool ambiguous = false;
    std::optional<CrossSlip> positive;
    bool positive_ambiguous = false;
    for (const CrossSlip &slip : slips) {
        // Where the negated component is 0, or is the only one that is not 0, the slip leads to n
        // or −n and so to a right normal vector. For n = (3|0|2) a wrong sign in the middle
        // changes nothing and must not be reported.
        if (slip.normal == n || slip.normal == negative(n))
            continue;
        const std::optional<Fraction> f = factor_between(typed, slip.normal);
        if (!f)
            continue;
        // Only slips with different names make the answer ambiguous. For n = (1|0|1) the first and
        // the last component give opposite vectors, but both carry the name for a wrong order, so
        // the mistake is still known.
        ambiguous =
            ambiguous || (found && std::string_view(found->name) != slip.name);
        found = found ? found : slip;
        // For n = (1|1|0) the wrong middle sign gives (1|−1|0) and the wrong order in the first
        // component (−1|1|0), both on one line. A typed (2|−2|0) is twice the first and −2 times
        // the second, so the positive factor picks the middle sign.
        if (f->numerator > 0) {
            positive_ambiguous =
                positive_ambiguous ||
                (positive && std::string_view(positive->name) != slip.name);
            positive = positive ? positive : slip;
        }
    }
    // With one name left, negative multiples count too: the sign of the factor matters only for
    // telling two slips apart.
    if (!ambiguous)
        return found;
    if (!positive_ambiguous)
        return positive;
    return std::nullopt;
}

std::string slip_sentence(const CrossSlip &slip, PlaneGiven given)
{
    // The formulas below use v and w, which an exercise with points does not show under these
    // names; the addition is left out in parameter form.
    const std::string with = given == PlaneGiven::points
                                 ? " (mit " + spanning_words(given) + ")"
                                 : "";
    if (std::string_view(slip.name) == middle_sign)
        return "Die mittlere Komponente des Kreuzprodukts hat das falsche "
               "Vorzeichen: n\u2082 = v\u2083w\u2081 \u2212 v\u2081w\u2083" +
               with + ".";
    return "Eine Komponente des Kreuzprodukts ist in der falschen "
           "Reihenfolge gerechnet: n\u2081 = v\u2082w\u2083 \u2212 "
           "v\u2083w\u2082 und n\u2083 = v\u2081w\u2082 \u2212 "
           "v\u2082w\u2081" +
           with + ".";
}

Verdict check_normal(const EquationExercise &x, const Typed &typed)
{
    const Stage stage = Stage::normal;
    std::string problem;
    const auto n =
        typed_of(typed, {"n1", "n2", "n3"}, "", "(2|\u22121|3)", problem);
    if (!n)
        return verdict(x, stage, Judgement::unreadable, "", problem);
    const Vector &normal = x.solution.normal;
    // Has to come before the test for a multiple, because the zero vector is 0 times any vector
    // and yet no normal vector.
    if (is_zero(*n))
        return verdict(x, stage, Judgement::wrong, "",
                       "Noch nicht richtig: Der Nullvektor ist kein "
                       "Normalenvektor.");
    // Any factor will do, a fraction or a negative one as well: for n = (1|1|−1) the unshortened
    // (5|5|−5) is right. The sentence then calls it a multiple, so that the student sees the
    // shortened form too.
    if (factor_between(*n, normal))
        return verdict(x, stage, Judgement::right, "",
                       same(*n, normal)
                           ? "Richtig: n\u20d7 = " + vector_text(normal) + "."
                           : "Richtig: ein Vielfaches von n\u20d7 = " +
                                 vector_text(normal) + ".");
    // Asked only after the vector has failed as a multiple of n, so a right answer is not searched
    // for slips.
    if (const std::optional<CrossSlip> slip = cross_slip(*n, normal))
        return verdict(x, stage, Judgement::wrong, slip->name,
                       slip_sentence(*slip, x.given));
    return verdict(x, stage, Judgement::wrong, "",
                   "Noch nicht richtig: Ein Normalenvektor steht senkrecht "
                   "auf beiden Spannvektoren, dieser nicht.");
}

// The coordinate form typed as an equation or in n1 n2 n3 d, as
// "eingabe" says, or where it says nothing, as an equation where one is
// typed; `problem` says why there is none.
std::optional<TypedPlane> typed_plane(const Typed &typed, std::string &problem)
{
    const std::string how = field_text(typed, "eingabe");
    const std::string equation = field_text(typed, as_equation);
    // The choice decides where it is made: with "felder" a typed equation is ignored, and with
    // "gleichung" the fields are. Without either value the equation is read if there is one,
    // otherwise the four fields.
    if (how == as_equation || (how != in_fields && !equation.empty())) {
        if (equation.empty()) {
            problem = "Tragen Sie die Koordinatenform ein, z. B. 2x1 "
                      "\u2212 3x2 + x3 = 5.";
            return std::nullopt;
        }
        // `problem` is set only where reading fails; callers look at it only when no plane comes
        // back.
        const std::optional<TypedPlane> plane = read_coordinate_form(equation);
        if (!plane)
            problem = quoted_typed(equation) +
                      " kann ich nicht als Koordinatenform lesen; schreiben "
                      "Sie z. B. 2x1 \u2212 3x2 + x3 = 5.";
        return plane;
    }
    const std::array<const char *, 4> names{"n1", "n2", "n3", "d"};
    TypedPlane plane{};
    // Indices 0 to 2 are the components of the normal vector and index 3 is d. Reading stops at
    // the first field that is no number, and its name goes into the message.
    for (std::size_t i = 0; i < 4; i++) {
        const std::string text = field_text(typed, names[i]);
        // An empty problem means that the text can be read, which is why the result of read_number
        // is used below without a further test.
        problem =
            unread_number(text, i < 3 ? std::string("n") + subscripts[i] : "d");
        if (!problem.empty())
            return std::nullopt;
        (i < 3 ? plane.normal[i] : plane.right) = *read_number(text);
    }
    return plane;
}

// n·p for the shortened normal `n` of a slip.
std::int64_t right_of(const Vector &n, const Vector &p)
{
    return n[0] * p[0] + n[1] * p[1] + n[2] * p[2];
}

bool is(const std::optional<Fraction> &x, Fraction y)
{
    // No value on the left counts as not equal, so a caller can pass a result that may be absent.
    return x && same_number(*x, y);
}

Verdict check_coordinate(const EquationExercise &x, const Typed &typed)
{
    const Stage stage = Stage::coordinate;
    const EquationSolution &s = x.solution;
    std::string problem;
    const std::optional<TypedPlane> plane = typed_plane(typed, problem);
    if (!plane)
        return verdict(x, stage, Judgement::unreadable, "", problem);
    // Without x₁, x₂ and x₃ there is no plane; testing this first also keeps a factor of 0 out of
    // the comparisons below.
    if (is_zero(plane->normal))
        return verdict(x, stage, Judgement::wrong, "",
                       "Noch nicht richtig: Links steht kein x\u2081, "
                       "x\u2082 oder x\u2083.");
    const std::string form =
        math_text(coordinate_form(letter("E"), s.normal, s.right));
    // The left side fixes the factor, and d has to be multiplied by the same one. For x₁ + x₂ − x₃
    // = −1, the typed 2x₁ + 2x₂ − 2x₃ = −2 has factor 2 and is right; with −1 on the right it is
    // not.
    if (const std::optional<Fraction> f =
            factor_between(plane->normal, s.normal)) {
        if (is(scaled(*f, s.right), plane->right))
            return verdict(x, stage, Judgement::right, "",
                           "Richtig: " + form + ".");
        const std::string d = std::string("d = n\u20d7 \u00b7 ") +
                              point_name(x.given) + " = " +
                              shown_number(s.right) + ".";
        // The sign is judged after scaling: in the same example 2x₁ + 2x₂ − 2x₃ = 2 has the wrong
        // sign. A plane through the origin is left out, since d = 0 has no sign to mistake.
        if (s.right != 0 && is(scaled(*f, -s.right), plane->right))
            return verdict(x, stage, Judgement::wrong, right_side,
                           "Der Normalenvektor stimmt, aber d hat das falsche "
                           "Vorzeichen: " +
                               d);
        // A d of 0 is what n·v gives for each spanning vector, so it points to a student who put v
        // in place of the point.
        if (s.right != 0 && plane->right.numerator == 0)
            return verdict(x, stage, Judgement::wrong, right_side,
                           "Der Normalenvektor stimmt, aber d = 0 gibt ein "
                           "Spannvektor (n\u20d7 \u00b7 v\u20d7 = 0); d kommt "
                           "vom Punkt: " +
                               d);
        return verdict(x, stage, Judgement::wrong, "",
                       "Noch nicht richtig: Der Normalenvektor stimmt, d "
                       "nicht.");
    }
    // A slip is named only if the typed d also follows from the slipped normal vector. With n =
    // (1|1|−1) and p = (1|2|4), the wrong middle sign gives (1|−1|−1) and d = 1 − 2 − 4 = −5, so
    // x₁ − x₂ − x₃ = −5 gets the name of the mistake, while x₁ − x₂ − x₃ = −1 gets the general
    // answer below.
    if (const std::optional<CrossSlip> slip =
            cross_slip(plane->normal, s.normal)) {
        // cross_slip returns the slip without its factor, so it is found again here to scale d for
        // an equation typed as a multiple.
        const std::optional<Fraction> f =
            factor_between(plane->normal, slip->normal);
        if (f &&
            is(scaled(*f, right_of(slip->normal, x.shown.p)), plane->right))
            return verdict(x, stage, Judgement::wrong, slip->name,
                           slip_sentence(*slip, x.given));
    }
    return verdict(x, stage, Judgement::wrong, "",
                   "Noch nicht richtig: Der Normalenvektor stimmt nicht.");
}

std::vector<FormItem> vector_fields(const std::array<const char *, 3> &names,
                                    const std::string &of)
{
    // The names are the keys under which the checks look up what was typed; the labels are only
    // for the reader. An empty `of` gives the short labels of the normal vector, as in typed_of.
    std::vector<FormItem> fields;
    fields.reserve(3);
    for (std::size_t i = 0; i < 3; i++)
        fields.push_back(number_field(
            names[i],
            of.empty() ? std::string("n") + subscripts[i] + " ="
                       : of + ", " + std::to_string(i + 1) + ". Komponente:"));
    return fields;
}

} // namespace

std::vector<StepForm> equation_practice_forms(const SheetExercise &held)
{
    // An exercise of another kind gives no forms, and equation_check answers the same case with
    // cannot_check.
    const EquationExercise *x = equation_exercise(held);
    if (!x)
        return {};
    std::vector<StepForm> forms;
    if (x->given == PlaneGiven::points) {
        std::vector<FormItem> items{
            note("Berechnen Sie die Spannvektoren AB\u20d7 = B \u2212 A und "
                 "AC\u20d7 = C \u2212 A.")};
        for (FormItem &field :
             vector_fields({"ab1", "ab2", "ab3"}, arrowed("AB")))
            items.push_back(std::move(field));
        for (FormItem &field :
             vector_fields({"ac1", "ac2", "ac3"}, arrowed("AC")))
            items.push_back(std::move(field));
        // The forms are added in the order of the steps, and only points have this one, so a
        // form's place in the list agrees with the step number that stage_of expects.
        forms.push_back({step_title(1, spanning_step), std::move(items)});
    }
    const int normal = normal_step_of(x->given);
    // The note uses the names of the worked solution, v and w or AB and AC, while the fields below
    // are the same for both.
    const auto names = spanning_names(x->given);
    std::vector<FormItem> normal_items{
        note(std::string("Berechnen Sie das Kreuzprodukt ") +
             arrowed(names[0]) + " \u00d7 " + arrowed(names[1]) +
             "; gekürzt oder nicht, jedes Vielfache \u2260 0 ist ein "
             "Normalenvektor.")};
    for (FormItem &field : vector_fields({"n1", "n2", "n3"}, ""))
        normal_items.push_back(std::move(field));
    forms.push_back({step_title(normal, normal_step), std::move(normal_items)});
    // The last step asks for the normal vector again under the same field names, so typed_plane
    // reads it from this step's own input and does not rely on what was typed in the step before.
    std::vector<FormItem> parts = vector_fields({"n1", "n2", "n3"}, "");
    parts.push_back(number_field("d", "d ="));
    // Each group is tied to one value of the choice, and typed_plane follows the same two values.
    // A value renamed in only one of the two places would make the check read the wrong fields.
    forms.push_back(
        {step_title(normal + 1, coordinate_step),
         {note("Bestimmen Sie d und schreiben Sie die Koordinatenform "
               "n\u2081x\u2081 + n\u2082x\u2082 + n\u2083x\u2083 = d."),
          choice("eingabe", "Wie geben Sie sie ein?",
                 {{as_equation, "als Gleichung"},
                  {in_fields, "n\u2081, n\u2082, n\u2083 und d einzeln"}}),
          group_shown_when("Koordinatenform", "eingabe", as_equation,
                           {line_field(as_equation, "E:")}),
          group_shown_when("Koordinatenform", "eingabe", in_fields,
                           std::move(parts))}});
    return forms;
}

Verdict equation_check(const SheetExercise &held, int step,
                       std::string_view typed)
{
    const EquationExercise *x = equation_exercise(held);
    // An exercise of another kind and a step that does not exist both end up without a stage, so
    // one test covers them, and x is not null after it.
    const std::optional<Stage> stage =
        x ? stage_of(*x, step) : std::optional<Stage>{};
    if (!stage)
        return cannot_check();
    const Typed fields = typed_fields(typed);
    // The coordinate form leaves the switch and is checked after it, which gives the function a
    // return on every path.
    switch (*stage) {
    case Stage::spanning:
        return check_spanning(*x, fields);
    case Stage::normal:
        return check_normal(*x, fields);
    case Stage::coordinate:
        break;
    }
    return check_coordinate(*x, fields);
}

std::vector<Paragraph> equation_practice_help()
{
    // The step names come from the same constants as the titles of the forms, so a renamed step
    // changes in both.
    return {
        {0,
         {words(std::string("Jede Aufgabe wird in Schritten gelöst, wie auf "
                            "dem Lösungsblatt: bei drei Punkten zuerst die ") +
                spanning_step + ", dann der " + normal_step +
                " als Kreuzprodukt der Spannvektoren, zuletzt d und die " +
                coordinate_step +
                ". „Prüfen“ sagt, ob der Schritt stimmt, und nennt typische "
                "Fehler; „Tipp“ hilft weiter, „Lösung zeigen“ zeigt den "
                "Schritt.")}},
        {0,
         {words("Jedes Vielfache \u2260 0 eines Normalenvektors oder einer "
                "Koordinatenform ist richtig. Die Koordinatenform geht als "
                "Gleichung, etwa 2x1 \u2212 3x2 + x3 = 5 (auch mit x\u2081, "
                "mit x, y, z und mit \u00b7), oder mit n\u2081, n\u2082, "
                "n\u2083 und d in einzelnen Feldern; ein Vektor auch in "
                "einem Feld als (2 | \u22121 | 3). Zahlen dürfen als ganze "
                "Zahl, Bruch (\u22125/2) oder Dezimalzahl (2,5) eingegeben "
                "werden.")}}};
}
