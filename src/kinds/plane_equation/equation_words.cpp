// The sentences of a sheet of a plane's equation.
#include "kinds/plane_equation/equation_words.h"

#include "document/math.h"
#include "kinds/lines/lines_sheet_words.h"
#include "kinds/sheet_words.h"

// Turns the settings of a sheet and the outcome of its draw into German sentences. The task and
// the status line depend on the settings alone, while the problem text picks its sentence by the
// problem the draw reported and, where too few exercises exist, by the largest count it found.
// Nothing is kept between calls, so the same input gives the same words.
const char *const spanning_step = "Spannvektoren";
const char *const normal_step = "Normalenvektor";
const char *const coordinate_step = "Koordinatenform";

std::string equation_task(const SheetSettings &settings)
{
    return std::string(settings.points_given
                           ? "Die Ebene E geht durch die Punkte A, B und C. "
                           : "") +
           "Bestimmen Sie einen Normalenvektor und eine Koordinatenform der "
           "Ebene E.";
}

// The switch has no default and lists each problem by name. Those without a sentence of their own
// break out to the general text at the end.
std::string equation_problem_text(const SheetSettings &settings,
                                  const EquationSheet &sheet)
{
    const std::string range = range_text(settings);
    switch (sheet.problem) {
    case EquationProblem::empty_range:
        return lower_above_upper_text();
    case EquationProblem::values_too_large:
        return std::string("Der Bereich ") + range +
               std::string(" reicht zu weit: Aufgaben zur Ebenengleichung "
                           "gibt es für Bereiche innerhalb von ") +
               shown_number(-position_value_limit) + std::string(" bis ") +
               shown_number(position_value_limit) + ".";
    case EquationProblem::too_few_values:
        // The draw asks for one nonzero value when numbers may repeat, so here the range is just 0
        // to 0. Otherwise it asks for three, and −1 to 1, with two, gets the sentence below.
        if (settings.numbers == Numbers::repeated)
            return std::string("Im Bereich ") + range +
                   " gibt es keine ganze Zahl außer der Null.";
        return std::string("Im Bereich ") + range +
               " gibt es weniger als drei ganze Zahlen außer der Null, und "
               "jeder Vektor braucht drei verschiedene. Wählen Sie "
               "\u201eZahlen: dürfen sich wiederholen\u201c "
               "(zahlen=wiederholt) oder einen größeren Bereich.";
    case EquationProblem::no_exercise:
        // The normal vector's products with a spanning vector sum to 0, so beside numbers of one
        // sign it needs both signs. A range such as 1 to 9 gets this reason.
        if (settings.range.lower >= 0 || settings.range.upper <= 0)
            return std::string("Im Bereich ") + range +
                   " gibt es keine Aufgabe zur Ebenengleichung mit schönen "
                   "Zahlen: Ein Normalenvektor zu Spannvektoren mit Zahlen "
                   "eines Vorzeichens hat Komponenten beider Vorzeichen.";
        return std::string("Im Bereich ") + range +
               " gibt es keine Aufgabe zur Ebenengleichung mit schönen "
               "Zahlen.";
    case EquationProblem::too_few_exercises:
        // A draw that fails midway lowers the largest count to at most one below the number asked.
        // Asking for one leaves 0, and then no maximum is named.
        if (sheet.largest > 0)
            return std::string("Der Bereich ") + range +
                   std::string(
                       " hat zu wenige verschiedene Aufgaben für dieses Blatt; "
                       "höchstens ") +
                   std::to_string(sheet.largest) + " je Gruppe.";
        return std::string("Der Bereich ") + range +
               " hat zu wenige verschiedene Aufgaben für dieses Blatt.";
    case EquationProblem::stopped:
        return "Das Ziehen wurde abgebrochen.";
    case EquationProblem::none:
    case EquationProblem::bad_settings:
        break;
    }
    return no_sheet_text();
}

std::string equation_status(const SheetSettings &settings)
{
    // Only settings that differ from the plain case are noted. With both, the brackets hold "E
    // durch drei Punkte; Zahlen dürfen sich wiederholen"; with neither, they are dropped.
    std::string parts = settings.points_given ? "E durch drei Punkte" : "";
    if (settings.numbers == Numbers::repeated)
        parts += (parts.empty() ? "" : "; ") +
                 std::string("Zahlen dürfen sich wiederholen");
    return std::string("Blatt ") + std::to_string(settings.sheet_number) +
           ", Ebenengleichung" + (parts.empty() ? "" : " (" + parts + ")") +
           ": " + per_group_text(settings) + " im Bereich " +
           range_text(settings) + ".";
}
