/*
 * Takes a label from its string to painted letters in cached stages. Parsed reads the tags and
 * resolves sprites, Fitted finds a font size and line breaks for the rectangle, and Paint records
 * the resulting polygons. Invalidate drops the first two stages, while a new rectangle size redoes
 * just the fitting. Both count up shapeChanges, by which Paint sees that its recording is stale.
 * Painting and link lookup share ForEachCharacter, so touches land where letters are drawn.
 */
#include "engine/canvas/text.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/font.h"
#include "engine/canvas/painter.h"
#include "engine/core/log.h"

namespace Engine
{

REGISTER_COMPONENT(Text);

namespace
{

// A line width in ems that stands for no wrapping.
constexpr float Unbounded = 1e9f;
constexpr float ShrinkStep = 0.95f;
/// The air above and below a line's letters, in ems, which may stick out of the rectangle unnoticed.
constexpr float LineAir = 0.2f;
/// Latin letters are fattened a little; the same would clog the strokes of a kanji.
constexpr float LatinWeight = 0.01f;
constexpr char32_t FirstIdeographic = 0x2E80;
constexpr float BoldWeight = 0.018f;
constexpr float ItalicSlant = 0.2f;

}

void Text::WhenCreated()
{
    Graphic::WhenCreated();
    // Uses Show because SetText would drop the term and with it the tie to the language.
    const auto translate = [this] {
        if (term)
            Show(term.Translate());
    };
    subscriptions += Localization::OnLanguageChanged().Subscribe(translate);
    translate();
}

void Text::WhenEnabled()
{
    Layout::MarkDirty(GetNode());
}

void Text::SetText(std::string value)
{
    // Cleared first, or the next change of language would replace this text.
    term = {};
    Show(std::move(value));
}

void Text::SetTerm(std::string name)
{
    term = {std::move(name)};
    Show(term.Translate());
}

void Text::Show(std::string value)
{
    // An unchanged text keeps its caches and asks for no new layout.
    if (value == text)
        return;
    text = std::move(value);
    Invalidate();
}

void Text::SetStyle(const TextStyle& value)
{
    // A style can alter the shape too, since the outline's width feeds the letter spacing in
    // Parsed.
    style = value;
    Invalidate();
}

void Text::Invalidate()
{
    ++shapeChanges;
    // The fit is made from the parsed text, so the two are dropped together.
    parsed.reset();
    fitted.reset();
    Layout::MarkDirty(GetNode());
}

const TextLayout& Text::Parsed()
{
    if (parsed)
        return *parsed;
    // Outlined letters stand a little apart, or a full stop would drown between its neighbours.
    parsed.emplace(RichText::Parse(text, fontSize), style.Outline.A > 0 ? style.OutlineWidth / 4 : 0);
    // Kept parallel to the source's sprite list, with empty entries for unknown names, as
    // characters index both alike.
    inlineSprites.clear();
    for (const std::string& name : parsed->Source().Sprites)
    {
        // A drawing made for use in text takes precedence over the general one of the same name.
        Sprite sprite = Sprite::Find("inline/" + name);
        sprite = sprite ? sprite : Sprite::Find(name);
        if (!inlineSprites.emplace_back(sprite))
            Log::Error("{} shows the unknown sprite \"{}\"", GetNode().Path(), name);
    }
    return *parsed;
}

// Lines are broken in ems: a room 400 wide at size 40 holds 10. Half a unit of excess is
// tolerated, and an empty text never overflows.
Text::Fit Text::FitAt(float size, Vector2 room)
{
    Fit fit{room, size, Parsed().Break(wraps ? room.x / size : Unbounded, lineSpacing)};
    const Vector2 needed = Vector2(fit.Block.Width, fit.Block.Height - LineAir) * size;
    fit.Overflows =
        !fit.Block.Lines.empty() && (fit.Block.SplitsWord || needed.x > room.x + 0.5f || needed.y > room.y + 0.5f);
    return fit;
}

const Text::Fit& Text::Fitted()
{
    const Vector2 room = GetRect().Size();
    // The room is the sole key; other changes that affect the fit come through Invalidate.
    if (fitted && fitted->Room == room)
        return *fitted;
    const float smallest = std::max(1.0f, minSize.value_or(std::min(32.0f, fontSize * 0.75f)));
    ++shapeChanges;
    fitted = FitAt(fontSize, room);
    // Each step breaks the lines afresh, as smaller letters wrap elsewhere. From 40 with the
    // default limit of 30 it tries 40, 38, 36.1 and so on, ending at exactly 30, where the text
    // may still overflow.
    while (fitted->Overflows && fitted->FontSize > smallest)
        fitted = FitAt(std::max(smallest, fitted->FontSize * ShrinkStep), room);
    return *fitted;
}

LayoutSize Text::ContentSize(int axis)
{
    // Measured at the full font size, not the shrunken one. The height of a wrapped label depends
    // on its rectangle's width, so that has to be settled first.
    const float width = axis == 1 && wraps ? GetRect().Size().x / fontSize : Unbounded;
    const TextLayout::Block block = Parsed().Break(width, lineSpacing);
    return {0, (axis == 0 ? block.Width : block.Height) * fontSize, 0};
}

void Text::ForEachCharacter(auto visit)
{
    // Also guarantees that `parsed` is filled, which the loop below relies on.
    const Fit& fit = Fitted();
    const Rect area = GetRect().LocalRect();
    // The alignment's share of the free height goes above the block: with 40 to spare and a share
    // of 0.5, the text starts 20 below the top.
    const float top = area.Max().y - (area.Height - fit.Block.Height * fit.FontSize) * AlignmentShare(alignment, 1);
    for (const TextLayout::Line& line : fit.Block.Lines)
    {
        Vector2 pen(area.X + (area.Width - line.Width * fit.FontSize) * AlignmentShare(alignment, 0),
                    top - line.Baseline * fit.FontSize);
        // Lines were broken for the whole text, so hiding characters at the end leaves the others
        // in place.
        for (int i = line.Begin; i < std::min(line.End, maxVisibleCharacters); ++i)
        {
            const float advance = parsed->Advance(i) * fit.FontSize;
            visit(parsed->Source().Characters[i], pen, advance);
            pen.x += advance;
        }
    }
}

void Text::Paint(Painter& painter)
{
    if (text.empty())
        return;
    // Has to come before `now` is put together, because fitting may raise shapeChanges.
    const float size = Fitted().FontSize;
    const Color tint = Tint();

    // A label seldom changes, so its letters are laid out again only when something that they follow from has.
    const PaintedFor now{shapeChanges, GetRect().LocalRect(),  alignment, maxVisibleCharacters, tint,
                         style,        painter.PixelsPerUnit()};
    const bool unchanged = paintedFor == now;
    painter.Remember(memo, unchanged, [&] {
        if (unchanged)
            return painter.Repaint(painted);
        // Nothing counts as painted until the new recording is complete.
        paintedFor.reset();
        painted.clear();
        painter.Record(&painted);
        PaintLetters(painter, size, tint);
        painter.Record(nullptr);
        paintedFor = now;
    });
}

void Text::PaintLetters(Painter& painter, float size, Color tint)
{
    // Each coat goes under all the letters, so that no outline covers a neighbour.
    const auto paintLetters = [&](std::optional<Color> coat, float extraWeight, Vector2 offset) {
        ForEachCharacter([&](const RichCharacter& character, Vector2 pen, float advance) {
            const float em = size * character.Scale;
            Color color = coat.value_or(character.Tint.value_or(tint.WithAlpha(1)));
            // Coats fade with the square of the label's opacity: at 0.5 the letters keep half of
            // theirs and the outline a quarter, so less of it shows through them.
            color.A *= coat ? tint.A * tint.A : tint.A;
            if (character.Sprite >= 0)
            {
                // An unknown sprite is empty and leaves a gap as wide as its advance. Sprites are
                // drawn without coats, in their own colours.
                const Sprite& sprite = inlineSprites[character.Sprite];
                const Rect box{pen.x, pen.y - Font::Descent * em, advance, advance};
                if (sprite && !coat)
                    painter.DrawSprite(sprite, Painter::FitInside(box, sprite.Size()),
                                       Color::White().WithAlpha(tint.A));
                return;
            }
            const float weight =
                (character.Code < FirstIdeographic ? LatinWeight : 0) + (character.Bold ? BoldWeight : 0) + extraWeight;
            // Blanks and line breaks have no glyph to draw, though an underline still runs beneath
            // blanks.
            if (character.Code > ' ' && advance > 0)
                painter.DrawGlyph(character.Code, pen + offset * em, em,
                                  {color, weight, character.Italic ? ItalicSlant : 0});
            if (character.Underlined && !coat)
                painter.DrawSprite({}, {pen.x, pen.y - 0.18f * em, advance, 0.07f * em}, color);
        });
    };
    const bool outlined = style.Outline.A > 0;
    // The shadow is widened by the outline, so that it matches the outlined letter's shape.
    if (style.Shadow.A > 0)
        paintLetters(style.Shadow, outlined ? style.OutlineWidth : 0, style.ShadowOffset);
    if (outlined)
        paintLetters(style.Outline, style.OutlineWidth, Vector2(0));
    paintLetters(std::nullopt, 0, Vector2(0));
}

bool Text::CatchesTouches()
{
    return RaycastTarget || !Parsed().Source().Links.empty();
}

std::optional<std::string> Text::LinkAt(Vector2 screenPoint)
{
    const Vector2 point = GetRect().ScreenToLocal(screenPoint);
    const float size = Fitted().FontSize;
    std::optional<std::string> id;
    ForEachCharacter([&](const RichCharacter& character, Vector2 pen, float advance) {
        const float em = size * character.Scale;
        const Rect box{pen.x, pen.y - Font::Descent * em, advance, (Font::Ascent + Font::Descent) * em};
        // Hidden characters are not visited, so their links cannot be hit.
        if (character.Link >= 0 && box.Contains(point))
            id = parsed->Source().Links[character.Link];
    });
    return id;
}

Rect Text::ScreenBounds()
{
    const Fit& fit = Fitted();
    const Rect area = GetRect().LocalRect();
    const Vector2 block = Vector2(fit.Block.Width, fit.Block.Height) * fit.FontSize;
    const Vector2 corner =
        area.Min() + (area.Size() - block) * Vector2(AlignmentShare(alignment, 0), 1 - AlignmentShare(alignment, 1));
    // Half of the line air comes off the top and half off the bottom, 4 units each at size 40. The
    // limit keeps an empty block from turning inside out.
    const Vector2 air(0, std::min(block.y, LineAir * fit.FontSize) / 2);
    return Canvas::ProjectionOf(GetNode()).BoundsOf(Rect::FromCorners(corner + air, corner + block - air));
}

}
