// The verdict on one step of an exercise as a student works it out in
// practice, in the words the page shows, whatever the kind of exercise.
// Pure: no I/O.
#pragma once

#include <string>

// How a step's answer is judged.
enum class Judgement {
    right,      // every part is right
    wrong,      // read, but not right
    unreadable, // a part is missing or is no number
};

// The check's answer, in the words the page shows.
struct Verdict {
    Judgement judgement;
    std::string mistake;  // a short key of the mistake, "" when none named
    std::string sentence; // one German sentence on the answer
    std::string hint;     // the step's hint, in German
};

// The verdict on an exercise or a step that cannot be checked.
Verdict cannot_check();
