// The sentences of the status line and of the reasons for no sheet, built
// from the names of the four positions in the forms German asks for.
#include "kinds/lines/lines_sheet_words.h"

#include "kinds/sheet_words.h"

#include "document/math.h"
#include "search/exercise_search.h"
#include "sheets/worksheet.h"

#include <array>
#include <vector>

// Turns the outcome of counting and drawing exercises into German sentences: a status line when
// there is a sheet, a reason when there is none. Positions travel as indices, and line_positions,
// the two tables of word forms, the chosen positions in the settings and those held by a mixed
// sheet share one order, so a reordering has to reach them all. The mixed status adds a note on
// what the sheet lacks, while the mixed reason is picked by the problem the sheet reports.
const std::array<KindPosition, 4> line_positions{{
    {'i', "identisch", "identisch"},
    {'p', "parallel", "echt parallel"},
    {'s', "schneidend", "schneidend"},
    {'w', "windschief", "windschief"},
}};

// These four are set into longer sentences as well as headings: this one stands in the plural
// before "kollinear?" in the practice help, so a new wording has to fit there too.
const char *const directions_step = "Richtungsvektoren";
const char *const point_test_step = "Punktprobe";
const char *const equating_step = "Gleichsetzen";
const char *const position_step = "Lage";

namespace {

// The positions by their index in PositionChoice after "keine", and before
// "Geraden".
constexpr std::array<const char *, 4> after_keine{
    "identischen", "echt parallelen", "sich schneidenden", "windschiefen"};
// Without an article the adjective takes the ending -e, where "keine" asks for -en: "weder
// identische" but "keine identischen". Hence two tables in the same order.
constexpr std::array<const char *, 4> before_lines{
    "identische", "echt parallele", "sich schneidende", "windschiefe"};

// Must match the place of "identisch" in line_positions, since it indexes both the settings and
// the sheet.
constexpr std::size_t identical = 0;

// "keine windschiefen Geraden", or "weder … noch … Geraden".
std::string none_of(const std::vector<std::size_t> &positions)
{
    // Expects at least one index. {3} gives "keine windschiefen Geraden"; {1, 3} gives "weder echt
    // parallele noch windschiefe Geraden".
    if (positions.size() == 1)
        return std::string("keine ") + after_keine[positions[0]] + " Geraden";
    std::string text = "weder ";
    for (std::size_t i = 0; i < positions.size(); i++)
        text +=
            std::string(i == 0 ? "" : " noch ") + before_lines[positions[i]];
    return text + " Geraden";
}

// What the mixed `sheet` lacks of the chosen positions, and how it holds
// identical ones beyond the numbering limit, as sentences after the
// status line's first; else "".
std::string positions_note(const SheetSettings &settings,
                           const MixedSheet &sheet, const ExerciseTotal &total)
{
    const std::vector<std::size_t> chosen =
        chosen_positions(settings, line_positions.size());
    // True when identical lines were chosen and their count stopped at the limit, so that no exact
    // total exists to number them by.
    const bool unnumbered = total.state == CountState::limit_reached &&
                            settings.positions[identical];
    std::vector<std::size_t> missing;
    std::vector<std::size_t> held;
    for (const std::size_t p : chosen) {
        // Identical lines absent for being too many are not counted as missing: saying the range
        // has none would be false. The sentence on the limit explains them instead.
        if (sheet.positions[p])
            held.push_back(p);
        else if (!(p == identical && unnumbered))
            missing.push_back(p);
    }
    std::string text;
    // Each sentence starts with a space because the note is joined straight to the full stop of
    // the status line. With 1 and 3 missing and only 2 held, it ends in "nur sich schneidende
    // Geraden."; with several held it speaks of the remaining positions.
    if (!missing.empty())
        text += " Im Bereich " + range_text(settings) + " gibt es " +
                none_of(missing) + " mit schönen Zahlen; das Blatt enthält " +
                (held.size() == 1
                     ? std::string("nur ") + before_lines[held[0]] + " Geraden."
                     : std::string("die übrigen Lagen."));
    // Independent of the sentence above, so both can appear: skew lines may be missing while
    // identical ones exceed the limit.
    if (unnumbered)
        text += " Identische Geraden gibt es hier mehr als " +
                shown_number(numbered_exercise_limit) +
                (sheet.positions[identical]
                     ? "; sie stehen ohne Nummer auf dem Blatt."
                     : ", zu viele, um sie zu nummerieren; das Blatt enthält "
                       "die anderen Lagen.");
    return text;
}

// The argument that shows a range without identical exercises empty.
std::string why_none_text(ValueRange range)
{
    // Each case words one argument for emptiness. When none applies, the text after the switch
    // rests on the exhausted search instead.
    switch (why_no_exercise(range)) {
    case EmptyReason::empty_range:
        return lower_above_upper_text();
    case EmptyReason::too_few_values:
        return "Jede Aufgabe zeigt zwölf verschiedene ganze Zahlen außer der "
               "Null, und so viele hat der Bereich nicht.";
    case EmptyReason::no_factor:
        return "Der Bereich hat höchstens eine positive Zahl: Der Faktor k "
               "zwischen den Richtungsvektoren kann weder 2 oder mehr noch "
               "negativ sein, denn dann bräuchte es drei positive Werte.";
    case EmptyReason::values_too_large:
        return "Die Zahlen des Bereichs sind alle positiv und so groß, dass "
               "ein Richtungsvektor und sein Vielfaches (oder der Aufpunkt "
               "von h) nicht zusammen in den Bereich passen.";
    case EmptyReason::none:
        break;
    }
    return "Die Suche hat alle Möglichkeiten durchgesehen und keine gefunden, "
           "bei der alle zwölf Zahlen verschieden sind und im Bereich liegen.";
}

// Why a mixed sheet lacks identical exercises for its share, and what
// gives one: fewer per group, or where none can be had, one group or the
// positions without identical lines.
std::string too_few_mixed_text(const SheetSettings &settings,
                               const MixedSheet &sheet,
                               const ExerciseTotal &total)
{
    // 0 stands for a number that cannot be named, as when the count hit its limit or was stopped;
    // the wording below then says "zu wenige" without a figure.
    const std::int64_t distinct =
        total.state == CountState::exact ? distinct_exercises(total.count) : 0;
    std::string text = "Der Bereich " + range_text(settings);
    // One exercise needs its own branch for the singular: "nur eine … Aufgabe" against "nur 5 …
    // Aufgaben".
    if (distinct == 1)
        text += " hat nur eine wesentlich verschiedene identische Aufgabe, "
                "zu wenige für ihren Anteil an diesem Blatt";
    else if (distinct > 0)
        text += " hat nur " + shown_number(distinct) +
                " wesentlich verschiedene identische Aufgaben, zu wenige für "
                "ihren Anteil an diesem Blatt";
    else
        text += " hat zu wenige wesentlich verschiedene identische Aufgaben "
                "für ihren Anteil an diesem Blatt";
    // A positive largest is a size per group that can still be had, so the sentence ends with that
    // advice. At 0 even one exercise per group fails and the text goes on to other ways out.
    if (sheet.largest > 0)
        return text + "; höchstens " + std::to_string(sheet.largest) +
               " je Gruppe.";
    // Going down to one group helps only if there are several. Both branches break off in
    // mid-sentence so that "die Lagen ohne …" completes either.
    return text +
           (settings.groups > 1 ? ", schon für eine Aufgabe je Gruppe. "
                                  "Wählen Sie eine Gruppe oder "
                                : ", schon für eine Aufgabe. Wählen Sie ") +
           "die Lagen ohne \u201eidentisch\u201c.";
}

} // namespace

std::string range_text(const SheetSettings &settings)
{
    return shown_range(settings.range.lower, settings.range.upper);
}

std::string stopped_count_text()
{
    return "Das Zählen wurde abgebrochen.";
}

std::string lower_above_upper_text()
{
    return "Die untere Grenze liegt über der oberen.";
}

std::string too_wide_text(const SheetSettings &settings)
{
    // The limit is symmetric about zero, so one constant gives both ends.
    return "Der Bereich " + range_text(settings) +
           " reicht zu weit: Gemischte Blätter gibt es für Bereiche "
           "innerhalb von " +
           shown_number(-position_value_limit) + " bis " +
           shown_number(position_value_limit) + ".";
}

std::string no_exercise_text(const SheetSettings &settings)
{
    return "Im Bereich " + range_text(settings) + " gibt es keine Aufgabe. " +
           why_none_text({settings.range.lower, settings.range.upper});
}

std::string beyond_limit_text(const SheetSettings &settings)
{
    // The −10 goes through shown_number like the limit before it, so that its sign is written in
    // the same style; the 10 needs no such care.
    return "Der Bereich " + range_text(settings) + " hat mehr als " +
           shown_number(numbered_exercise_limit) +
           " Aufgaben. Für ein Blatt muss die genaue Anzahl bekannt sein; "
           "wählen Sie bitte einen kleineren Bereich, etwa " +
           shown_number(-10) + " bis 10.";
}

std::string too_few_identical_text(const SheetSettings &settings,
                                   std::int64_t total)
{
    // Both figures are given because the total alone looks sufficient: it counts every order of
    // the rows, while a sheet needs exercises that differ in more than that. The number asked for
    // is the whole sheet's, so 4 per group in 3 groups reads as 12, whereas the maximum at the end
    // is per group.
    return "Der Bereich " + range_text(settings) + " hat " +
           shown_number(total) + " Aufgaben, aber nur " +
           (distinct_exercises(total) == 1
                ? std::string("eine")
                : shown_number(distinct_exercises(total))) +
           " wesentlich verschiedene (jede kommt in allen sechs Reihenfolgen "
           "ihrer Zeilen vor). Ein Blatt mit " +
           std::to_string(settings.per_group * settings.groups) +
           " verschiedenen Aufgaben ist daher nicht möglich; höchstens " +
           std::to_string(largest_per_group(total, settings.groups)) +
           " je Gruppe.";
}

std::string mixed_problem_text(const SheetSettings &settings,
                               const MixedSheet &sheet,
                               const ExerciseTotal &total)
{
    const std::string range = range_text(settings);
    switch (sheet.problem) {
    case MixedProblem::empty_range:
        return lower_above_upper_text();
    case MixedProblem::values_too_large:
        return too_wide_text(settings);
    case MixedProblem::too_few_values:
        return "Im Bereich " + range +
               " gibt es weniger als zwölf ganze Zahlen außer der Null, und "
               "jede Aufgabe braucht zwölf verschiedene. Wählen Sie "
               "\u201eZahlen: dürfen sich wiederholen\u201c "
               "(zahlen=wiederholt) oder einen größeren Bereich.";
    case MixedProblem::no_position:
        // With all four positions chosen, naming each as absent would be clumsy and the advice to
        // choose more of them empty, so the plain sentence is used.
        if (settings.positions == PositionChoice{true, true, true, true})
            return "Im Bereich " + range +
                   " gibt es keine Aufgabe mit schönen Zahlen.";
        return "Im Bereich " + range + " gibt es " +
               none_of(chosen_positions(settings, line_positions.size())) +
               " mit schönen Zahlen. Wählen Sie weitere Lagen oder einen "
               "anderen Bereich.";
    case MixedProblem::too_few_exercises:
        return too_few_mixed_text(settings, sheet, total);
    case MixedProblem::stopped:
        return "Das Ziehen wurde abgebrochen.";
    // No problem and bad settings have no sentence here and fall through to the general text. The
    // switch has no default label, so a compiler that warns about unhandled enumerators can point
    // out a new problem.
    case MixedProblem::none:
    case MixedProblem::bad_settings:
        break;
    }
    return no_sheet_text();
}

std::string identical_status(const SheetSettings &settings, std::int64_t total)
{
    // The total stands after "aus", so this wording needs an exact count; the mixed status names
    // no total.
    return "Blatt " + std::to_string(settings.sheet_number) + ": " +
           per_group_text(settings) + " aus " + shown_number(total) +
           " im Bereich " + range_text(settings) + ".";
}

std::string mixed_status(const SheetSettings &settings, const MixedSheet &sheet,
                         const ExerciseTotal &total)
{
    // No space is put before the note, since it brings its own and is empty when nothing is
    // lacking.
    return "Blatt " + std::to_string(settings.sheet_number) + ", gemischt" +
           choice_text(settings, line_positions) + ": " +
           per_group_text(settings) + " im Bereich " + range_text(settings) +
           "." + positions_note(settings, sheet, total);
}
