#pragma once

#include "engine/canvas/graphic.h"
#include "engine/canvas/painter.h"
#include "engine/canvas/sprite.h"

namespace Engine
{

enum class ImageFill
{
    /// From the left.
    Horizontal,
    /// From the bottom.
    Vertical,
    /// Clockwise from the top.
    Radial
};
DESCRIBE_ENUM(ImageFill, Horizontal, Vertical, Radial);

/// A sprite in a tint, or a plain rectangle if it has none. A sprite with a border is sliced to fill the rectangle; any
/// other keeps its proportions unless told to `stretch`.
class Image : public Graphic
{
public:
    bool Stretch = false;
    /// Enlarges or shrinks a sliced sprite's corners.
    float BorderScale = 1;
    ImageFill Fill = ImageFill::Horizontal;
    /// How many times the sprite repeats across and up the rectangle.
    Vector2 TextureScale{1};

    static void Describe(auto& fields, auto& self)
    {
        Graphic::Describe(fields, self);
        fields("sprite", self.sprite)("stretch", self.Stretch)("borderScale", self.BorderScale);
        fields("fill", self.Fill)("amount", self.fillAmount)("textureScale", self.TextureScale);
    }

    const Sprite& GetSprite() const { return sprite; }
    void SetSprite(Sprite value) { sprite = value; }

    /// How much of the picture shows, from 0 to 1.
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value);

    void Paint(Painter& painter) override;

private:
    /// Everything that the picture follows from, apart from where it goes on the screen.
    struct PaintedFor
    {
        Sprite Picture;
        Color Tint;
        float PixelsPerUnit = 0;
        float FillAmount = 0;
        ImageFill Fill = ImageFill::Horizontal;
        bool Stretch = false;
        float BorderScale = 0;
        Vector2 TextureScale{0};

        bool operator==(const PaintedFor&) const = default;
    };

    void PaintPicture(Painter& painter) const;
    void PaintTiles(Painter& painter) const;

    Sprite sprite;
    float fillAmount = 1;
    PaintedFor paintedFor;
    Painter::Memo memo;
};

}
