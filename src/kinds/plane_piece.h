// The piece of a plane that a Schrägbild draws: its trace triangle through
// the three axis intercepts, or a parallelogram around the exercise's
// points where an intercept is missing or far from them. Pure: no I/O.
#pragma once

#include "document/picture.h"
#include "search/exercise_model.h"

#include <cstdint>
#include <string>
#include <vector>

// The piece of n·x = `right` named `name` for a picture whose points are
// `near`: the trace triangle where it meets every axis within twice their
// reach (and not in the origin) and holds those of them that lie in the
// plane, else a parallelogram in the plane centred on the first of
// `near`'s points, reaching as far as they do.
ScenePlane plane_piece(std::string name, const Vector &normal,
                       std::int64_t right, const std::vector<SpacePoint> &near);

// A square of n·x = `right` named `name`, centred on its point `centre`
// and reaching `size` from it along two directions in the plane.
ScenePlane plane_square(std::string name, const Vector &normal,
                        std::int64_t right, const SpacePoint &centre,
                        double size);

// A parallelogram of n·x = `right` named `name` along the segment `along`
// that lies in it: as long as the segment, and as wide as reaches
// `margin` beyond it on one side and `margin` beyond `toward`, a point of
// the plane, on the other.
ScenePlane plane_strip(std::string name, const Vector &normal,
                       std::int64_t right, const SceneLine &along,
                       const SpacePoint &toward, double margin);

// Whether plane_piece draws the trace triangle of n·x = `right`.
bool has_trace_triangle(const Vector &normal, std::int64_t right,
                        const std::vector<SpacePoint> &near);
