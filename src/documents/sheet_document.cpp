// A link's sheet drawn in the page's order of count and draw, and the
// words around it that the pages and every document share.
#include "documents/sheet_document.h"

#include "documents/sheet_words.h"
#include "kinds/kind.h"
#include "search/exercise_numbers.h"
#include "sheets/mixed_sheet.h"

#include <cstdlib>

namespace {

// The identical total of the range of `link`: `known`, or counted.
ExerciseTotal total_of(const SheetLink &link, ProgressAction progress,
                       std::optional<ExerciseTotal> known)
{
    if (known)
        return *known;
    return count_exercises({link.lower, link.upper}, numbered_exercise_limit,
                           progress);
}

void draw_mixed(SheetDocument &document, ProgressAction progress,
                std::optional<ExerciseTotal> known)
{
    const SheetLink &link = document.link;
    if (link.lower > link.upper) {
        document.problem = lower_above_upper_text();
        return;
    }
    if (std::llabs(link.lower) > position_value_limit ||
        std::llabs(link.upper) > position_value_limit) {
        document.problem = too_wide_text(link);
        return;
    }
    // Without identical lines nothing is numbered, so nothing is counted.
    const bool numbered =
        link.positions[static_cast<std::size_t>(Position::identical)];
    const ExerciseTotal total = numbered
                                    ? total_of(link, progress, known)
                                    : ExerciseTotal{0, CountState::stopped};
    if (numbered && !known && total.state == CountState::stopped) {
        document.problem = "Das Zählen wurde abgebrochen.";
        return;
    }
    document.total = total.state == CountState::exact ? total.count : -1;
    const MixedSheet sheet =
        draw_mixed_sheet(settings_of(link, document.total), progress);
    if (sheet.problem == MixedProblem::none) {
        document.groups = sheet.groups;
        document.status = mixed_status(link, sheet, total);
        return;
    }
    document.problem = mixed_problem_text(link, sheet, total);
    if (sheet.problem == MixedProblem::too_few_exercises && sheet.largest > 0) {
        document.offer = SheetOffer::fewer;
        document.largest = sheet.largest;
    } else if (sheet.problem == MixedProblem::no_position ||
               sheet.problem == MixedProblem::too_few_values) {
        document.offer = SheetOffer::nearest;
    }
}

void draw_identical(SheetDocument &document, ProgressAction progress,
                    std::optional<ExerciseTotal> known)
{
    const SheetLink &link = document.link;
    if (link.lower > link.upper) {
        document.problem = lower_above_upper_text();
        return;
    }
    const ExerciseTotal total = total_of(link, progress, known);
    if (total.state == CountState::stopped) {
        document.problem = "Das Zählen wurde abgebrochen.";
        return;
    }
    if (total.state == CountState::limit_reached) {
        document.problem = beyond_limit_text(link);
        return;
    }
    if (total.count == 0) {
        document.problem = no_exercise_text(link);
        document.offer = SheetOffer::nearest;
        return;
    }
    document.total = total.count;
    const Sheet sheet = draw_sheet(settings_of(link, total.count));
    if (sheet.problem == SheetProblem::too_few_exercises) {
        document.problem = too_few_identical_text(link, total.count);
        document.largest = largest_per_group(total.count, link.groups);
        document.offer =
            document.largest > 0 ? SheetOffer::fewer : SheetOffer::none;
        return;
    }
    if (sheet.problem != SheetProblem::none) {
        document.problem = "Diese Einstellungen ergeben kein Blatt.";
        return;
    }
    document.groups = sheet.groups;
    document.status = identical_status(link, total.count);
}

} // namespace

SheetDocument undrawn(const SheetLink &link, std::string problem)
{
    return {link, std::move(problem), -1, {}, "", SheetOffer::none, 0};
}

SheetDocument draw_document(const SheetLink &link, ProgressAction progress,
                            std::optional<ExerciseTotal> known)
{
    SheetDocument document = undrawn(link, "");
    if (link.kind == SheetKind::mixed)
        draw_mixed(document, progress, known);
    else
        draw_identical(document, progress, known);
    return document;
}

SheetDocument document_for(const SheetLink &link, const SheetDocument &shown,
                           ProgressAction progress,
                           std::optional<ExerciseTotal> known)
{
    if (shown.problem.empty() &&
        sheet_fragment(shown.link) == sheet_fragment(link))
        return shown;
    return draw_document(link, progress, known);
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

std::string exercise_heading(std::string_view place)
{
    return "Aufgabe " + std::string(place);
}

std::string group_heading(std::string_view group)
{
    return group.empty() ? "" : "Gruppe " + std::string(group);
}

std::string sheet_name()
{
    return "Arbeitsblatt";
}

std::vector<std::string> name_fields()
{
    return {"Name:", "Klasse:", "Datum:"};
}

std::string page_number_text(std::string_view page, std::string_view pages)
{
    return "Seite " + std::string(page) +
           (pages.empty() ? "" : " von " + std::string(pages));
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
