// The words of a sheet's status line that every kind shares, and the
// refusals of the kinds with planes.
#include "kinds/sheet_words.h"

#include "document/math.h"
#include "sheets/sheet_limits.h"

// Builds German sentences and fragments from a sheet's settings, without changing them. The flags
// of the chosen positions become ascending indices here, and those pick the names or clauses that
// the other functions join. The texts for a refused sheet and for missing positions share one
// wording for what a range lacks. `count` must not exceed the number of flags in the settings.
std::vector<std::size_t> chosen_positions(const SheetSettings &settings,
                                          std::size_t count)
{
    std::vector<std::size_t> chosen;
    chosen.reserve(count);
    for (std::size_t p = 0; p < count; p++)
        if (settings.positions[p])
            chosen.push_back(p);
    return chosen;
}

// One group with one exercise gives "1 Aufgabe"; two groups with three each give "je Gruppe 3
// Aufgaben".
std::string per_group_text(const SheetSettings &settings)
{
    const int n = settings.per_group;
    return std::string(settings.groups > 1 ? "je Gruppe " : "") +
           std::to_string(n) + (n == 1 ? " Aufgabe" : " Aufgaben");
}

std::string choice_text(const SheetSettings &settings,
                        std::span<const KindPosition> positions)
{
    std::string parts;
    const std::vector<std::size_t> chosen =
        chosen_positions(settings, positions.size());
    // Positions are named only when some are left out, so a sheet with all of them and different
    // numbers gets an empty text.
    if (chosen.size() != positions.size()) {
        parts = "nur ";
        for (std::size_t i = 0; i < chosen.size(); i++)
            parts +=
                std::string(i == 0 ? "" : ", ") + positions[chosen[i]].name;
    }
    if (settings.numbers == Numbers::repeated)
        parts += (parts.empty() ? "" : "; ") +
                 std::string("Zahlen dürfen sich wiederholen");
    // The leading space belongs to the text, so a caller can append it whether or not it is empty.
    return parts.empty() ? "" : " (" + parts + ")";
}

std::string no_sheet_text()
{
    return "Diese Einstellungen ergeben kein Blatt.";
}

std::string stopped_draw_text()
{
    return "Das Ziehen wurde abgebrochen.";
}

namespace {

std::string range_of(const SheetSettings &settings)
{
    return shown_range(settings.range.lower, settings.range.upper);
}

} // namespace

// `subject` follows "Aufgaben zu" and must be worded to fit there.
std::string too_wide_for_text(const SheetSettings &settings,
                              const char *subject)
{
    return std::string("Der Bereich ") + range_of(settings) +
           " reicht zu weit: Aufgaben zu " + subject +
           " gibt es für Bereiche innerhalb von " +
           shown_number(-position_value_limit) + std::string(" bis ") +
           shown_number(position_value_limit) + ".";
}

std::string too_few_form_values_text(const SheetSettings &settings)
{
    // With repeats allowed one nonzero number is enough, so only a range such as 0 to 0 gets this
    // text. Otherwise four are needed: 1 to 3 has three, and the advice to allow repeats applies.
    if (settings.numbers == Numbers::repeated)
        return std::string("Im Bereich ") + range_of(settings) +
               " gibt es keine ganze Zahl außer der Null.";
    return std::string("Im Bereich ") + range_of(settings) +
           " gibt es weniger als vier ganze Zahlen außer der Null, und "
           "die Koordinatenform braucht vier verschiedene. Wählen Sie "
           "\u201eZahlen: dürfen sich wiederholen\u201c "
           "(zahlen=wiederholt) oder einen größeren Bereich.";
}

// `places` are indices into `clauses`, which must be in the order of the positions. Each clause
// has to complete "in der …"; two places are joined as "… oder …".
std::string none_where_text(std::span<const char *const> clauses,
                            const std::vector<std::size_t> &places)
{
    std::string text = "keine Aufgabe mit schönen Zahlen, in der ";
    for (std::size_t i = 0; i < places.size(); i++)
        text += std::string(i == 0 ? "" : " oder ") + clauses[places[i]];
    return text;
}

std::string no_chosen_position_text(const SheetSettings &settings,
                                    const char *subject,
                                    std::span<const char *const> clauses)
{
    const std::vector<std::size_t> chosen =
        chosen_positions(settings, clauses.size());
    // With every position chosen there are no further ones to advise, so the text names the
    // subject instead of listing all clauses.
    if (chosen.size() == clauses.size())
        return std::string("Im Bereich ") + range_of(settings) +
               " gibt es keine Aufgabe zu " + subject + " mit schönen Zahlen.";
    return std::string("Im Bereich ") + range_of(settings) +
           std::string(" gibt es ") + none_where_text(clauses, chosen) +
           ". Wählen Sie weitere Lagen oder einen anderen Bereich.";
}

std::string too_few_different_text(const SheetSettings &settings, int largest)
{
    // A maximum is named only where at least one exercise per group is possible.
    if (largest > 0)
        return std::string("Der Bereich ") + range_of(settings) +
               std::string(
                   " hat zu wenige verschiedene Aufgaben für dieses Blatt; "
                   "höchstens ") +
               std::to_string(largest) + " je Gruppe.";
    return std::string("Der Bereich ") + range_of(settings) +
           " hat zu wenige verschiedene Aufgaben für dieses Blatt.";
}

std::string missing_positions_text(const SheetSettings &settings,
                                   std::span<const char *const> clauses,
                                   const std::vector<std::size_t> &missing)
{
    // Empty when nothing is missing; otherwise the text starts with a space, so it can follow
    // another sentence directly.
    if (missing.empty())
        return "";
    return std::string(" Im Bereich ") + range_of(settings) +
           std::string(" gibt es ") + none_where_text(clauses, missing) +
           "; das Blatt enthält die übrigen Lagen.";
}
