// geraden-blatt: writes the worksheet of a link or of settings, as text,
// LaTeX or Moodle XML, to standard output.
#include "blatt/blatt_program.h"
#include "console/system_io.h"

#include <string>
#include <string_view>
#include <vector>

int main(int argc, char **argv)
{
    const std::vector<std::string> given = program_arguments(argc, argv);
    const std::vector<std::string_view> arguments(given.begin(), given.end());
    return finish_program(run_blatt(arguments));
}
