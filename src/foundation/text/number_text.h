#pragma once

#include "foundation/text/culture.h"

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Plain numbers to text and back.
//
// A format is one of
//   ""  "G"  "G4"     general: up to 7 significant digits for a float, 15 for a
//   double, no trailing zeros "R"               the shortest text that reads
//   back as the same value "D2"  "X8"        an integer padded with zeros,
//   decimal or hexadecimal "F1"  "N0"  "E3"  fixed decimals, the same with
//   grouped thousands, scientific "0.00"  ".0"  "#.#"  "#,0"  "+#;-#;0"
//                     a pattern: 0 always shows a digit, # only a significant
//                     one, a comma groups thousands, and semicolons part the
//                     forms for positive, negative and zero
// Halves round away from zero. An unknown format throws FormatError.
namespace Velmora
{
std::string FormatNumber(double value, std::string_view format = {}, const Culture& culture = Culture::Current());
std::string FormatNumber(float value, std::string_view format = {}, const Culture& culture = Culture::Current());
std::string FormatNumber(std::int64_t value, std::string_view format = {}, const Culture& culture = Culture::Current());
std::string FormatNumber(std::uint64_t value, std::string_view format = {},
                         const Culture& culture = Culture::Current());

template <std::integral Integer>
std::string FormatNumber(Integer value, std::string_view format = {}, const Culture& culture = Culture::Current())
{
    using Wide = std::conditional_t<std::is_signed_v<Integer>, std::int64_t, std::uint64_t>;
    return FormatNumber(static_cast<Wide>(value), format, culture);
}

/// The general form without an exponent, however small the value: 0.0000123.
std::string FormatPlainDecimal(double value, const Culture& culture = Culture::Current());

// The readers accept surrounding white space and a leading sign. They throw
// FormatError for anything but a number and OverflowError for a number that
// does not fit.
double ParseDouble(std::string_view text, const Culture& culture = Culture::Invariant());
std::int64_t ParseInt64(std::string_view text);
std::uint64_t ParseUInt64(std::string_view text);
int ParseInt(std::string_view text);
/// "true" or "false" in any letter case.
bool ParseBool(std::string_view text);

std::optional<int> TryParseInt(std::string_view text);
} // namespace Velmora
