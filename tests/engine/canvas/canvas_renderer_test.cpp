#include "engine/canvas/image.h"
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

TEST_F(CanvasRendererTest, CanvasesComeBySortingOrderAndThenInTheOrderOfTheTree)
{
    Show(R"(
children:
  - {name: A, Image: {}}
  - {name: B, Canvas: {order: 2}, Image: {}, children: [{name: B1, Image: {}}, {name: B2, Canvas: {}, Image: {}}]}
  - {name: C, Canvas: {order: -1}, Image: {}}
  - {name: D, Image: {}, children: [{name: D1, Canvas: {order: -1}, Image: {}}]}
  - {name: E, Canvas: {order: 2}, Image: {}}
  - {name: F, Canvas: {}, Image: {}}
)");
    std::vector<ShownElement> shown;
    Canvas::CollectShown(shown);
    std::vector<std::string> names;
    for (const ShownElement& item : shown)
        if (dynamic_cast<const Image*>(item.Element))
            names.push_back(item.Element->GetNode().Name());
    EXPECT_EQ(names, (std::vector<std::string>{"C", "D1", "A", "D", "F", "B", "B1", "B2", "E"}));
}
