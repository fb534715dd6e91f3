// The exercise: two lines in space, given in parametric form, that turn out
// to be one and the same line, and the test of whether its numbers are
// nice. Every search builds on it. Pure: no I/O.
#pragma once

#include <cstdint>

// Inclusive bounds for every shown number; lower > upper means empty.
struct ValueRange {
    std::int32_t lower; // smallest allowed value
    std::int32_t upper; // largest allowed value
};

// One candidate: line g is a + r*u, line h is b + t*w, with b = a + s*u and
// w = k*u, so h lies on g. Every field holds a whole number.
struct Exercise {
    double a1, a2, a3; // point of g
    double u1, u2, u3; // direction of g
    double b1, b2, b3; // point of h
    double w1, w2, w3; // direction of h
    double k;          // hidden factor from u to w
    double s;          // hidden parameter of g at the point of h
};

// The caller's action for one accepted exercise; it returns false to stop
// the search early.
struct AcceptAction {
    bool (*call)(void *context, const Exercise &exercise); // the action
    void *context;                                         // its state
};

// Wraps any callable `bool(const Exercise &)` as an AcceptAction.
template <class F>
AcceptAction accept_action(F &action)
{
    return {[](void *context, const Exercise &exercise) {
                return (*static_cast<F *>(context))(exercise);
            },
            &action};
}

// Fills in the point and direction of h from a, u, k and s.
void derive_line_h(Exercise &exercise);

// True when all twelve shown numbers are nonzero, inside `range` and
// pairwise different, and k and s make a proper exercise.
bool is_acceptable(const Exercise &exercise, ValueRange range);
