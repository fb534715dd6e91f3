// geraden-aufgaben: practice exercises on two parametric lines in space
// that turn out to be identical.
#include "console/dialogue.h"
#include "console/system_io.h"

int main()
{
    return finish_program(run_dialogue());
}
