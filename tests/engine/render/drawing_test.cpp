/*
 * Renders small scenes into an offscreen context and judges them by the pixels of a screenshot, by
 * counts of draw calls and triangles, or by projection alone. Place turns a line of YAML into a
 * live node, and the camera looks down from y = 100, so x runs right and z runs up the picture.
 * Tests that compare ways of smoothing create a Graphics of their own for each, and MakeLate
 * pushes the lean one to its lowest world scale. Colours are mostly drawn with glow, so that light
 * does not change them.
 */
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/collider.h"
#include "engine/render/figure.h"
#include "engine/render/graphics.h"
#include "engine/render/offscreen_context.h"
#include "engine/render/particle_system.h"
#include "engine/render/shadow_map.h"
#include "engine/render/world_scale.h"
#include "engine/resources/resources.h"
#include "support/engine_test.h"

using namespace Engine;

namespace
{

/// Reports frames that take twice what sixty a second gives them, until a lean frame draws its world at the floor.
void MakeLate(Graphics& graphics)
{
    // Only reports times and draws nothing, so a Graphics made late this way has not yet drawn a
    // frame at any scale.
    for (int frame = 0; frame < 10 * WorldScale::Run; ++frame)
        graphics.ReportFrameTime(1.0 / 30, 1.0 / 60);
}

// A camera that looks straight down on the origin from 100 units up.
class WorldTest : public EngineTest
{
protected:
    Node& Place(const std::string& yaml)
    {
        // A new path for each call, so that a later template does not replace an earlier one.
        const std::string path = "Test" + std::to_string(++count);
        Resources::Provide("templates/" + path + ".yaml", yaml);
        return Template(path).Instantiate();
    }

    // Must stay above the camera, whose initialiser calls Place and so already needs the counter.
    int count = 0;
    Camera& camera =
        Place("{position: [0, 100, 0], rotation: [90, 0, 0], Camera: {fieldOfView: 40, layers: [Default]}}")
            .RequireComponent<Camera>();
};

class DrawingTest : public WorldTest
{
protected:
    glm::ivec3 ColorAt(Vector3 point)
    {
        // Draws a new frame for each call, so a change made to the scene just before is in the
        // picture. Screen points count y from the bottom and the picture's rows from the top,
        // hence the flip.
        graphics.DrawFrame();
        const Vector2Int pixel(camera.WorldToScreenPoint(point));
        const Bitmap picture = graphics.Screenshot();
        const std::uint8_t* color = picture.At(pixel.x, picture.Height - 1 - pixel.y);
        return {color[0], color[1], color[2]};
    }

    // Must stay above the Graphics, which needs a current context when it is created and still
    // when it is destroyed.
    OffscreenContext context;
    Graphics graphics;
};

TEST_F(WorldTest, ARayThroughAPointsPixelHitsTheNearestColliderThere)
{
    Place("{name: Ground, Collider: {size: [100, 1, 100]}}");
    Node& ball = Place("{name: Ball, position: [8, 10, 12], scale: 2, Collider: {radius: 1}}");
    // Takes the hit without asking whether there is one, so the points have to lie over the
    // ground.
    const auto hitAt = [&](Vector3 point) {
        return Collider::Raycast(camera.ScreenPointToRay(camera.WorldToScreenPoint(point)))->Target->GetNode().Name();
    };

    EXPECT_GT(camera.WorldToScreenPoint({8, 10, 12}).x, Screen::Width() / 2);
    EXPECT_GT(camera.WorldToScreenPoint({8, 10, 12}).y, Screen::Height() / 2);
    // The scale of 2 makes the ball's radius 2. A point 1.8 off along x is inside, but 1.8 along
    // both axes is about 2.5 from the centre, which a box around the ball would still contain.
    EXPECT_EQ(hitAt({9.8f, 10, 12}), "Ball");
    EXPECT_EQ(hitAt({9.8f, 10, 13.8f}), "Ground");
    ball.SetActive(false);
    EXPECT_EQ(hitAt({8, 10, 12}), "Ground");
}

TEST_F(WorldTest, ABurstPlaysUntilItsLastParticleHasGone)
{
    auto& particles = Place("ParticleSystem: {burst: 5, lifetime: 1}").RequireComponent<ParticleSystem>();
    // All five particles are there at 0.9 of their one second, and by 1.1 the last has gone.
    StepSeconds(0.9);
    EXPECT_EQ(particles.Looks().size(), 5u);
    EXPECT_TRUE(particles.IsPlaying());
    StepSeconds(0.2);
    EXPECT_FALSE(particles.IsPlaying());
}

TEST_F(WorldTest, AQueuedMotionFollowsThePresentOneAndLoops)
{
    auto& figure = Place("Figure: {}").RequireComponent<Figure>();
    figure.Play("walk");
    figure.PlayQueued("sit");
    // Stops a tenth of a second before the walk ends, when the queued motion must not have begun.
    // The ten checks that follow run well into the repeats of sitting, which counts as airborne.
    StepSeconds(Motion::Find("walk")->Length - 0.1);
    EXPECT_FALSE(figure.IsAirborne());
    for (int second = 0; second < 10; ++second)
    {
        StepSeconds(1);
        EXPECT_TRUE(figure.IsAirborne());
    }
}

TEST_F(DrawingTest, ShadowsFollowTheirCasters)
{
    Place("{Sun: {bearing: 270, height: 45}, MeshRenderer: {parts: [{rect: 80}]}}");
    Node& roof = Place("{position: [-10, 10, 0], MeshRenderer: {shadow: cast, parts: [{box: [4, 1, 4]}]}}");
    // The sun stands at 45 degrees in the west, so a roof 10 up throws its shadow 10 to the east:
    // from x = -10 to the origin. The point at {10, 0, 10} lies clear of it and gives the sunlit
    // brightness.
    const int sunlit = ColorAt({10, 0, 10}).r;
    EXPECT_LT(ColorAt({0, 0, 0}).r, sunlit - 60);

    roof.SetLocalPosition({-10, 10, 20});
    // Exactly the sunlit value, so no trace of the shadow may stay behind where the roof was.
    EXPECT_EQ(ColorAt({0, 0, 0}).r, sunlit);
    EXPECT_LT(ColorAt({0, 0, 20}).r, sunlit - 60);
    roof.Destroy();
    EXPECT_EQ(ColorAt({0, 0, 20}).r, sunlit);
}

TEST_F(DrawingTest, OnlyWhatTheCameraSeesIsDrawn)
{
    Place("MeshRenderer: {parts: [{rect: 4, color: '#ff0000', glow: 1}]}");
    // Lies above the red square on a layer that the camera does not show, and would cover the red
    // if it were drawn.
    Place("{layer: Hidden, position: [0, 1, 0], MeshRenderer: {parts: [{rect: 4}]}}");
    // Ten thousand pieces spread over about 1000 units, of which the camera sees a few dozen. Even
    // at one triangle each they would break the limit below if those out of view were drawn.
    Place("{position: [0, -1, 0], MeshRenderer: {parts: [{rect: 1, grid: [100, 100], step: [10, 10]}]}}");
    EXPECT_EQ(ColorAt({0, 0, 0}), glm::ivec3(255, 0, 0));
    EXPECT_LT(graphics.Counts().Triangles, 2000);
}

TEST_F(DrawingTest, AThousandFiguresTakeTwoDrawCalls)
{
    // Twenty to a row and fifty rows, from -19 to 19 across and from -34 to 34.6 in depth.
    Place("children: [{repeat: 1000, position: [$i % 20 * 2 - 19, 0, floor($i / 20) * 1.4 - 34], Figure: {motion: "
          "walk}}]");
    graphics.DrawFrame();
    EXPECT_EQ(graphics.Counts().DrawCalls, 2);
    // At least 80 triangles a figure, which shows that the low number of calls does not come from
    // figures left out.
    EXPECT_GT(graphics.Counts().Triangles, 80'000);
}

TEST_F(DrawingTest, AFrameWithItsDrawsWithheldLeavesThePictureAsItWas)
{
    Node& red = Place("MeshRenderer: {parts: [{rect: 4, color: '#ff0000', glow: 1}]}");
    EXPECT_EQ(ColorAt({0, 0, 0}), glm::ivec3(255, 0, 0));
    red.SetActive(false);
    camera.Background = Color(0, 0, 1, 1);

    Gl::WithholdsDraws = true;
    // With the square hidden and the background blue, a frame that got through would turn the
    // pixel blue. It stays red, so the clearing is withheld as well as the drawing.
    graphics.DrawFrame();
    // The flag is static and would carry over into later frames and tests if it were left on.
    Gl::WithholdsDraws = false;
    EXPECT_EQ(graphics.Counts().DrawCalls, 0);
    const Vector2Int pixel(camera.WorldToScreenPoint({0, 0, 0}));
    // Reads the picture directly, because ColorAt would draw another frame first.
    const Bitmap picture = graphics.Screenshot();
    const std::uint8_t* color = picture.At(pixel.x, picture.Height - 1 - pixel.y);
    EXPECT_EQ(glm::ivec3(color[0], color[1], color[2]), glm::ivec3(255, 0, 0));

    red.SetActive(true);
    Gl::WithholdsDraws = true;
    graphics.DrawFrame();
    Gl::WithholdsDraws = false;
    // A withheld draw still counts: the 0 above came from an empty scene, and the square brings it
    // to 1.
    EXPECT_EQ(graphics.Counts().DrawCalls, 1);
}

}

TEST_F(WorldTest, ADriverThatDrawsOnTheProcessorGetsTheLeanFrameAndAnyOtherFourSamples)
{
    const OffscreenContext context;
    const Graphics graphics;
    EXPECT_EQ(graphics.Edges(), Graphics::DrawsInSoftware() ? Graphics::Smoothing::Lean : Graphics::Smoothing::Samples);
    // A way of smoothing that is asked for outright is kept, whatever the driver.
    EXPECT_EQ(Graphics(Graphics::Smoothing::Filter).Edges(), Graphics::Smoothing::Filter);
}

TEST_F(WorldTest, OnlyTheLeanFrameDrawsItsShadowsFromASmallerMap)
{
    const OffscreenContext context;
    const struct
    {
        Graphics::Smoothing Edges;
        int Texels;
    } cases[] = {{Graphics::Smoothing::Samples, ShadowMap::FullResolution},
                 {Graphics::Smoothing::Filter, ShadowMap::FullResolution},
                 {Graphics::Smoothing::Lean, ShadowMap::FullResolution / 2}};
    // Halved along each side, the lean map has a quarter of the texels.
    for (const auto& [edges, texels] : cases)
        EXPECT_EQ(Graphics(edges).ShadowResolution(), texels) << static_cast<int>(edges);
}

TEST_F(WorldTest, EveryWayOfSmoothingLeavesTheShadowOfARoof)
{
    Place("{Sun: {bearing: 270, height: 45}, MeshRenderer: {parts: [{rect: 80}]}}");
    Place("{position: [-10, 10, 0], MeshRenderer: {shadow: cast, parts: [{box: [4, 1, 4]}]}}");
    const OffscreenContext context;
    for (const auto& [edges, isLate] : {std::pair(Graphics::Smoothing::Samples, false),
                                        {Graphics::Smoothing::Filter, false},
                                        {Graphics::Smoothing::Lean, false},
                                        {Graphics::Smoothing::Lean, true}})
    {
        // A new Graphics for each round, so no scale or picture carries over from the way tried
        // before.
        Graphics graphics(edges);
        if (isLate)
            MakeLate(graphics);
        graphics.DrawFrame();
        const Bitmap picture = graphics.Screenshot();
        const auto redAt = [&](Vector3 point) {
            const Vector2Int pixel(camera.WorldToScreenPoint(point));
            return static_cast<int>(picture.At(pixel.x, picture.Height - 1 - pixel.y)[0]);
        };
        // The origin lies in the roof's shadow and {10, 0, 10} in the sun. The roof is 4 wide, so
        // its shadow ends at z = 2, and the next check looks 2 beyond that.
        EXPECT_LT(redAt({0, 0, 0}) + 60, redAt({10, 0, 10})) << static_cast<int>(edges) << isLate;
        // The rim is where the roof's edge falls, and not smeared far beyond it.
        EXPECT_EQ(redAt({0, 0, 4}), redAt({10, 0, 10})) << static_cast<int>(edges) << isLate;
    }
}

struct Smoothed
{
    Graphics::Smoothing Edges;
    /// Frames late enough to draw the lean world at its floor.
    bool IsLate = false;
    // Becomes the end of the test's name, so it must be unique and made of letters and digits.
    const char* Name = "";
};

class SmoothingTest : public WorldTest, public testing::WithParamInterface<Smoothed>
{
};

TEST_P(SmoothingTest, OneSampleAPixelAndTheEdgeFilterSmoothEdgesAsFourSamplesDo)
{
    Place("MeshRenderer: {parts: [{rect: 80, color: '#ffffff', glow: 1}]}");
    // Turned by 20 degrees so that its sides cross the rows and columns of pixels at a slant,
    // where stair-steps would show.
    Place("{position: [0, 0.5, 0], rotation: [0, 20, 0], MeshRenderer: {parts: [{rect: 16, color: '#000000', glow: "
          "1}]}}");
    const OffscreenContext context;
    const auto draw = [](Graphics::Smoothing edges, bool isLate) {
        Graphics graphics(edges);
        if (isLate)
            MakeLate(graphics);
        // The lean world starts at three quarters of the screen's scale and falls to the floor
        // once frames are late. The other ways draw at full scale.
        EXPECT_EQ(graphics.WorldScale(), isLate ? WorldScale::Floor : edges == Graphics::Smoothing::Lean ? 0.75f : 1);
        graphics.DrawFrame();
        return graphics.Screenshot();
    };
    // The picture with four samples is the measure that the other one is held to.
    const Bitmap samples = draw(Graphics::Smoothing::Samples, false);
    const Bitmap filtered = draw(GetParam().Edges, GetParam().IsLate);
    ASSERT_EQ(filtered.Pixels.size(), samples.Pixels.size());

    // Along the square's tilted sides both give pixels between black and white; away from them both give the same.
    const auto isBetween = [](const Bitmap& picture, int x, int y) {
        return picture.At(x, y)[0] > 24 && picture.At(x, y)[0] < 231;
    };
    // Wider at the floor, where each of the world's pixels spans two of the screen's.
    const int reach = GetParam().IsLate ? 5 : 3;
    const auto isFlatAround = [&](int x, int y) {
        // Asks only the reference picture, so a filter that smears too far cannot excuse itself by
        // its own pixels.
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx)
                if (samples.At(x + dx, y + dy)[0] != samples.At(x, y)[0])
                    return false;
        return true;
    };
    int smoothedBySamples = 0;
    int smoothedByFilter = 0;
    int flat = 0;
    // Keeps a margin as wide as the reach, so the look at the neighbours stays inside the picture.
    for (int y = reach; y < samples.Height - reach; ++y)
        for (int x = reach; x < samples.Width - reach; ++x)
        {
            smoothedBySamples += isBetween(samples, x, y);
            smoothedByFilter += isBetween(filtered, x, y);
            if (isFlatAround(x, y))
            {
                ++flat;
                ASSERT_EQ(filtered.At(x, y)[0], samples.At(x, y)[0]) << x << ", " << y;
            }
        }
    // How much the dark width of a row strays from the line through its neighbours: stair-steps make it jump, where
    // straight sides change it evenly.
    const auto roughness = [](const Bitmap& picture) {
        // For each row the amount of black, with a grey pixel counting as a fraction. Rows of 10,
        // 12 and 14 give 14 - 24 + 10 = 0, a straight side, while 10, 10 and 14 give 4, a step.
        std::vector<double> widths;
        for (int y = 0; y < picture.Height; ++y)
        {
            double width = 0;
            for (int x = 0; x < picture.Width; ++x)
                width += 1 - picture.At(x, y)[0] / 255.0;
            widths.push_back(width);
        }
        double sum = 0;
        // Written with y + 1 on the left because the size is unsigned, and subtracting from it
        // would wrap round for an empty list.
        for (std::size_t y = 1; y + 1 < widths.size(); ++y)
            sum += std::abs(widths[y + 1] - 2 * widths[y] + widths[y - 1]);
        return sum;
    };
    // Guards the comparison itself: if the reference had no smoothed pixels, the next check would
    // ask for next to nothing.
    EXPECT_GT(smoothedBySamples, 400);
    EXPECT_GT(smoothedByFilter, smoothedBySamples / 2);
    // More than half of the picture must have been compared as flat, or the exact check in the
    // loop would prove little.
    EXPECT_GT(flat, samples.Width * samples.Height / 2);
    // A picture scaled up has pixels between black and white too, but its steps stay.
    EXPECT_LT(roughness(filtered), roughness(samples) * 1.2);
}

TEST_F(WorldTest, LateFramesKeepTheLeanWorldAtTheFewestPixelsAsked)
{
    const OffscreenContext context;
    // With a short side of 540 the limit becomes 405, just what the ceiling of three quarters
    // draws, so no smaller scale is allowed.
    const int shortSide = std::min(Screen::Width(), Screen::Height());
    Graphics graphics(Graphics::Smoothing::Lean);
    // A small window has no pixels to spare: late frames keep it at the ceiling.
    graphics.SetFewestWorldPixels(shortSide * 3 / 4);
    MakeLate(graphics);
    EXPECT_EQ(graphics.WorldScale(), WorldScale::Ceiling);
    // Lifting the limit takes effect at once, without any further late frame being reported.
    graphics.SetFewestWorldPixels(0);
    EXPECT_EQ(graphics.WorldScale(), WorldScale::Floor);
}

TEST_F(WorldTest, TheLeanWorldAtItsFloorLooksTheSameWhateverScaleItCameFrom)
{
    // The dark square reaches past a third of the view each way: what the ceiling's frame leaves beside the floor's
    // corner is dark, where the floor's own rim is light.
    Place("MeshRenderer: {parts: [{rect: 80, color: '#ffffff', glow: 1}]}");
    Place("{position: [0, 0.5, 0], rotation: [0, 20, 0], MeshRenderer: {parts: [{rect: 30, color: '#000000', glow: "
          "1}]}}");
    const OffscreenContext context;
    const auto draw = [](bool fromCeiling) {
        Graphics graphics(Graphics::Smoothing::Lean);
        // One frame at the ceiling fills a larger part of the target than the floor's frame will
        // use. Its leftovers must not bleed into the edge of the smaller picture.
        if (fromCeiling)
        {
            graphics.DrawFrame();
            EXPECT_EQ(graphics.WorldScale(), WorldScale::Ceiling);
        }
        MakeLate(graphics);
        EXPECT_EQ(graphics.WorldScale(), WorldScale::Floor);
        graphics.DrawFrame();
        return graphics.Screenshot();
    };
    const Bitmap fresh = draw(false);
    const Bitmap shrunk = draw(true);
    ASSERT_EQ(shrunk.Pixels.size(), fresh.Pixels.size());
    const auto rgb = [](const Bitmap& picture, int x, int y) {
        return glm::ivec3(picture.At(x, y)[0], picture.At(x, y)[1], picture.At(x, y)[2]);
    };
    // Compared pixel by pixel and without tolerance, since the same world at the same scale has no
    // reason to differ.
    for (int y = 0; y < fresh.Height; ++y)
        for (int x = 0; x < fresh.Width; ++x)
            ASSERT_EQ(rgb(shrunk, x, y), rgb(fresh, x, y)) << x << ", " << y;
}

TEST_F(DrawingTest, TheInterfaceIsDrawnAtTheScreensSizeWhateverTheWorldsScale)
{
    Place("MeshRenderer: {parts: [{rect: 80, color: '#ff0000', glow: 1}]}");
    std::vector<glm::ivec4> viewports;
    // Notes the viewport in force when the interface is about to be drawn. A world drawn at a
    // smaller scale must have put it back to the screen's size by then.
    const Subscription drawing = Graphics::OnDrawScreen.Subscribe([&] {
        glm::ivec4 viewport;
        glGetIntegerv(GL_VIEWPORT, &viewport.x);
        viewports.push_back(viewport);
    });
    for (const bool isLate : {false, true})
    {
        Graphics lean(Graphics::Smoothing::Lean);
        if (isLate)
            MakeLate(lean);
        lean.DrawFrame();
        EXPECT_EQ(lean.Screenshot().Width, Screen::Width()) << isLate;
    }
    // Exactly two entries, one for each frame drawn, so the event is neither skipped nor raised
    // twice.
    EXPECT_EQ(viewports, std::vector(2, glm::ivec4(0, 0, Screen::Width(), Screen::Height())));
}

TEST_F(DrawingTest, AMeshStaysInPlaceWhenWhatIsDrawnBeforeItComesAndGoes)
{
    // The small mesh is drawn first, so the large one's placement follows it among the frame's instances.
    Node& small = Place("{position: [-10, 0, 0], MeshRenderer: {parts: [{rect: 2, color: '#0000ff', glow: 1}]}}");
    // The tint turns the white mesh green. If the tint went missing with the placement, the pixel
    // would be white.
    Place("{position: [10, 0, 0], MeshRenderer: {parts: [{rect: 6, color: '#ffffff', glow: 1}], tint: '#00ff00'}}");
    small.SetActive(false);
    const glm::ivec3 background = ColorAt({0, 0, 20});
    // Starts with the small mesh, takes it away and brings it back, so the large one's place among
    // the instances shifts both ways.
    for (const bool shown : {true, false, true})
    {
        small.SetActive(shown);
        EXPECT_EQ(ColorAt({10, 0, 0}), glm::ivec3(0, 255, 0)) << shown;
        EXPECT_EQ(ColorAt({-10, 0, 0}), shown ? glm::ivec3(0, 0, 255) : background) << shown;
        // Just outside the small mesh, which ends at x = -11 and z = 1, but inside the area the
        // large one would cover if it were drawn at the small one's place.
        EXPECT_EQ(ColorAt({-12, 0, 2}), background) << shown;
    }
}

TEST_F(DrawingTest, FiguresOfEveryOutfitStayInPlaceWhileOthersComeAndGo)
{
    // Seated, they cast no blob, which would stay at their feet whatever befell the figure.
    Node& plain = Place("Figure: {motion: sit}");
    Node& capped = Place("Figure: {motion: sit, wears: [figures/cap]}");
    const glm::ivec3 background = ColorAt({0, 0, 20});
    // They move each time, so that what the last frame left behind would show them in the wrong place.
    float z = -20;
    // Goes through the outfits alone and together in changing order, so each of them has frames in
    // which the other has just come or gone.
    for (const auto& [plainShown, cappedShown] :
         {std::pair(true, false), {true, true}, {false, true}, {true, true}, {true, false}, {true, true}})
    {
        plain.SetActive(plainShown);
        plain.SetLocalPosition({-10, 0, z});
        capped.SetActive(cappedShown);
        capped.SetLocalPosition({10, 0, z});
        // Only asks whether something is there, since a figure's own colours depend on its light
        // and pose.
        EXPECT_EQ(ColorAt({-10, 0, z}) != background, plainShown) << z;
        EXPECT_EQ(ColorAt({10, 0, z}) != background, cappedShown) << z;
        z += 6;
    }
}

// Four samples are missing from the list because they are what the others are compared with. The
// last argument takes the name from the parameter, where the default would be a bare index.
INSTANTIATE_TEST_SUITE_P(, SmoothingTest,
                         testing::Values(Smoothed{Graphics::Smoothing::Filter, false, "Filter"},
                                         Smoothed{Graphics::Smoothing::Lean, false, "Lean"},
                                         Smoothed{Graphics::Smoothing::Lean, true, "LeanAtItsFloor"}),
                         [](const auto& smoothed) { return smoothed.param.Name; });
