/*
 * Paints a sprite or plain rectangle by one of four routes: tiled, radial sector, sliced or whole.
 * The key built on each paint tells the painter whether the picture is unchanged, so any new
 * setting that alters the picture must join PaintedFor.
 */
#include "engine/canvas/image.h"

#include "engine/canvas/painter.h"

namespace Engine
{

REGISTER_COMPONENT(Image);

void Image::SetFillAmount(float value)
{
    // Not a number fails the comparison and becomes 0.
    fillAmount = value > 0 ? std::min(value, 1.0f) : 0;
}

void Image::PaintTiles(Painter& painter) const
{
    const Rect area = painter.Area();
    // A horizontal scale of 2.5 gives tiles of width / 2.5 in three columns; the clip cuts off
    // half of the third.
    const Vector2 tile = area.Size() / TextureScale;
    const Vector2Int count = glm::ceil(TextureScale);
    painter.ClipTo(area);
    for (int row = 0; row < count.y; ++row)
        for (int column = 0; column < count.x; ++column)
        {
            const Vector2 corner = area.Min() + tile * Vector2(column, row);
            painter.DrawSprite(sprite, Rect::FromCorners(corner, corner + tile), Tint());
        }
}

void Image::Paint(Painter& painter)
{
    // Most pictures stay as they are from frame to frame, and are then painted again as they were.
    const PaintedFor now{sprite, Tint(), painter.PixelsPerUnit(), fillAmount, Fill, Stretch, BorderScale, TextureScale};
    const bool unchanged = paintedFor == now;
    paintedFor = now;
    painter.Remember(memo, unchanged, [&] { PaintPicture(painter); });
}

void Image::PaintPicture(Painter& painter) const
{
    Rect area = painter.Area();
    if (fillAmount <= 0 || area.Width <= 0 || area.Height <= 0)
        return;

    // Tiling ignores borders, proportions and partial fills.
    if (TextureScale != Vector2(1))
        return PaintTiles(painter);

    const bool sliced = sprite.Border() != Insets();
    if (sprite && !sliced && !Stretch)
        area = Painter::FitInside(area, sprite.Size());
    if (fillAmount < 1 && Fill == ImageFill::Radial)
        return painter.DrawSector(sprite, area, fillAmount, Tint());

    if (fillAmount < 1)
    {
        Rect filled = area;
        (Fill == ImageFill::Horizontal ? filled.Width : filled.Height) *= fillAmount;
        // Clipping cuts the picture instead of squeezing it: 0.25 of a 200 wide area shows its
        // left 50.
        painter.ClipTo(filled);
    }
    if (sliced)
        painter.DrawSliced(sprite, area, BorderScale, Tint());
    else
        painter.DrawSprite(sprite, area, Tint());
}

}
