// A verdict as JSON text, the form in which the practice view receives
// it. Pure: no I/O.
#pragma once

#include "practice/verdict.h"

#include <string>

// {"urteil":"richtig"|"falsch"|"unlesbar","fehler":KEY,"satz":"...",
//  "hinweis":"..."}, with "fehler" "" where no mistake is named; the
// German texts, which may quote what was typed, escaped as JSON demands.
std::string verdict_json(const Verdict &verdict);

// {"urteil":"unlesbar","fehler":"","satz":"...","hinweis":""} for an
// exercise that is none of a sheet.
std::string no_exercise_json();
