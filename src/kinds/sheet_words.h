// What the status line and the refusals of a sheet say alike for every
// kind: the number per group, the positions and numbers chosen, and that
// the settings give no sheet. Pure: no I/O.
#pragma once

#include "kinds/kind.h"
#include "sheets/worksheet.h"

#include <cstddef>
#include <span>
#include <string>
#include <vector>

// The places of the positions that `settings` chooses among the first
// `count`.
std::vector<std::size_t> chosen_positions(const SheetSettings &settings,
                                          std::size_t count);

// "je Gruppe 6 Aufgaben", or "6 Aufgaben" for one group.
std::string per_group_text(const SheetSettings &settings);

// The positions chosen among `positions` and the numbers, where they are
// not the defaults, in parentheses: " (nur schneidend; Zahlen dürfen sich
// wiederholen)"; else "".
std::string choice_text(const SheetSettings &settings,
                        std::span<const KindPosition> positions);

// Why settings outside their bounds give no sheet.
std::string no_sheet_text();
