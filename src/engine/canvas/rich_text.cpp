/*
 * Turns UTF-8 markup into a flat list of styled characters, and such a list back into plain text.
 * Parse hands the markup to a Parser, which walks it once from front to back. Its tags change
 * counters, stacks and a link index, and Append copies their present state into the character it
 * adds. A tag that is not understood stays in the text. Sprite names and link ids go into lists of
 * their own, which the characters refer to by index.
 */
#include "engine/canvas/rich_text.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace Engine
{
namespace
{
constexpr char32_t ReplacementCharacter = 0xFFFD;
constexpr char32_t ObjectCharacter = 0xFFFC;

// Takes one code point off the front of `text`, which must not be empty. At least one byte goes
// with every call, so a loop over the text ends even on malformed input.
char32_t TakeCodePoint(std::string_view& text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80)
        return lead;
    if (lead < 0xC0 || lead > 0xF4)
        return ReplacementCharacter;

    int following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    // Keeps the lead byte's payload bits. For the bytes C3 A9 one byte follows, so 0xC3 & 0x1F
    // gives 3, and 3 << 6 | 0x29 gives 0xE9.
    char32_t code = lead & (0x3F >> following);
    for (; following > 0; --following)
    {
        // The byte that does not fit is left in place: 0xC3 followed by 'A' yields a replacement
        // character and then the 'A'.
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return ReplacementCharacter;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code <= 0x10FFFF ? code : ReplacementCharacter;
}

void AppendUtf8(std::string& text, char32_t code)
{
    const int following = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    constexpr char32_t leads[] = {0x00, 0xC0, 0xE0, 0xF0};
    text += static_cast<char>(leads[following] | code >> (6 * following));
    for (int i = following - 1; i >= 0; --i)
        text += static_cast<char>(0x80 | (code >> (6 * i) & 0x3F));
}

std::string_view Unquoted(std::string_view value)
{
    // Without the size check a lone quote would count as both its own opening and closing.
    const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    return quoted ? value.substr(1, value.size() - 2) : value;
}

std::optional<Color> ParseTint(std::string_view value)
{
    if (!value.starts_with('#') || (value.size() != 7 && value.size() != 9))
        return std::nullopt;
    std::uint32_t rgba = 0;
    const char* end = value.data() + value.size();
    // Parsing has to reach the end, so "#12G456", which stops at the G, is refused.
    if (std::from_chars(value.data() + 1, end, rgba, 16).ptr != end)
        return std::nullopt;
    // Six digits mean an opaque colour: "#FF8000" becomes 0xFF8000FF.
    if (value.size() == 7)
        rgba = rgba << 8 | 0xFF;
    const auto channel = [rgba](int shift) { return static_cast<float>(rgba >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

// Yields a factor of the font size: "80%" gives 0.8, and "20" at a font size of 40 gives 0.5.
std::optional<float> ParseScale(std::string_view value, float fontSize)
{
    const bool percent = value.ends_with('%');
    const std::string_view digits = value.substr(0, value.size() - (percent ? 1 : 0));
    const char* const begin = digits.data();
    const char* const end = begin + digits.size();
    float number = 0;
    // The range also turns away "inf" and "nan", which from_chars accepts, and a number too large
    // for a float, which leaves `number` at 0.
    if (std::from_chars(begin, end, number).ptr != end || !(number > 0 && number < 10000))
        return std::nullopt;
    return number / (percent ? 100 : fontSize);
}

class Parser
{
public:
    explicit Parser(float fontSize) : fontSize(fontSize) {}

    // Good for one call per Parser, since the result is moved out at the end and the open tags are
    // not reset.
    RichText Run(std::string_view markup)
    {
        result.Characters.reserve(markup.size());
        while (!markup.empty())
        {
            // When ApplyTag refuses, the '<' alone is taken as a character and the scan resumes
            // right behind it. In "a < b <b>c" the first '<' is therefore text, while the tag
            // after it still works.
            const size_t close = markup.front() == '<' ? markup.find('>') : std::string_view::npos;
            if (close != std::string_view::npos && ApplyTag(markup.substr(1, close - 1)))
                markup.remove_prefix(close + 1);
            else if (const char32_t code = TakeCodePoint(markup); code != '\r')
                Append(code);
        }
        return std::move(result);
    }

private:
    RichCharacter& Append(char32_t code)
    {
        return result.Characters.emplace_back(RichCharacter{
            .Code = code,
            .Link = link,
            .Scale = scales.empty() ? 1 : scales.back(),
            .Tint = tints.empty() ? std::nullopt : std::optional(tints.back()),
            .Bold = bold > 0,
            .Italic = italic > 0,
            .Underlined = underlined > 0,
            .Unbreakable = unbreakable > 0,
        });
    }

    // The switches are depths, not flags, so that closing an inner bold leaves the outer one in
    // force.
    int* SwitchNamed(std::string_view name)
    {
        return name == "b"      ? &bold
               : name == "i"    ? &italic
               : name == "u"    ? &underlined
               : name == "nobr" ? &unbreakable
                                : nullptr;
    }

    // Returns false for what is not a tag, including a colour or size whose value does not parse;
    // Run then shows it as text.
    bool ApplyTag(std::string_view tag)
    {
        if (tag.starts_with('/'))
            return CloseTag(tag.substr(1));

        const size_t equals = tag.find('=');
        const std::string_view name = tag.substr(0, equals);
        const std::string_view value = equals == std::string_view::npos ? "" : Unquoted(tag.substr(equals + 1));
        if (int* depth = SwitchNamed(tag))
            ++*depth;
        else if (tag == "br")
            Append('\n');
        else if (name == "sprite name")
        {
            // The index is the list's size before the name is added on the next line.
            Append(ObjectCharacter).Sprite = static_cast<int>(result.Sprites.size());
            result.Sprites.emplace_back(value);
        }
        else if (name == "link")
        {
            link = static_cast<int>(result.Links.size());
            result.Links.emplace_back(value);
        }
        else if (const auto tint = name == "color" ? ParseTint(value) : std::nullopt)
            tints.push_back(*tint);
        else if (const auto scale = name == "size" && !value.empty() ? ParseScale(value, fontSize) : std::nullopt)
            scales.push_back(*scale);
        else
            return false;
        return true;
    }

    bool CloseTag(std::string_view name)
    {
        // Held at zero, because a stray closing tag would otherwise cancel the next opening one.
        if (int* depth = SwitchNamed(name))
            *depth = std::max(0, *depth - 1);
        else if (name == "link")
            link = -1;
        else if (name == "color" && !tints.empty())
            tints.pop_back();
        else if (name == "size" && !scales.empty())
            scales.pop_back();
        else
            return name == "color" || name == "size";
        return true;
    }

    float fontSize;
    RichText result;
    std::vector<float> scales;
    std::vector<Color> tints;
    int link = -1;
    int bold = 0;
    int italic = 0;
    int underlined = 0;
    int unbreakable = 0;
};
}

RichText RichText::Parse(std::string_view markup, float fontSize)
{
    return Parser(fontSize).Run(markup);
}

std::string RichText::Plain() const
{
    std::string plain;
    for (const RichCharacter& character : Characters)
    {
        // Asked first, because a sprite's Code is merely a placeholder character.
        if (character.Sprite >= 0)
            plain += '[' + Sprites[character.Sprite] + ']';
        else
            AppendUtf8(plain, character.Code);
    }
    return plain;
}
}
