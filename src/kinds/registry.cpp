// The registry of kinds: one line per kind.
#include "kinds/kind.h"

#include "kinds/identical/identical_kind.h"
#include "kinds/line_plane/plane_kind.h"
#include "kinds/plane_equation/equation_kind.h"
#include "kinds/positions/positions_kind.h"
#include "kinds/two_planes/two_planes_kind.h"

#include <array>

namespace {

// Finds kinds through functions that return them, so filling the array builds no kind. The order
// matters: the first entry is the answer of first_kind, and every_kind lists the kinds in this
// order.
const std::array<const ExerciseKind &(*)(), 5> kinds{
    identical_kind, positions_kind, plane_kind, equation_kind, two_planes_kind,
};

// Practice without a sheet mixes the positions of two lines.
const auto practised = positions_kind;

} // namespace

const ExerciseKind &first_kind()
{
    return kinds[0]();
}

const ExerciseKind &kind_to_practise()
{
    return practised();
}

// Needs an exact match and gives null for an unknown name, so callers must check the result before
// using it.
const ExerciseKind *kind_named(std::string_view art)
{
    for (const auto kind : kinds)
        if (art == kind().art)
            return &kind();
    return nullptr;
}

std::vector<const ExerciseKind *> every_kind()
{
    std::vector<const ExerciseKind *> all;
    all.reserve(kinds.size());
    for (const auto kind : kinds)
        all.push_back(&kind());
    return all;
}
