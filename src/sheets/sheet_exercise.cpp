// The class that all the orders of the rows of one exercise share.
#include "sheets/sheet_exercise.h"

#include <algorithm>

ExerciseClass class_of(const Exercise &e)
{
    ExerciseClass rows{};
    for (std::size_t i = 0; i < 3; i++)
        rows[i] = {e.a[i], e.u[i], e.b[i], e.w[i]};
    std::sort(rows.begin(), rows.end());
    return rows;
}
