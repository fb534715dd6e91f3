// Drawing a sheet. An exercise and its five reorderings form a class, and
// the class's first exercise in the order of the search is the one whose
// points read a1 < a2 < a3, since the search takes a1, a2, a3 ascending.
// So the k-th such exercise of the walk stands for class k. The sheet
// number draws distinct classes, their order on the sheet and a row order
// for each; one walk then finds each class's first exercise, makes the
// drawn reordering of it, and meets that reordering later in the same walk
// (or at once), which gives its number.
//
// Every class is equally likely and so is every row order, so each
// exercise of the range has the same chance, and a sheet never holds two
// exercises of one class.
#include "sheets/worksheet.h"

#include "search/exercise_search.h"
#include "sheets/sheet_random.h"

#include <algorithm>
#include <array>
#include <tuple>

namespace {

constexpr int order_rows[row_orders][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2},
                                           {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};

// The loop values that place an exercise in the order of the search.
auto search_key(const Exercise &e)
{
    return std::tie(e.a, e.u, e.k, e.s);
}

bool first_of_class(const Exercise &e)
{
    return e.a[0] < e.a[1] && e.a[1] < e.a[2];
}

// One place of the sheet while the walk fills it.
struct Slot {
    std::uint64_t drawn_class; // which first-of-class exercise
    int order;                 // its row order on the sheet
    Exercise wanted;           // that reordering, once its class is met
    std::int64_t number;       // the reordering's number, once met
};

std::vector<Slot> draw_slots(std::int64_t total, std::size_t places,
                             SheetRandom &random)
{
    std::vector<std::uint64_t> classes = random.distinct_below(
        static_cast<std::uint64_t>(distinct_exercises(total)), places);
    random.shuffle(classes);
    std::vector<Slot> slots;
    slots.reserve(classes.size());
    for (std::uint64_t drawn : classes)
        slots.push_back(
            {drawn, static_cast<int>(random.below(row_orders)), Exercise{}, 0});
    return slots;
}

// Walks the range once and gives every slot its exercise and number.
void find_slots(ValueRange range, std::vector<Slot> &slots)
{
    // Slots by class, to meet first-of-class exercises in walk order.
    std::vector<Slot *> by_class;
    by_class.reserve(slots.size());
    for (Slot &slot : slots)
        by_class.push_back(&slot);
    std::sort(by_class.begin(), by_class.end(),
              [](Slot *x, Slot *y) { return x->drawn_class < y->drawn_class; });
    // Reorderings made but not yet met, the next one in walk order last.
    std::vector<Slot *> waiting;
    std::size_t next_class = 0;
    std::size_t filled = 0;
    std::uint64_t class_seen = 0;
    std::int64_t number = 0;
    auto visit = [&](const Exercise &e) {
        number++;
        if (first_of_class(e)) {
            if (next_class < by_class.size() &&
                by_class[next_class]->drawn_class == class_seen) {
                Slot *slot = by_class[next_class++];
                slot->wanted = reorder_rows(e, slot->order);
                waiting.push_back(slot);
                std::sort(waiting.begin(), waiting.end(), [](Slot *x, Slot *y) {
                    return search_key(y->wanted) < search_key(x->wanted);
                });
            }
            class_seen++;
        }
        while (!waiting.empty() &&
               search_key(waiting.back()->wanted) == search_key(e)) {
            waiting.back()->number = number;
            waiting.pop_back();
            filled++;
        }
        return filled < slots.size();
    };
    search_exercises(range, accept_action(visit));
}

} // namespace

bool settings_in_bounds(const SheetSettings &s)
{
    return s.range.lower <= s.range.upper && s.total >= -1 &&
           s.per_group >= 1 && s.per_group <= most_per_group && s.groups >= 1 &&
           s.groups <= most_groups && s.sheet_number >= first_sheet_number &&
           s.sheet_number <= last_sheet_number;
}

Exercise reorder_rows(const Exercise &exercise, int order)
{
    Exercise reordered = exercise;
    for (std::size_t i = 0; i < 3; i++) {
        const auto row = static_cast<std::size_t>(order_rows[order][i]);
        reordered.a[i] = exercise.a[row];
        reordered.u[i] = exercise.u[row];
        reordered.b[i] = exercise.b[row];
        reordered.w[i] = exercise.w[row];
    }
    return reordered;
}

ExerciseClass class_of(const Exercise &e)
{
    ExerciseClass rows{};
    for (std::size_t i = 0; i < 3; i++)
        rows[i] = {e.a[i], e.u[i], e.b[i], e.w[i]};
    std::sort(rows.begin(), rows.end());
    return rows;
}

std::int64_t distinct_exercises(std::int64_t total)
{
    return total / row_orders;
}

std::vector<SheetExercise> draw_identical(ValueRange range, std::int64_t total,
                                          std::size_t count,
                                          SheetRandom &random)
{
    std::vector<Slot> slots = draw_slots(total, count, random);
    find_slots(range, slots);
    std::vector<SheetExercise> drawn;
    drawn.reserve(slots.size());
    for (const Slot &slot : slots) {
        // A total larger than the range's leaves classes that the walk
        // never meets.
        if (slot.number == 0)
            return {};
        drawn.push_back(
            {slot.number, slot.wanted, identical_solution(slot.wanted)});
    }
    return drawn;
}

int largest_per_group(std::int64_t total, int groups)
{
    if (groups < 1)
        return 0;
    return static_cast<int>(std::min<std::int64_t>(
        most_per_group, distinct_exercises(total) / groups));
}

Sheet draw_sheet(const SheetSettings &settings)
{
    Sheet sheet{SheetProblem::none, {}};
    if (!settings_in_bounds(settings) || settings.total < 0) {
        sheet.problem = SheetProblem::bad_settings;
        return sheet;
    }
    if (settings.per_group >
        largest_per_group(settings.total, settings.groups)) {
        sheet.problem = SheetProblem::too_few_exercises;
        return sheet;
    }
    const auto per_group = static_cast<std::size_t>(settings.per_group);
    SheetRandom random(static_cast<std::uint64_t>(settings.sheet_number));
    std::vector<SheetExercise> drawn = draw_identical(
        settings.range, settings.total,
        per_group * static_cast<std::size_t>(settings.groups), random);
    if (drawn.empty()) {
        sheet.problem = SheetProblem::bad_settings;
        return sheet;
    }
    for (std::size_t first = 0; first < drawn.size(); first += per_group) {
        std::vector<SheetExercise> group(
            drawn.begin() + static_cast<std::ptrdiff_t>(first),
            drawn.begin() + static_cast<std::ptrdiff_t>(first + per_group));
        std::sort(group.begin(), group.end(),
                  [](const SheetExercise &x, const SheetExercise &y) {
                      return x.number < y.number;
                  });
        sheet.groups.push_back(group);
    }
    return sheet;
}
