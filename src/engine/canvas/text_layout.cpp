/*
 * Measures the characters of a rich text in ems, asks the Unicode line breaking rules where a line
 * may end, and cuts the text into lines for a given width. The constructor fills `advances` first
 * and then `breakAfter`, both with one entry for each character, so one index serves all three
 * arrays. Break reads them without changing them, so one layout can be broken again at another
 * width; AddLine stacks its lines downwards.
 */
#include "engine/canvas/text_layout.h"

#include "engine/canvas/font.h"

#include <linebreak.h>

#include <algorithm>

namespace Engine
{
namespace
{
constexpr float BoldWidening = 0.03f;
constexpr float Tolerance = 1e-3f; // a label fitted to its text must not wrap on a rounding error

bool IsBlank(char32_t code)
{
    return code == ' ' || code == '\n' || code == U'\u3000';
}

float AdvanceOf(const RichCharacter& character, float tracking)
{
    if (character.Sprite >= 0)
        return TextLayout::InlineSpriteSize;
    // Line feeds and zero-width spaces take no room, and no tracking either.
    if (character.Code < ' ' || character.Code == U'\u200B')
        return 0;
    return Font::Advance(character.Code) + tracking + (character.Bold ? BoldWidening : 0);
}
}

TextLayout::TextLayout(RichText source, float tracking) : text(std::move(source))
{
    advances.reserve(text.Characters.size());
    for (const RichCharacter& character : text.Characters)
    {
        // Prices put one or two blanks after their sprite; on screen both make the same narrow gap.
        const size_t index = advances.size();
        const bool afterSprite = index >= 1 && text.Characters[index - 1].Sprite >= 0;
        const bool afterGap =
            index >= 2 && text.Characters[index - 2].Sprite >= 0 && text.Characters[index - 1].Code == ' ';
        // A sprite followed by two blanks gives them shares of 0.6 and 0, the same gap as one
        // blank with 0.6.
        const float share = character.Code != ' ' ? 1.0f : afterSprite ? 0.6f : afterGap ? 0.0f : 1.0f;
        advances.push_back(AdvanceOf(character, tracking) * character.Scale * share);
    }
    FindBreaks();
}

void TextLayout::FindBreaks()
{
    [[maybe_unused]] static const bool initialised = (init_linebreak(), true);

    const auto& characters = text.Characters;
    std::vector<utf32_t> codes;
    codes.reserve(characters.size());
    // A sprite counts as a letter, so that the rules see a word character there.
    for (const RichCharacter& character : characters)
        codes.push_back(character.Sprite >= 0 ? 'M' : character.Code);
    breakAfter.resize(codes.size());
    if (!codes.empty())
        set_linebreaks_utf32(codes.data(), codes.size(), "en", breakAfter.data());

    bool followsSprite = false; // an icon stays with the number after it
    for (size_t i = 0; i + 1 < characters.size(); ++i)
    {
        followsSprite = characters[i].Sprite >= 0 || (followsSprite && characters[i].Code == ' ');
        const bool glued = followsSprite || (characters[i].Unbreakable && characters[i + 1].Unbreakable);
        if (glued && breakAfter[i] == LINEBREAK_ALLOWBREAK)
            breakAfter[i] = LINEBREAK_NOBREAK;
    }
}

TextLayout::Block TextLayout::Break(float maxWidth, float lineSpacing) const
{
    Block block;
    const int count = static_cast<int>(advances.size());
    for (int begin = 0; begin < count;)
    {
        int end = begin;
        int lastChance = begin;
        for (float width = 0; end < count;)
        {
            width += advances[end];
            // A blank may hang over the edge, since AddLine trims it, and `end > begin` grants
            // each line at least one character, so the outer loop cannot stall.
            if (width > maxWidth + Tolerance && end > begin && !IsBlank(text.Characters[end].Code))
            {
                block.SplitsWord |= lastChance == begin;
                // With advances of 1 and a maxWidth of 3, "ab cd" overflows at c, goes back to the
                // chance after the blank and leaves "ab".
                end = lastChance > begin ? lastChance : end;
                break;
            }
            const char rule = breakAfter[end++];
            if (rule == LINEBREAK_MUSTBREAK)
                break;
            if (rule == LINEBREAK_ALLOWBREAK)
                lastChance = end;
        }
        AddLine(block, begin, end, lineSpacing);
        begin = end;
    }
    return block;
}

void TextLayout::AddLine(Block& block, int begin, int end, float lineSpacing) const
{
    // Taken before the blanks are trimmed, so an empty line keeps the height of its line feed.
    float scale = 0;
    for (int i = begin; i < end; ++i)
        scale = std::max(scale, text.Characters[i].Scale);
    while (end > begin && IsBlank(text.Characters[end - 1].Code))
        --end;

    Line line{begin, end};
    for (int i = begin; i < end; ++i)
        line.Width += advances[i];
    const float leading = block.Lines.empty() ? 0 : (lineSpacing - 1) * (Font::Ascent + Font::Descent) * scale;
    line.Baseline = block.Height + leading + Font::Ascent * scale;
    block.Height = line.Baseline + Font::Descent * scale;
    block.Width = std::max(block.Width, line.Width);
    block.Lines.push_back(line);
}
}
