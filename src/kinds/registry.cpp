// The registry of kinds: one line per kind.
#include "kinds/kind.h"

#include "kinds/identical/identical_kind.h"
#include "kinds/positions/positions_kind.h"

#include <array>

namespace {

// Holds functions, not finished kinds, so a kind is fetched only when asked for.
const std::array<const ExerciseKind &(*)(), 2> kinds{
    identical_kind,
    positions_kind,
};

} // namespace

const ExerciseKind &kind_of(SheetKind id)
{
    for (const auto kind : kinds)
        if (kind().id == id)
            return kind();
    // An id that matches no entry gets the first one, identical_kind, so the array must not be
    // empty.
    return kinds[0]();
}

std::vector<const ExerciseKind *> every_kind()
{
    std::vector<const ExerciseKind *> all;
    all.reserve(kinds.size());
    for (const auto kind : kinds)
        all.push_back(&kind());
    return all;
}
