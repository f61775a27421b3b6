/*
 * Draws small trees of canvas nodes and checks the colours on screen, the order of the elements,
 * or that a changed tree paints like a new one. Show builds a tree from markup; the pixel tests
 * also need an OffscreenContext, a Graphics made after it, and a DrawFrame before the Screenshot.
 * The canvas is 1080 by 1920 units on a screen of half as many pixels, so a size of 200 covers 100
 * pixels. Rows of a screenshot count from the top.
 */
#include "engine/canvas/canvas_group.h"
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
    // The first frame was drawn without this letter, so its glyph is packed only after the atlas
    // has already been in use, and the second frame has to bring the addition to the screen.
    screen.GetComponentInChildren<Text>()->SetText("十");
    graphics.DrawFrame();

    const Bitmap picture = graphics.Screenshot();
    const auto colorAt = [&](int x, int y) { return std::vector<int>(picture.At(x, y), picture.At(x, y) + 3); };
    EXPECT_EQ(colorAt(1, 1), (std::vector{0, 0, 255})) << "the header's top corners are round";
    EXPECT_EQ(colorAt(1, 98), (std::vector{255, 0, 0})) << "its bottom corners are not";
    // The middle of the screen is x 270, y 480. This point lies on the upright stroke of the
    // cross-shaped letter; the next one lies beside it and above the level stroke, where the
    // background shows.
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
    // The tree is shown once, outside the loop, while both objects die at the end of each pass,
    // Graphics before its context. The second pass therefore has to send the pictures and letters
    // anew to a context that has none of them.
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
    // C and D1 have order -1 and come first, though D1 sits inside D. A, D and F share order 0 and
    // keep the order of the tree. B2 states no order yet comes between B1 and E, so a nested
    // canvas without one stays with its parent's order 2.
    EXPECT_EQ(names, (std::vector<std::string>{"C", "D1", "A", "D", "F", "B", "B1", "B2", "E"}));
}

TEST_F(CanvasRendererTest, AChangedPictureOrOneAboveItPaintsAsOneMadeThatWay)
{
    constexpr const char* Pictures = R"(
name: Panel
rect: {size: [800, 600]}
CanvasGroup: {}
children:
  - {name: Back, Image: {sprite: kit/Card, color: '#ffffff', amount: 0.7}}
  - {name: Bar, rect: {size: [400, 60]}, Image: {sprite: kit/Pill, fill: Horizontal, amount: 0.5}}
  - {name: Label, rect: {anchor: top, size: [600, 100]}, Text: {text: Badminton, size: 50}}
  - {name: Icon, position: [200, -150, 0], rect: {size: [120, 120]}, Image: {sprite: kit/Disc}}
)";
    using Change = std::function<void(Node&)>;
    const auto image = [](Node& panel, const char* name) -> Image& {
        return panel.Find(name)->RequireComponent<Image>();
    };
    // Some changes go through setters, others write members such as BorderScale, TextureScale or
    // Alpha directly, so a repaint must notice both kinds. The last three alter the panel itself
    // and must reach the pictures beneath it.
    const std::vector<std::pair<std::string, Change>> changes = {
        {"nothing", [](Node&) {}},
        {"sprite", [&](Node& panel) { image(panel, "Icon").SetSprite(Sprite::Find("kit/Ring")); }},
        {"tint",
         [&](Node& panel) {
             image(panel, "Back").SetTint({0.2f, 0.4f, 0.6f, 1});
         }},
        {"fill", [&](Node& panel) { image(panel, "Bar").SetFillAmount(0.8f); }},
        {"radial fill",
         [&](Node& panel) {
             image(panel, "Icon").Fill = ImageFill::Radial;
             image(panel, "Icon").SetFillAmount(0.3f);
         }},
        {"stretch",
         [&](Node& panel) {
             image(panel, "Icon").Stretch = true;
             RectTransform::Of(*panel.Find("Icon")).SetSize({200, 80});
         }},
        {"corners", [&](Node& panel) { image(panel, "Back").BorderScale = 0.5f; }},
        {"tiles",
         [&](Node& panel) {
             image(panel, "Icon").TextureScale = {3, 2};
         }},
        {"size",
         [](Node& panel) {
             RectTransform::Of(*panel.Find("Back")).SetSize({300, 200});
         }},
        {"group", [](Node& panel) { panel.RequireComponent<CanvasGroup>().Alpha = 0.5f; }},
        {"panel scale", [](Node& panel) { panel.SetLocalScale(Vector3(0.7f)); }},
        {"panel place",
         [](Node& panel) {
             panel.SetLocalPosition({-80, 120, 0});
         }},
    };
    for (const auto& [name, change] : changes)
        ExpectRepaintedAsNew(Pictures, name, change);
}

TEST_F(CanvasRendererTest, ATranslucentFillDarkensWhatLiesBeneath)
{
    // Half-transparent black over full red: red at half strength, whether the fill is large enough to be drawn plain or
    // small enough to be drawn from the atlas.
    const struct
    {
        const char* Size;
        const char* Color;
        // Red, green and blue after blending. An alpha of 0x80 is 128 / 255, so red keeps 255 -
        // 128 = 127 and a blue fill adds 128; alpha 0 leaves red at 255.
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
        // The smaller fill covers 50 by 50 pixels from the top left corner, so x up to 20 and y up
        // to 40 lie inside both sizes.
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
