// The words of a sheet's status line that every kind shares.
#include "kinds/sheet_words.h"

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
    if (chosen.size() != positions.size()) {
        parts = "nur ";
        for (std::size_t i = 0; i < chosen.size(); i++)
            parts +=
                std::string(i == 0 ? "" : ", ") + positions[chosen[i]].name;
    }
    if (settings.numbers == Numbers::repeated)
        parts += (parts.empty() ? "" : "; ") +
                 std::string("Zahlen dürfen sich wiederholen");
    return parts.empty() ? "" : " (" + parts + ")";
}

std::string no_sheet_text()
{
    return "Diese Einstellungen ergeben kein Blatt.";
}
