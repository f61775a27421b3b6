/*
 * Checks how AtlasPacker hands out places for pictures: inside a page, apart from one another, on
 * a further page once the earlier ones are full, and with an ArgumentError for a size that no page
 * can take. Each packer is built from a page width, the usual page height and the greatest page
 * height. Its state grows with the Place calls, so their order within a test matters. The last
 * test looks instead at the page behind Atlas::White.
 */
#include "engine/canvas/atlas.h"
#include "engine/canvas/atlas_packer.h"
#include "engine/core/errors.h"
#include "engine/render/texture.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace
{

struct Placed
{
    AtlasPacker::Spot Spot;
    int Width = 0;
    int Height = 0;
};

// Two pictures overlap when they share a page and both their column ranges and their row ranges
// meet. A range leaves out its far edge, so a picture at X 0 of width 128 and one at X 128 only
// touch, as 128 < 0 + 128 is false.
bool Overlap(const Placed& a, const Placed& b)
{
    return a.Spot.Page == b.Spot.Page && a.Spot.X < b.Spot.X + b.Width && b.Spot.X < a.Spot.X + a.Width &&
           a.Spot.Y < b.Spot.Y + b.Height && b.Spot.Y < a.Spot.Y + a.Height;
}

}

// What the grown last city shows on a small window in its first seconds, with their frames: the count, the width and
// the height of each kind.
TEST(AtlasPackerTest, TheGrownCitysPicturesFitOnePageWithoutOverlapping)
{
    const struct
    {
        int Count, Width, Height;
    } pictures[] = {
        {1, 122, 57},  {1, 130, 10}, {9, 130, 130}, {1, 130, 162}, {1, 227, 117}, {1, 242, 112}, {5, 34, 34},
        {1, 36, 36},   {2, 38, 38},  {1, 4, 4},     {1, 42, 42},   {1, 452, 232}, {1, 50, 26},   {1, 50, 50},
        {1, 514, 514}, {1, 66, 514}, {14, 66, 66},  {1, 70, 70},   {1, 74, 74},   {1, 752, 222}, {1, 29, 64},
        {1, 30, 30},   {1, 30, 63},  {1, 39, 62},   {1, 43, 59},   {1, 47, 54},   {1, 48, 62},   {1, 48, 63},
        {2, 49, 53},   {2, 49, 62},  {2, 49, 63},   {1, 49, 64},   {1, 51, 53},   {1, 52, 54},   {1, 52, 63},
        {2, 52, 65},   {1, 52, 75},  {1, 53, 54},   {1, 53, 62},   {1, 53, 63},   {1, 54, 54},   {1, 54, 63},
        {1, 58, 63},   {1, 60, 62},  {1, 64, 74},   {1, 67, 53},
    };
    AtlasPacker packer(2048, 1024, 2048);
    std::vector<Placed> placed;
    for (const auto& [count, width, height] : pictures)
        for (int i = 0; i < count; ++i)
        {
            const Placed next{packer.Place(width, height), width, height};
            EXPECT_GE(next.Spot.X, 0);
            EXPECT_GE(next.Spot.Y, 0);
            EXPECT_LE(next.Spot.X + width, 2048);
            EXPECT_LE(next.Spot.Y + height, packer.PageHeight(next.Spot.Page));
            for (const Placed& earlier : placed)
                EXPECT_FALSE(Overlap(earlier, next))
                    << width << "x" << height << " at " << next.Spot.X << ", " << next.Spot.Y;
            placed.push_back(next);
        }
    EXPECT_EQ(packer.PageCount(), 1);
    EXPECT_EQ(packer.PageHeight(0), 1024);
}

TEST(AtlasPackerTest, AFullPageOpensAnotherAndATallPictureGetsATallerOne)
{
    AtlasPacker packer(256, 64, 256);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(packer.Place(128, 32).Page, 0);
    const AtlasPacker::Spot next = packer.Place(128, 32);
    EXPECT_EQ(next.Page, 1);
    EXPECT_EQ(next.X, 0);
    EXPECT_EQ(next.Y, 0);

    // 200 rows exceed the usual 64 but not the greatest 256, so a page exactly as tall as the
    // picture is opened.
    const AtlasPacker::Spot tall = packer.Place(16, 200);
    EXPECT_EQ(tall.Page, 2);
    EXPECT_EQ(packer.PageHeight(2), 200);
    // The rest of the second page is still found.
    EXPECT_EQ(packer.Place(128, 32).Page, 1);
}

TEST(AtlasPackerTest, APictureLargerThanAnyPageIsRefused)
{
    AtlasPacker packer(256, 64, 256);
    // 256 is the limit both ways, so 257 fails as a width and as a height; a picture without any
    // width is refused too.
    EXPECT_THROW(packer.Place(257, 8), ArgumentError);
    EXPECT_THROW(packer.Place(8, 257), ArgumentError);
    EXPECT_THROW(packer.Place(0, 8), ArgumentError);
}

// A page holds the memory of all its rows from the start, so a screen's pictures get no more rows than they fill.
TEST(AtlasPackerTest, TheCanvasStartsOnAPageOfHalfAsManyRowsAsColumns)
{
    const Texture* page = Atlas::White().Page;
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Width(), 2048);
    EXPECT_EQ(page->Height(), 1024);
}
