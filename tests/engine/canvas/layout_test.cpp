/*
 * Builds rectangles and layout groups from markup and checks where they land, how they adapt to
 * their content, and how much area gets painted. Sizes in markup are canvas units, while PixelsOf
 * gives screen pixels with y counted upwards from the bottom; on the starting screen of 540 by 960
 * one pixel is two units. Where children are hidden, destroyed or given longer text, StepFrames
 * comes before the new rectangles are read.
 */
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "support/canvas_test.h"

using namespace Engine;
using LayoutTest = CanvasTest;

TEST_F(LayoutTest, PresetsPlaceRectanglesOnEveryShapeOfScreen)
{
    Show(R"(
children:
  - {name: Bar, rect: {anchor: top-stretch, size: [0, 200], margin: [20, 40, 60, 0]}}
  - {name: Corner, rect: {anchor: bottom-right, size: [100, 100], margin: 20}}
  - {name: Whole, rect: {size: [1080, 1920]}}
  - {name: Sheet, rect: {anchor: bottom-stretch, size: [0, 100], maxWidth: 1200}}
)");
    // Margins run left, top, right, bottom: x is 20 / 2 = 10, the width is (1080 - 20 - 60) / 2 =
    // 500, and y is 960 - 20 - 100 = 840.
    EXPECT_THAT(PixelsOf("Bar"), IsRect(10, 840, 500, 100));
    EXPECT_THAT(PixelsOf("Corner"), IsRect(480, 10, 50, 50));

    Screen::Resize(540, 1260);
    EXPECT_THAT(PixelsOf("Bar"), IsRect(10, 1140, 500, 100));
    EXPECT_THAT(PixelsOf("Whole"), IsRect(0, 150, 540, 960));

    Screen::Resize(1600, 960);
    // The smaller of 1600 / 1080 and 960 / 1920 sets the scale, so it stays at one half. Sheet
    // stops at 1200 units, which is 600 pixels, and is centred.
    EXPECT_THAT(PixelsOf("Whole"), IsRect(530, 0, 540, 960));
    EXPECT_THAT(PixelsOf("Sheet"), IsRect(500, 0, 600, 50));
}

TEST_F(LayoutTest, MovingTheNodeMovesTheRectangleAndReparentingKeepsItsAnchors)
{
    Node& coin = Show("{name: Coin, rect: {anchor: top-left, size: [100, 100]}}");
    coin.SetPosition({100, 900, 0});
    EXPECT_EQ(RectTransform::Of(coin).AnchoredPosition(), Vector2(200, -120));
    Screen::Resize(540, 1000);
    EXPECT_THAT(PixelsOf("Coin"), IsRect(100, 890, 50, 50));

    coin.SetParent(&Show("{rect: {anchor: bottom-left, size: [600, 600]}}"));
    // The new parent's top is at 300 pixels; the kept offset of -120 units puts the coin's top at
    // 240 and its bottom at 190.
    EXPECT_THAT(PixelsOf("Coin"), IsRect(100, 190, 50, 50));
}

TEST_F(LayoutTest, ARowSharesItsRoomAndClosesGaps)
{
    Show(R"(
rect: {anchor: bottom-stretch, size: [0, 200]}
HorizontalLayoutGroup: {padding: 20, spacing: 20}
children:
  - {name: Icon, rect: {size: [100, 100]}}
  - {name: One}
  - {name: Two, LayoutElement: {flexibleWidth: 2}}
  - {name: Backdrop, LayoutElement: {ignore: true}}
)");
    EXPECT_THAT(PixelsOf("Icon"), IsRect(10, 25, 50, 50));
    // Of 1080 units, 40 go to padding, 40 to the two gaps and 100 to Icon; the remaining 900 split
    // 1 to 2 into 300 and 600. Backdrop takes no share.
    EXPECT_THAT(PixelsOf("One"), IsRect(70, 10, 150, 80));
    EXPECT_THAT(PixelsOf("Two"), IsRect(230, 10, 300, 80));
    EXPECT_THAT(PixelsOf("Backdrop"), IsRect(0, 0, 540, 100));

    canvas.Find("Icon")->SetActive(false);
    canvas.Find("One")->Destroy();
    StepFrames();
    EXPECT_THAT(PixelsOf("Two"), IsRect(10, 10, 520, 80));
}

TEST_F(LayoutTest, AFittedCardFollowsItsWrappedTextAndItsGrid)
{
    Show(R"(
name: Card
rect: {anchor: bottom-left, size: [400, 0]}
VerticalLayoutGroup: {}
ContentSizeFitter: {vertical: true}
children:
  - {name: Words, Text: {size: 50, text: Harbour}}
  - name: Grid
    GridLayoutGroup: {cell: [180, 100], spacing: [20, 20]}
    children: [{name: A}, {name: B}, {name: C}]
)");
    // Two cells of 180 and a gap need 380 of the 400 units, so C wraps and the grid is 220 high;
    // with 60 for the line of text that makes 280 units.
    EXPECT_THAT(PixelsOf("Card"), IsRect(0, 0, 200, 140));
    EXPECT_THAT(PixelsOf("B"), IsRect(105, 60, 90, 50));
    EXPECT_THAT(PixelsOf("C"), IsRect(5, 0, 90, 50));

    auto& words = canvas.Find("Words")->RequireComponent<Text>();
    words.SetText("Harbour harbour harbour harbour harbour");
    StepFrames();
    EXPECT_GE(PixelsOf("Card").Height, 200);
    EXPECT_EQ(words.ShownFontSize(), 50);
}

TEST_F(LayoutTest, FillsAndClipsPaintJustTheirShare)
{
    const auto paintedPixels = [] {
        const Painter painter = PaintAll();
        float pixels = 0;
        for (auto v = painter.Vertices().begin(); v != painter.Vertices().end(); v += 3)
            pixels +=
                std::abs(glm::determinant(glm::mat2(v[1].Position - v[0].Position, v[2].Position - v[0].Position))) / 2;
        return pixels;
    };
    // The square is 100 by 100 pixels, so 10000 is all of it. A radial 0.625 is five of eight
    // equal 45-degree wedges, hence 6250.
    const std::pair<const char*, float> cases[] = {
        {"Image: {sprite: kit/Round}", 10000},
        {"Image: {sprite: kit/Round, amount: 0.3}", 3000},
        {"Image: {sprite: kit/Circle, fill: radial, amount: 0.625}", 6250},
        {"Image: {sprite: kit/Tail}", 6250},
        {"RectClip: {}, children: [{rotation: [0, 0, 30], rect: {size: [900, 900]}, Image: {}}]", 10000},
        {"Image: {}, CanvasGroup: {alpha: 0}", 0},
    };
    for (const auto& [components, pixels] : cases)
    {
        Node& node = Show(std::string("{rect: {size: [200, 200]}, ") + components + "}");
        EXPECT_NEAR(paintedPixels(), pixels, 1) << components;
        node.Destroy();
    }
}

TEST_F(LayoutTest, AMissingSpriteIsAMistakeInTheContent)
{
    EXPECT_THAT([&] { Show("Image: {sprite: icons/Nothing}"); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("icons/Nothing")));
}
