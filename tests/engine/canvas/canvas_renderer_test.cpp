#include "engine/canvas/text.h"
#include "engine/render/graphics.h"
#include "engine/render/offscreen_context.h"
#include "support/canvas_test.h"

using namespace Engine;
using CanvasRendererTest = CanvasTest;

TEST_F(CanvasRendererTest, SpritesAndLettersReachTheScreenTogetherEvenWhenPackedLater)
{
    const OffscreenContext context;
    Graphics graphics;
    Node& screen = Show(R"(
Image: {color: "#0000ff"}
children:
  - {rect: {anchor: top-left, size: [200, 200]}, Image: {sprite: kit/Header, color: "#ff0000"}}
  - Text: {size: 400, color: "#00ff00"}
)");
    graphics.DrawFrame();
    screen.GetComponentInChildren<Text>()->SetText("十");
    graphics.DrawFrame();

    const Bitmap picture = graphics.Screenshot();
    const auto colorAt = [&](int x, int y) { return std::vector<int>(picture.At(x, y), picture.At(x, y) + 3); };
    EXPECT_EQ(colorAt(1, 1), (std::vector{0, 0, 255})) << "the header's top corners are round";
    EXPECT_EQ(colorAt(1, 98), (std::vector{255, 0, 0})) << "its bottom corners are not";
    EXPECT_EQ(colorAt(270, 440), (std::vector{0, 255, 0}));
    EXPECT_EQ(colorAt(310, 430), (std::vector{0, 0, 255}));
    EXPECT_LE(graphics.Counts().DrawCalls, 2);
}

TEST_F(CanvasRendererTest, ALaterContextDrawsWhatAnEarlierOneWasSent)
{
    Show(R"(
Image: {color: "#0000ff"}
children:
  - {rect: {anchor: top-left, size: [200, 200]}, Image: {sprite: kit/Header, color: "#ff0000"}}
  - Text: {size: 400, color: "#00ff00", text: "十"}
)");
    for (int context = 0; context < 2; ++context)
    {
        SCOPED_TRACE(context);
        const OffscreenContext offscreen;
        Graphics graphics;
        graphics.DrawFrame();
        const Bitmap picture = graphics.Screenshot();
        const auto colorAt = [&](int x, int y) { return std::vector<int>(picture.At(x, y), picture.At(x, y) + 3); };
        EXPECT_EQ(colorAt(1, 98), (std::vector{255, 0, 0}));
        EXPECT_EQ(colorAt(270, 440), (std::vector{0, 255, 0}));
    }
}
