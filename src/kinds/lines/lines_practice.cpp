// The forms of the steps of practice on two lines.
#include "kinds/lines/lines_practice.h"

#include <string>

namespace {

const std::vector<std::array<std::string, 2>> yes_no{{"ja", "ja"},
                                                     {"nein", "nein"}};
const char *const subscripts[] = {"\u2081", "\u2082", "\u2083"};

// A field's name with its component: r1, s3.
std::string numbered(char name, int i)
{
    std::string text(1, name);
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
    StepForm form{"Schritt 2: Punktprobe",
                  {note("Setzen Sie B in g ein und berechnen Sie r aus jeder "
                        "Gleichung.")}};
    for (int i = 0; i < 3; i++)
        form.items.push_back(
            number_field(numbered('r', i), with_subscript("r aus x", i, ":")));
    form.items.push_back(choice("liegt", "Liegt B auf g?", yes_no));
    return form;
}

StepForm linear_system()
{
    return {"Schritt 2: Gleichsetzen und LGS lösen",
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
    return {"Schritt 3: Lage",
            {choice("lage", "Wie liegen g und h zueinander?",
                    {{"identisch", "identisch"},
                     {"parallel", "echt parallel"},
                     {"schneidend", "schneidend"},
                     {"windschief", "windschief"}}),
             group_shown_when("Schnittpunkt S", "lage", "schneidend",
                              std::move(point))}};
}

} // namespace

std::vector<StepForm> lines_practice_forms(const SheetExercise &exercise)
{
    const Position p = exercise.solution.position;
    const bool kollinear = p == Position::identical || p == Position::parallel;
    return {
        {"Schritt 1: Richtungsvektoren",
         {choice("kollinear", "Sind die Richtungsvektoren kollinear?", yes_no),
          number_field("k", "Falls ja: k =")}},
        kollinear ? point_test() : linear_system(),
        position()};
}

Verdict lines_check(const SheetExercise &exercise, int step,
                    std::string_view typed)
{
    if (step < 1 || step > 3)
        return cannot_check();
    return check_step(exercise.exercise, exercise.solution,
                      static_cast<Step>(step), typed_step(typed));
}

std::vector<Paragraph> lines_practice_help()
{
    return {{0,
             {words("Jede Aufgabe wird in drei Schritten gelöst, wie auf dem "
                    "Lösungsblatt: (1) Sind die Richtungsvektoren kollinear? "
                    "(2) Punktprobe oder Gleichsetzen und das LGS lösen. (3) "
                    "Die Lage der Geraden und gegebenenfalls der Schnittpunkt "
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
