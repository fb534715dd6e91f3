// The sheet kept between the worker's requests.
#include "kept_sheet.h"

SheetDocument &kept_sheet()
{
    static SheetDocument kept{{}, "nichts gezogen", -1, {}};
    return kept;
}
