#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine
{
struct Color;
}

/// Rich-text markup and clean-up of UTF-8 texts. Lengths count 16-bit text
/// units, as the phone's services do, and letter case is that of ASCII.
namespace Velmora::StringExtensions
{
std::string ToBold(std::string_view value);
std::string ToItalic(std::string_view value);
std::string ToSize(std::string_view value, int size);
std::string ToRelativeSize(std::string_view value, float multiplier);
std::string ToColor(std::string_view value, const Engine::Color& color);
/// An inline picture, followed by one blank.
std::string ToEmojiTag(std::string_view spriteName);
/// The same, at the end of `out`.
void AppendEmojiTag(std::string& out, std::string_view spriteName);

int Length(std::string_view value);
/// At most `limit` units, and never part of a character.
std::string Truncate(std::string_view value, int limit);

/// "speedBoost" becomes "speed Boost".
std::string ToTitleCase(std::string_view text);
/// "speedBoost" becomes "speed boost".
std::string ToSentenceCase(std::string_view text);
/// One word on each line.
std::string ToLineCase(std::string_view text);
/// "+5", "-3" or "0".
std::string ToSignedNumber(double number);
/// Replaces typographic quotes and the ellipsis with their plain forms.
std::string SanitizeQuotes(std::string_view input);

std::string_view Trim(std::string_view text);
std::string ToLower(std::string_view text);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
/// Keeps empty pieces, so there is always at least one.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(std::string_view separator, const std::vector<std::string>& pieces);
} // namespace Velmora::StringExtensions
