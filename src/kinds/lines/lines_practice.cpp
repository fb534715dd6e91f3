// The forms of the steps of practice on two lines.
#include "kinds/lines/lines_practice.h"

#include "kinds/lines/line_exercise.h"
#include "kinds/lines/lines_sheet_words.h"

#include <string>

namespace {

// Builds the three step forms in which an exercise on two lines is practised, and hands a typed
// answer to the step check. The second form follows from the solved position the exercise carries,
// not from what was typed in step 1. The list order matters: the form at place n belongs to step n
// in lines_check. Both entry points first ask line_exercise for the exercise and give up quietly
// when it returns null, one with an empty list, the other with cannot_check.
const std::vector<std::array<std::string, 2>> yes_no{{"ja", "ja"},
                                                     {"nein", "nein"}};
// Indexed by the component counted from 0, so i must stay within 0 to 2.
const char *const subscripts[] = {"\u2081", "\u2082", "\u2083"};

// A field's name with its component: r1, s3.
std::string numbered(char name, int i)
{
    std::string text(1, name);
    // Shifts the index from 0 to a digit from 1: 'r' with i = 2 gives "r3". This holds for single
    // digits only.
    text += static_cast<char>('1' + i);
    return text;
}

// `before`, then the subscript 1, 2 or 3, then `after`: "r aus x₁:".
std::string with_subscript(const char *before, int i, const char *after)
{
    std::string text = before;
    text += subscripts[i];
    text += after;
    return text;
}

StepForm point_test()
{
    StepForm form{std::string("Schritt 2: ") + point_test_step,
                  {note("Setzen Sie B in g ein und berechnen Sie r aus jeder "
                        "Gleichung.")}};
    // One field per coordinate equation, because B lies on g exactly when one and the same r
    // solves all three.
    for (int i = 0; i < 3; i++)
        form.items.push_back(
            number_field(numbered('r', i), with_subscript("r aus x", i, ":")));
    form.items.push_back(choice("liegt", "Liegt B auf g?", yes_no));
    return form;
}

StepForm linear_system()
{
    // Two equations already fix r and t for directions that are not kollinear; the third decides
    // between intersecting and skew, which is what the choice "lgs" asks.
    return {std::string("Schritt 2: ") + equating_step + " und LGS lösen",
            {note("Lösen Sie zwei der Gleichungen nach r und t und prüfen "
                  "Sie die dritte."),
             number_field("r", "r ="), number_field("t", "t ="),
             choice("lgs", "Erfüllen r und t alle drei Gleichungen?",
                    {{"loesbar", "ja, das LGS hat eine Lösung"},
                     {"keine", "nein, das LGS hat keine Lösung"}})}};
}

StepForm position()
{
    std::vector<FormItem> point;
    point.reserve(3);
    for (int i = 0; i < 3; i++)
        point.push_back(
            number_field(numbered('s', i), with_subscript("x", i, " =")));
    std::vector<std::array<std::string, 2>> answers;
    answers.reserve(line_positions.size());
    // The word is the value of the answer and the name its label, so parallel is chosen as
    // "parallel" but reads "echt parallel".
    for (const KindPosition &p : line_positions)
        answers.push_back({p.word, p.name});
    // The condition "schneidend" must equal the word of that entry in line_positions. If only one
    // of the two changes, no choice matches it and the fields for S stay hidden.
    return {std::string("Schritt 3: ") + position_step,
            {choice("lage", "Wie liegen g und h zueinander?", answers),
             group_shown_when("Schnittpunkt S", "lage", "schneidend",
                              std::move(point))}};
}

} // namespace

std::vector<StepForm> lines_practice_forms(const SheetExercise &held)
{
    const LineExercise *exercise = line_exercise(held);
    if (!exercise)
        return {};
    const Position p = exercise->solution.position;
    // Identical and parallel lines share a direction, so a point test settles them; the other two
    // positions need the linear system.
    const bool kollinear = p == Position::identical || p == Position::parallel;
    return {
        {std::string("Schritt 1: ") + directions_step,
         {choice("kollinear", "Sind die Richtungsvektoren kollinear?", yes_no),
          number_field("k", "Falls ja: k =")}},
        kollinear ? point_test() : linear_system(),
        position()};
}

Verdict lines_check(const SheetExercise &held, int step, std::string_view typed)
{
    const LineExercise *exercise = line_exercise(held);
    // The range is tested before the cast below, so that a number outside 1 to 3 never becomes a
    // Step.
    if (!exercise || step < 1 || step > 3)
        return cannot_check();
    return check_step(exercise->exercise, exercise->solution,
                      static_cast<Step>(step), typed_step(typed));
}

std::vector<Paragraph> lines_practice_help()
{
    return {{0,
             {words(std::string("Jede Aufgabe wird in drei Schritten gelöst, "
                                "wie auf dem Lösungsblatt: (1) Sind die ") +
                    directions_step + " kollinear? (2) " + point_test_step +
                    " oder " + equating_step + " und das LGS lösen. (3) Die " +
                    position_step +
                    " der Geraden und gegebenenfalls der Schnittpunkt "
                    "S. „Prüfen“ sagt, ob der Schritt stimmt, und nennt "
                    "typische Fehler; „Tipp“ hilft weiter, „Lösung zeigen“ "
                    "zeigt den Schritt.")}},
            {0,
             {words("Zahlen dürfen als ganze Zahl, Bruch (\u22125/2) oder "
                    "Dezimalzahl (2,5) eingegeben werden; S auch in einem Feld "
                    "als (4|\u22129|5) oder 4\u00a0\u22129\u00a05. Nichts wird "
                    "gespeichert oder gesendet; der Link oben in der Adresse "
                    "gibt überall dieselben Aufgaben.")}}};
}
