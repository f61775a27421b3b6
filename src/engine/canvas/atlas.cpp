/*
 * Turns sprites and glyphs into regions of shared textures, once for each key, and hands out
 * references to the cached results. `Place` picks a shrink factor, loads the picture, shrinks and
 * premultiplies it and passes it to `Add`; `PlaceGlyph` and `White` build their bitmaps and call
 * `Add` directly. `Add` feeds one set of pages, where the packer chooses the spot and the texture
 * receives the pixels. The caches and the pages are function statics, built on first use.
 */
#include "engine/canvas/atlas.h"

#include "engine/canvas/atlas_packer.h"
#include "engine/canvas/font.h"
#include "engine/core/log.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <unordered_map>

namespace Engine::Atlas
{

namespace
{

constexpr int PageSize = 2048;
/// Rows of a page, unless a picture needs more: a screen's pictures mostly fit one such page, and a page holds the
/// memory of all its rows from the start.
constexpr int PageRows = 1024;
/// Pixels for each canvas unit in the pictures that tools/sprites makes.
constexpr float PictureScale = 2;
constexpr float SmallestPicture = 8;

class Pages
{
public:
    // The spot covers the picture with its one-pixel frame, so the region starts one pixel further
    // in. A 100 by 50 picture at spot (0, 0) spans columns 1 to 101 and rows 1 to 51.
    AtlasRegion Add(const Bitmap& picture)
    {
        const Bitmap framed = WithRepeatedEdge(picture);
        const AtlasPacker::Spot spot = packer.Place(framed.Width, framed.Height);
        // The packer may just have opened a page. Its texture takes the packer's height for it,
        // which is more than `PageRows` for a tall picture.
        while (static_cast<int>(pages.size()) < packer.PageCount())
            pages.emplace_back(PageSize, packer.PageHeight(static_cast<int>(pages.size())));
        Texture& page = pages[spot.Page];
        page.Paste(framed, spot.X, spot.Y);
        const Vector2 topLeft(spot.X + 1, spot.Y + 1);
        const Vector2 size(page.Width(), page.Height());
        // Rows count downwards, so the bottom left corner has the larger row: the height is added
        // to the minimum and the width to the maximum.
        return {&page, (topLeft + Vector2(0, picture.Height)) / size, (topLeft + Vector2(picture.Width, 0)) / size};
    }

private:
    /// Filtering reads half a texel past a picture's edge, and must not find a neighbour there.
    static Bitmap WithRepeatedEdge(const Bitmap& picture)
    {
        Bitmap framed(picture.Width + 2, picture.Height + 2);
        for (int y = 0; y < framed.Height; ++y)
        {
            // The clamp makes the first and last framed rows copies of the picture's own first and
            // last rows, corners included.
            const int row = std::clamp(y - 1, 0, picture.Height - 1);
            std::memcpy(framed.At(0, y), picture.At(0, row), 4);
            std::memcpy(framed.At(1, y), picture.At(0, row), 4 * static_cast<size_t>(picture.Width));
            std::memcpy(framed.At(framed.Width - 1, y), picture.At(picture.Width - 1, row), 4);
        }
        return framed;
    }

    AtlasPacker packer{PageSize, PageRows, PageSize};
    // Regions keep pointers to these textures, and a deque leaves its elements in place when it
    // grows at the end. A vector would move them.
    std::deque<Texture> pages;
};

AtlasRegion Add(const Bitmap& picture)
{
    static Pages pages;
    return pages.Add(picture);
}

/// Averages squares of `factor` pixels, premultiplying on the way so that clear pixels lend no colour.
Bitmap Shrink(const Bitmap& source, int factor)
{
    Bitmap small((source.Width + factor - 1) / factor, (source.Height + factor - 1) / factor);
    for (int y = 0; y < small.Height; ++y)
        for (int x = 0; x < small.Width; ++x)
        {
            std::uint64_t sums[4] = {};
            std::uint64_t count = 0;
            // The bounds share out the source without gaps or overlaps even when `factor` does not
            // divide it. Five columns at factor 2 make three, from columns 0, 1 to 2 and 3 to 4.
            for (int row = y * source.Height / small.Height; row < (y + 1) * source.Height / small.Height; ++row)
                for (int column = x * source.Width / small.Width; column < (x + 1) * source.Width / small.Width;
                     ++column, ++count)
                {
                    const std::uint8_t* pixel = source.At(column, row);
                    // Colours are weighted by opacity, and opacity itself by 255, so that one
                    // divisor serves all four channels. A lone pixel with red 200 and opacity 128
                    // gives (25600 + 127) / 255 = 100 for red and stays 128 in opacity.
                    for (int channel = 0; channel < 4; ++channel)
                        sums[channel] += (channel == 3 ? 255u : pixel[channel]) * pixel[3];
                }
            for (int channel = 0; channel < 4; ++channel)
                small.At(x, y)[channel] = static_cast<std::uint8_t>((sums[channel] + count * 127) / (count * 255));
        }
    return small;
}

// Works on the picture at full size, before shrinking blends the border into the middle. Borders
// are in sprite units: with a picture 200 wide for a sprite of 100, a left border of 10 ends at
// column 20.
std::optional<Color> FindPlainMiddle(const Bitmap& picture, const Sprite& sprite)
{
    const Insets border = sprite.Border();
    const float scale = static_cast<float>(picture.Width) / sprite.Size().x;
    const Vector2Int from(Vector2(border.Left, border.Top) * scale);
    const Vector2Int to =
        Vector2Int(picture.Width, picture.Height) - Vector2Int(Vector2(border.Right, border.Bottom) * scale);
    // A sprite without borders is not sliced, and borders that meet leave no middle to sample.
    if (border == Insets() || from.x >= to.x || from.y >= to.y)
        return std::nullopt;
    const std::uint8_t* first = picture.At(from.x, from.y);
    for (int y = from.y; y < to.y; ++y)
        for (int x = from.x; x < to.x; ++x)
            if (std::memcmp(picture.At(x, y), first, 4) != 0)
                return std::nullopt;
    const auto channel = [first](int index) { return static_cast<float>(first[index]) / 255; };
    return Color{channel(0), channel(1), channel(2), channel(3)};
}

}

const AtlasRegion& Place(const Sprite& sprite, float pixelsWide)
{
    if (!sprite)
        return White();

    const Vector2 full = sprite.Size() * PictureScale;
    int factor = 1;
    // Asks whether the next halving would still do. A square of 400 pixels shown 100 wide passes
    // at 200 and at 100 and fails at 50, so the factor ends at 4. The 0.9 accepts a slight
    // enlargement rather than a picture twice as wide.
    const auto halvedIsEnough = [&] {
        const Vector2 halved = full / static_cast<float>(2 * factor);
        return halved.x >= 0.9f * pixelsWide && std::min(halved.x, halved.y) >= SmallestPicture;
    };
    // The second condition shrinks further whatever the size on screen, so that the picture and
    // its frame fit a page.
    while (halvedIsEnough() || std::max(full.x, full.y) / static_cast<float>(factor) > PageSize - 16)
        factor *= 2;

    struct PlacedKey
    {
        // Equality and hash both use the address of the name, not its text.
        const std::string* Name;
        int Factor;
        bool operator==(const PlacedKey&) const = default;
    };
    struct PlacedHash
    {
        std::size_t operator()(const PlacedKey& key) const
        {
            return std::hash<const void*>()(key.Name) ^ static_cast<std::size_t>(key.Factor) * 0x9E3779B97F4A7C15u;
        }
    };
    static std::unordered_map<PlacedKey, AtlasRegion, PlacedHash> placed;
    // The entry exists before the picture is loaded, so a sprite that fails keeps an empty region
    // with a null `Page` and is not tried again. References into an `unordered_map` survive later
    // insertions, which lets callers hold on to the result.
    const auto [entry, isNew] = placed.try_emplace({&sprite.Name(), factor});
    AtlasRegion& region = entry->second;
    if (isNew)
        Log::Guard([&] {
            const std::string file = Resources::Locate("sprites/" + sprite.Name() + ".png");
            if (file.empty())
                throw IoError("The sprite " + sprite.Name() + " has not been built");
            const Bitmap picture = Bitmap::Load(file);
            region = Add(Shrink(picture, factor));
            region.PlainMiddle = FindPlainMiddle(picture, sprite);
        });
    return region;
}

const AtlasGlyph& PlaceGlyph(char32_t code)
{
    static std::unordered_map<char32_t, AtlasGlyph> placed;
    const auto [entry, isNew] = placed.try_emplace(code);
    AtlasGlyph& glyph = entry->second;
    if (!isNew)
        return glyph;

    const Font::GlyphField field = Font::Render(code);
    // A glyph without distances stays in the cache with a null `Page`.
    if (field.Distances.empty())
        return glyph;
    Bitmap picture(field.Width, field.Height);
    // Each distance fills the four bytes of one pixel: bytes 4 to 7 all take distance 1.
    for (size_t i = 0; i < picture.Pixels.size(); ++i)
        picture.Pixels[i] = field.Distances[i / 4];
    const Vector2 size = Vector2(field.Width, field.Height) / float{Font::TexelsPerEm};
    // `Bounds` starts at the bottom: a top at 0.7 ems and a height of 0.6 give 0.1.
    glyph = {Add(picture), {field.TopLeft.x, field.TopLeft.y - size.y, size.x, size.y}};
    return glyph;
}

const AtlasRegion& White()
{
    static const AtlasRegion white = [] {
        Bitmap patch(2, 2);
        std::ranges::fill(patch.Pixels, 255);
        AtlasRegion region = Add(patch);
        region.PlainMiddle = Color::White();
        return region;
    }();
    return white;
}

}
