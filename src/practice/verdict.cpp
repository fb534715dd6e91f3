// The verdict where there is nothing to check.
#include "practice/verdict.h"

Verdict cannot_check()
{
    return {Judgement::unreadable, "", "Diese Aufgabe kann ich nicht prüfen.",
            ""};
}
