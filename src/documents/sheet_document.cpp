// A link's sheet drawn in the page's order of count and draw, and the
// words around it that the pages and every document share.
#include "documents/sheet_document.h"

#include "kinds/kind.h"
#include "search/exercise_numbers.h"
#include "sheets/mixed_sheet.h"

#include <cstdlib>

namespace {

std::string range_text(const SheetLink &link)
{
    return shown_number(link.lower) + " bis " + shown_number(link.upper);
}

const char *const lower_above_upper =
    "Die untere Grenze liegt über der oberen.";

// The identical total a mixed sheet of `link` is drawn with, as the page
// passes it: none where no identical lines are chosen, else the count
// where it is exact.
std::int64_t mixed_total(const SheetLink &link, ProgressAction progress,
                         std::optional<std::int64_t> known, bool &stopped)
{
    if (!link.positions[static_cast<std::size_t>(Position::identical)])
        return -1;
    if (known)
        return *known;
    const ExerciseTotal total = count_exercises(
        {link.lower, link.upper}, numbered_exercise_limit, progress);
    stopped = total.state == CountState::stopped;
    return total.state == CountState::exact ? total.count : -1;
}

void draw_mixed(SheetDocument &document, ProgressAction progress,
                std::optional<std::int64_t> known)
{
    const SheetLink &link = document.link;
    const std::string range = range_text(link);
    if (link.lower > link.upper) {
        document.problem = lower_above_upper;
        return;
    }
    if (std::llabs(link.lower) > position_value_limit ||
        std::llabs(link.upper) > position_value_limit) {
        document.problem = "Der Bereich " + range +
                           " reicht zu weit: Gemischte Blätter gibt es für "
                           "Bereiche innerhalb von " +
                           shown_number(-position_value_limit) + " bis " +
                           shown_number(position_value_limit) + ".";
        return;
    }
    bool stopped = false;
    document.total = mixed_total(link, progress, known, stopped);
    if (stopped) {
        document.problem = "Das Zählen wurde abgebrochen.";
        return;
    }
    const MixedSheet sheet =
        draw_mixed_sheet(settings_of(link, document.total), progress);
    switch (sheet.problem) {
    case MixedProblem::none:
        document.groups = sheet.groups;
        return;
    case MixedProblem::too_few_values:
        document.problem = "Im Bereich " + range +
                           " gibt es weniger als zwölf ganze Zahlen außer "
                           "der Null, und jede Aufgabe braucht zwölf "
                           "verschiedene (zahlen=wiederholt erlaubt "
                           "Wiederholungen).";
        return;
    case MixedProblem::no_position:
        document.problem = "Im Bereich " + range +
                           " gibt es keine Aufgabe der gewählten Lagen mit "
                           "schönen Zahlen.";
        return;
    case MixedProblem::too_few_exercises:
        document.problem = "Der Bereich " + range +
                           " hat zu wenige wesentlich verschiedene Aufgaben "
                           "für dieses Blatt; höchstens " +
                           std::to_string(sheet.largest) + " je Gruppe.";
        return;
    case MixedProblem::stopped:
        document.problem = "Das Ziehen wurde abgebrochen.";
        return;
    case MixedProblem::empty_range:
        document.problem = lower_above_upper;
        return;
    case MixedProblem::values_too_large:
    case MixedProblem::bad_settings:
        break;
    }
    document.problem = "Diese Einstellungen ergeben kein Blatt.";
}

void draw_identical(SheetDocument &document, ProgressAction progress,
                    std::optional<std::int64_t> known)
{
    const SheetLink &link = document.link;
    const std::string range = range_text(link);
    if (link.lower > link.upper) {
        document.problem = lower_above_upper;
        return;
    }
    const ExerciseTotal total =
        known && *known >= 0
            ? ExerciseTotal{*known, CountState::exact}
            : count_exercises({link.lower, link.upper}, numbered_exercise_limit,
                              progress);
    if (total.state == CountState::stopped) {
        document.problem = "Das Zählen wurde abgebrochen.";
        return;
    }
    if (total.state == CountState::limit_reached) {
        document.problem =
            "Der Bereich " + range + " hat mehr als " +
            shown_number(numbered_exercise_limit) +
            " Aufgaben. Für ein Blatt muss die genaue Anzahl bekannt sein; "
            "wählen Sie bitte einen kleineren Bereich, etwa \u221210 bis 10.";
        return;
    }
    if (total.count == 0) {
        document.problem = "Im Bereich " + range + " gibt es keine Aufgabe.";
        return;
    }
    document.total = total.count;
    const Sheet sheet = draw_sheet(settings_of(link, total.count));
    if (sheet.problem == SheetProblem::too_few_exercises) {
        document.problem =
            "Der Bereich " + range + " hat nur " +
            shown_number(distinct_exercises(total.count)) +
            " wesentlich verschiedene Aufgaben; höchstens " +
            std::to_string(largest_per_group(total.count, link.groups)) +
            " je Gruppe.";
        return;
    }
    if (sheet.problem != SheetProblem::none) {
        document.problem = "Diese Einstellungen ergeben kein Blatt.";
        return;
    }
    document.groups = sheet.groups;
}

} // namespace

SheetDocument draw_document(const SheetLink &link, ProgressAction progress,
                            std::optional<std::int64_t> known_total)
{
    SheetDocument document{link, "", -1, {}};
    if (link.kind == SheetKind::mixed)
        draw_mixed(document, progress, known_total);
    else
        draw_identical(document, progress, known_total);
    return document;
}

SheetDocument document_for(const SheetLink &link, const SheetDocument &shown,
                           ProgressAction progress,
                           std::optional<std::int64_t> known_total)
{
    if (shown.problem.empty() &&
        sheet_fragment(shown.link) == sheet_fragment(link))
        return {link, "", shown.total, shown.groups};
    return draw_document(link, progress, known_total);
}

std::string sheet_title(const SheetLink &link)
{
    if (!link.title.empty())
        return link.title;
    return kind_of(link.kind).title;
}

std::string position_name(Position position)
{
    switch (position) {
    case Position::identical:
        return "identisch";
    case Position::parallel:
        return "echt parallel";
    case Position::intersecting:
        return "schneidend";
    case Position::skew:
        return "windschief";
    }
    return "windschief";
}

std::string settings_text(const SheetLink &link, std::string_view group)
{
    std::string text = "Blatt " + shown_number(link.sheet_number) +
                       " \u00b7 Bereich " + range_text(link);
    if (link.kind == SheetKind::mixed) {
        std::string choices;
        const bool all =
            link.positions == PositionChoice{true, true, true, true};
        if (!all) {
            for (std::size_t p = 0; p < link.positions.size(); p++)
                if (link.positions[p])
                    choices += (choices.empty() ? "" : ", ") +
                               position_name(static_cast<Position>(p));
        }
        if (link.numbers == Numbers::repeated)
            choices += (choices.empty() ? "" : "; ") +
                       std::string("Zahlen wiederholt");
        text +=
            " \u00b7 gemischt" + (choices.empty() ? "" : " (" + choices + ")");
    }
    if (!group.empty())
        text += " \u00b7 Gruppe " + std::string(group);
    return text;
}

std::string group_letter(const SheetLink &link, std::size_t g)
{
    return link.groups > 1 ? std::string(1, static_cast<char>('A' + g)) : "";
}

std::string solutions_title(const SheetLink &link)
{
    return "Lösungen: " + sheet_title(link);
}

std::string solutions_footer(const SheetLink &link, std::string_view group)
{
    return "Lösungen \u00b7 " + settings_text(link, group);
}

NumbersWords numbers_words(const SheetLink &link, std::int64_t total)
{
    return {link.kind == SheetKind::mixed ? " \u00b7 identische: "
                                          : " \u00b7 Nr. ",
            " von " + shown_number(total)};
}

std::string number_label(const SheetLink &link, std::size_t place,
                         std::int64_t number)
{
    if (link.kind == SheetKind::mixed)
        return std::to_string(place) + ": Nr. " + shown_number(number);
    return shown_number(number);
}
