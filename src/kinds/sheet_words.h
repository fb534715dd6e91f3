// What the status line and the refusals of a sheet say alike for every
// kind: the number per group, the positions and numbers chosen, that the
// settings give no sheet, and the refusals that the kinds with planes
// share. Pure: no I/O.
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

// Why a draw that was stopped gives no sheet.
std::string stopped_draw_text();

// Why a range beyond position_value_limit gives no sheet of exercises on
// `subject` ("Gerade und Ebene").
std::string too_wide_for_text(const SheetSettings &settings,
                              const char *subject);

// Why a range with fewer than four nonzero values gives no sheet of a
// kind whose coordinate form needs four different ones.
std::string too_few_form_values_text(const SheetSettings &settings);

// "keine Aufgabe mit schönen Zahlen, in der …": the `clauses` of the
// positions at `places` after "in der", joined by "oder".
std::string none_where_text(std::span<const char *const> clauses,
                            const std::vector<std::size_t> &places);

// Why the range of `settings` holds no exercise of the chosen positions,
// of `clauses` after "in der", for a kind of exercises on `subject`.
std::string no_chosen_position_text(const SheetSettings &settings,
                                    const char *subject,
                                    std::span<const char *const> clauses);

// Why the range of `settings` holds too few different exercises, with the
// most per group where `largest` is above 0.
std::string too_few_different_text(const SheetSettings &settings, int largest);

// What a status line adds where the range lacks the chosen positions at
// `missing`, of `clauses` after "in der"; "" where it lacks none.
std::string missing_positions_text(const SheetSettings &settings,
                                   std::span<const char *const> clauses,
                                   const std::vector<std::size_t> &missing);
