#pragma once

#include "engine/canvas/rich_text.h"

#include <vector>

namespace Engine
{
/// A rich text measured once, in ems, and ready to be broken into lines of any width.
class TextLayout
{
public:
    static constexpr float InlineSpriteSize = 1.2f;

    struct Line
    {
        int Begin = 0; // the characters [Begin, End), without the blanks at its end
        int End = 0;
        float Width = 0;
        float Baseline = 0; // below the top of the text
    };

    struct Block
    {
        std::vector<Line> Lines;
        float Width = 0;
        float Height = 0;
        bool SplitsWord = false; // a word was wider than a whole line
    };

    TextLayout() = default;
    /// `tracking` is added to the width of every letter.
    explicit TextLayout(RichText text, float tracking = 0);

    const RichText& Source() const { return text; }
    float Advance(int character) const { return advances[character]; }

    /// Breaks at line feeds, and wherever the Unicode rules allow it before a line grows past maxWidth.
    Block Break(float maxWidth, float lineSpacing = 1) const;

private:
    void FindBreaks();
    void AddLine(Block& block, int begin, int end, float lineSpacing) const;

    RichText text;
    std::vector<float> advances;
    std::vector<char> breakAfter;
};
}
