// geraden-aufgaben: practice exercises on two parametric lines in space
// that turn out to be identical.
#include "dialogue.h"

int main()
{
    return run_dialogue();
}
