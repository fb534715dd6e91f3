// The shapes of the callbacks through which a search hands on what it finds
// and tells how far it has got, and the counter that paces progress
// reports. Pure: no I/O.
#pragma once

#include <cstdint>

struct Exercise;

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

// The caller's view of work in progress, given the steps taken so far; it
// returns false to stop the work.
struct ProgressAction {
    bool (*call)(void *context, std::int64_t taken); // the action
    void *context;                                   // its state
};

// Wraps any callable `bool(std::int64_t)` as a ProgressAction.
template <class F>
ProgressAction progress_action(F &action)
{
    return {[](void *context, std::int64_t taken) {
                return (*static_cast<F *>(context))(taken);
            },
            &action};
}

// A ProgressAction that never stops the work.
inline ProgressAction no_progress()
{
    return {[](void *, std::int64_t) { return true; }, nullptr};
}

// Steps between two calls of a progress action.
constexpr std::int64_t progress_interval = 1 << 16;

// Counts the steps of some work and asks its progress action after every
// progress_interval of them whether to go on.
struct ProgressCounter {
    ProgressAction progress; // asked now and then
    std::int64_t taken = 0;  // steps counted
    bool stopped = false;    // the action has said stop

    // Counts one step; false once the progress action has said stop.
    bool step()
    {
        if (++taken % progress_interval == 0 &&
            !progress.call(progress.context, taken))
            stopped = true;
        return !stopped;
    }
};
