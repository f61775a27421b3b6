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

TEST_F(CanvasRendererTest, ATranslucentFillDarkensWhatLiesBeneath)
{
    // Half-transparent black over full red: red at half strength, whether the fill is large enough to be drawn plain or
    // small enough to be drawn from the atlas.
    const struct
    {
        const char* Size;
        const char* Color;
        std::vector<int> Expected;
    } cases[] = {
        {"[1080, 1920]", "#00000080", {127, 0, 0}}, {"[100, 100]", "#00000080", {127, 0, 0}},
        {"[1080, 1920]", "#000000ff", {0, 0, 0}},   {"[1080, 1920]", "#0000ff80", {127, 0, 128}},
        {"[1080, 1920]", "#ff000000", {255, 0, 0}},
    };
    for (const auto& fill : cases)
    {
        SCOPED_TRACE(std::string(fill.Size) + " " + fill.Color);
        const OffscreenContext context;
        Graphics graphics;
        Node& shown = Show(std::string(R"(
Image: {color: "#ff0000"}
children:
  - {rect: {anchor: top-left, size: )") +
                           fill.Size + R"(}, Image: {color: ")" + fill.Color + R"("}}
)");
        graphics.DrawFrame();
        const Bitmap picture = graphics.Screenshot();
        for (const int x : {2, 20})
            for (const int y : {2, 40})
            {
                const std::vector<int> color(picture.At(x, y), picture.At(x, y) + 3);
                for (int channel = 0; channel < 3; ++channel)
                    EXPECT_NEAR(color[channel], fill.Expected[channel], 2) << x << ", " << y << " channel " << channel;
            }
        shown.Destroy();
    }
}
