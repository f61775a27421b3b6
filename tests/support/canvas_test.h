#pragma once

#include "engine/canvas/canvas.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/painter.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/resources/resources.h"
#include "support/engine_test.h"

#include <array>
#include <tuple>
#include <vector>

/// An empty canvas on a screen of 540 by 960, where a pixel is two units, and a finger to touch it with.
class CanvasTest : public EngineTest
{
protected:
    CanvasTest()
    {
        Engine::Screen::Resize(540, 960);
        canvas.AddComponent<Engine::Canvas>();
    }

    /// Puts the node that this YAML describes on the canvas, and lays it out.
    Engine::Node& Show(std::string yaml)
    {
        const std::string path = "Test/Shown" + std::to_string(++shownCount);
        Engine::Resources::Provide("templates/" + path + ".yaml", std::move(yaml));
        Engine::Node& node = Engine::Template(path).Instantiate(&canvas);
        Engine::Layout::Flush();
        return node;
    }

    Engine::Rect PixelsOf(std::string_view name) { return Engine::RectTransform::Of(*canvas.Find(name)).ScreenRect(); }

    static Engine::Painter PaintAll()
    {
        std::vector<Engine::ShownElement> shown;
        Engine::Canvas::CollectShown(shown);
        Engine::Painter painter;
        painter.PaintAll(shown);
        return painter;
    }

    /// What the painter makes of the canvas, in a form that compares exactly: every vertex, and every batch.
    struct Painting
    {
        std::vector<std::tuple<float, float, float, float, float, float, std::array<std::uint8_t, 4>>> Vertices;
        std::vector<std::tuple<const void*, int, int>> Batches;

        bool operator==(const Painting&) const = default;
    };

    static Painting Paint()
    {
        const Engine::Painter painter = PaintAll();
        Painting painting;
        for (const Engine::Painter::Vertex& vertex : painter.Vertices())
            painting.Vertices.emplace_back(vertex.Position.x, vertex.Position.y, vertex.Uv.x, vertex.Uv.y,
                                           vertex.Ramp.x, vertex.Ramp.y, vertex.Tint);
        for (const Engine::Painter::Batch& batch : painter.Batches())
            painting.Batches.emplace_back(batch.Page, batch.FirstVertex, batch.VertexCount);
        return painting;
    }

    /// Shows what the YAML describes and changes it, once after it has been painted and once before, and expects the
    /// same painting from both.
    template <class Change>
    void ExpectRepaintedAsNew(const std::string& yaml, const std::string& name, Change change)
    {
        const auto paintChanged = [&](bool paintFirst) {
            Engine::Node& node = Show(yaml);
            if (paintFirst)
                PaintAll();
            change(node);
            Engine::Layout::Flush();
            const Painting painting = Paint();
            node.Destroy();
            StepFrames();
            return painting;
        };
        const Painting repainted = paintChanged(true);
        const Painting expected = paintChanged(false);
        EXPECT_FALSE(expected.Vertices.empty()) << name;
        EXPECT_TRUE(repainted == expected) << name;
    }

    /// Moves a finger from one point to another over that many frames, and lifts it.
    static void Drag(Engine::Vector2 from, Engine::Vector2 to, int frames = 10)
    {
        Engine::Input::FeedFingerDown(0, from);
        StepFrames();
        for (int frame = 1; frame <= frames; ++frame)
        {
            Engine::Input::FeedFingerMove(0,
                                          glm::mix(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
            StepFrames();
        }
        Engine::Input::FeedFingerUp(0, to);
        StepFrames();
    }

    static void Tap(Engine::Vector2 point) { Drag(point, point, 0); }

    Engine::Node& canvas = Engine::Node::Create("Canvas");

private:
    static inline int shownCount = 0;
};

MATCHER_P4(IsRect, x, y, width, height, "")
{
    *result_listener << arg.X << ", " << arg.Y << ", " << arg.Width << ", " << arg.Height;
    const Engine::Vector4 error =
        Engine::Vector4(arg.X, arg.Y, arg.Width, arg.Height) - Engine::Vector4(x, y, width, height);
    return glm::length(error) < 0.05f;
}
