// Exercises with their rows in another order, and the class that all the
// orders of one exercise share.
#include "sheets/sheet_exercise.h"

#include "sheets/sheet_limits.h"

#include <algorithm>

namespace {

constexpr int order_rows[row_orders][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2},
                                           {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};

} // namespace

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
