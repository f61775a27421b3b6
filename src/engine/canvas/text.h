#pragma once

#include "engine/canvas/graphic.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/painter.h"
#include "engine/canvas/text_layout.h"
#include "engine/resources/localization.h"

#include <limits>
#include <optional>
#include <string>

namespace Engine
{

/// The dress of a label's letters. Lengths are in ems, so one style suits every size.
struct TextStyle
{
    Color Outline = Color::Clear();
    float OutlineWidth = 0.085f;
    Color Shadow = Color::Clear();
    Vector2 ShadowOffset{0, -0.07f};

    bool operator==(const TextStyle&) const = default;

    static void Describe(auto& fields, auto& self)
    {
        fields("outline", self.Outline)("outlineWidth", self.OutlineWidth);
        fields("shadow", self.Shadow)("shadowOffset", self.ShadowOffset);
    }
};

/// A label of rich text (see `RichText` for the tags). It wraps at its rectangle's width, and shrinks as far as
/// `minSize` in order to fit. It lets touches through unless it holds a link.
class Text : public Graphic, public ILayoutContent
{
public:
    Text() { RaycastTarget = false; }

    static void Describe(auto& fields, auto& self)
    {
        Graphic::Describe(fields, self);
        TextStyle::Describe(fields, self.style);
        fields("text", self.text)("term", self.term)("size", self.fontSize)("minSize", self.minSize);
        fields("align", self.alignment)("wrap", self.wraps)("lineSpacing", self.lineSpacing);
        if (self.term)
            self.text = self.term.Translate();
    }

    /// With its tags.
    const std::string& GetText() const { return text; }
    void SetText(std::string value);
    /// Shows that text of the current language, and follows the language.
    void SetTerm(std::string name);

    float FontSize() const { return fontSize; }
    void SetAlignment(Alignment value) { alignment = value; }
    const TextStyle& Style() const { return style; }
    void SetStyle(const TextStyle& value);

    /// Letters, blanks and sprites; tags do not count.
    int CharacterCount() { return static_cast<int>(Parsed().Source().Characters.size()); }
    /// Hides the later characters without moving the others.
    int MaxVisibleCharacters() const { return maxVisibleCharacters; }
    void SetMaxVisibleCharacters(int count) { maxVisibleCharacters = count; }

    /// The id of the <link> under that point.
    std::optional<std::string> LinkAt(Vector2 screenPoint);

    /// As it reads on screen: without tags, and with "[Name]" for a sprite.
    std::string PlainText() { return Parsed().Source().Plain(); }
    /// True when, even at its smallest, the text spills out of its rectangle or has to split a word.
    bool Overflows() { return Fitted().Overflows; }
    /// The font size after shrinking.
    float ShownFontSize() { return Fitted().FontSize; }
    /// The screen pixels that the letters cover, which may be far fewer than the rectangle's.
    Rect ScreenBounds();

    LayoutSize ContentSize(int axis) override;
    void Paint(Painter& painter) override;
    bool CatchesTouches() override;

protected:
    void WhenCreated() override;
    void WhenEnabled() override;

private:
    struct Fit
    {
        Vector2 Room{0};
        float FontSize = 0;
        TextLayout::Block Block;
        bool Overflows = false;
    };

    void Show(std::string value);
    void Invalidate();
    const TextLayout& Parsed();
    const Fit& Fitted();
    Fit FitAt(float size, Vector2 room);
    /// Calls `visit(character, pen, advance)` for each visible character, in the node's units.
    void ForEachCharacter(auto visit);
    void PaintLetters(Painter& painter, float size, Color tint);

    std::string text;
    Term term;
    float fontSize = 40;
    /// Unset, a label may shrink to 32, or by a quarter if that is smaller.
    std::optional<float> minSize;
    Alignment alignment = Alignment::Center;
    bool wraps = true;
    float lineSpacing = 1;
    TextStyle style;
    int maxVisibleCharacters = std::numeric_limits<int>::max();

    std::optional<TextLayout> parsed;
    std::vector<Sprite> inlineSprites;
    std::optional<Fit> fitted;

    /// Everything that the letters' shapes and colours follow from, apart from where they go on the screen.
    struct PaintedFor
    {
        /// Counts the changes of what is parsed and fitted.
        std::uint64_t Shape = 0;
        Rect Area;
        Alignment Align = Alignment::Center;
        int MaxVisible = 0;
        Color Tint;
        TextStyle Style;
        float PixelsPerUnit = 0;

        bool operator==(const PaintedFor&) const = default;
    };
    std::uint64_t shapeChanges = 0;
    std::optional<PaintedFor> paintedFor;
    /// The letters as last painted, with their coats, in the node's units and on the screen.
    std::vector<Painter::Polygon> painted;
    Painter::Memo memo;
};

}
