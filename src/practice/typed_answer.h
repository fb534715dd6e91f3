// What students type as a number or a point, read into exact fractions:
// whole numbers, fractions such as -5/2, decimals with a comma or a point,
// the typed minus, the Unicode minus and the dash, spaces (but none
// inside a number) and a leading plus; a point as (4|-9|5), (4; -9; 5),
// 4; -9; 5, 4 -9 5 or 4 9 5. Pure: no I/O.
#pragma once

#include "sheets/line_positions.h"

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

// The fields of a step as practice sends them, by their names, each value
// as typed.
using TypedFields = std::map<std::string, std::string, std::less<>>;

// The fields of `lines`, one "name=value" a line; a line without "=" is
// passed over, and of a name given twice the last value counts.
TypedFields typed_fields(std::string_view lines);

// A point typed as three numbers.
using TypedPoint = std::array<Fraction, 3>;

// The most digits a typed number may have; more are not read, so that
// every fraction read stays far inside 64 bits.
constexpr int most_typed_digits = 15;

// The fraction `text` spells, in lowest terms, or nothing when it spells
// none (empty, letters, a zero denominator, too many digits).
std::optional<Fraction> read_number(std::string_view text);

// The three numbers of a point typed in one field, or nothing when the
// text holds anything else than three numbers.
std::optional<TypedPoint> read_point(std::string_view text);

// `text` with the Unicode minus and the en dash as '-', and tabs and the
// no-break spaces as ' ', as every reader of typed answers takes it.
std::string plain_typed(std::string_view text);

// The whole number `value` as a fraction.
Fraction whole(std::int64_t value);

// True when x and y, both in lowest terms, are the same number.
bool same_number(Fraction x, Fraction y);
