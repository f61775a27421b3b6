// Draws every canvas in one pass over the finished picture of the world.

#include "engine/canvas/canvas.h"
#include "engine/canvas/painter.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/gl.h"
#include "engine/render/graphics.h"
#include "engine/render/texture.h"

#include <cstddef>

namespace Engine
{

namespace
{

// Positions arrive in pixels and leave in clip space: on a screen 1000 wide, x = 250 becomes 250 /
// 1000 * 2 - 1 = -0.5.
constexpr const char* VertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec4 uvAndRamp;
layout(location = 2) in vec4 color;
uniform vec2 screen;
out vec2 uv;
flat out vec2 ramp;
flat out vec4 tint;
void main()
{
    uv = uvAndRamp.xy;
    ramp = uvAndRamp.zw;
    tint = color;
    gl_Position = vec4(position / screen * 2.0 - 1.0, 0.0, 1.0);
})";

// The ramp scales and offsets the sample before the tint. (1, 0) leaves it unchanged; (8, -3.5)
// keeps 0.5 in place but reaches 0 at 0.4375 and 1 at 0.5625, a sharp edge.
constexpr const char* TexturedShader = R"(
uniform sampler2D page;
in vec2 uv;
flat in vec2 ramp;
flat in vec4 tint;
out vec4 pixel;
void main() { pixel = tint * clamp(texture(page, uv) * ramp.x + ramp.y, 0.0, 1.0); })";

constexpr const char* PlainShader = R"(
flat in vec4 tint;
out vec4 pixel;
void main() { pixel = tint; })";

class CanvasRenderer
{
public:
    void Draw()
    {
        // While another camera has taken over, world canvases stay with the world that it shows.
        Canvas::CollectShown(shown, Camera::Main());
        painter.PaintAll(shown);
        if (painter.Vertices().empty())
            return;

        using Vertex = Painter::Vertex;
        // The vertex array remembers its attributes, so they are set once, after the upload: each
        // takes the buffer bound at that moment.
        const bool isNew = layout.Bind();
        buffer.Upload(painter.Vertices());
        if (isNew)
        {
            Gl::Attribute(0, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, Position));
            // Four floats from Uv on, so the ramp must directly follow the coordinates in the
            // vertex.
            Gl::Attribute(1, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, Uv));
            Gl::Attribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, Tint));
        }

        glEnable(GL_BLEND);
        // Expects colours already multiplied by alpha: half-transparent white is (0.5, 0.5, 0.5,
        // 0.5).
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // Batches blend in list order, so reordering them changes what lies on top.
        for (const Painter::Batch& batch : painter.Batches())
        {
            Gl::Shader& shader = batch.Page ? textured : plain;
            shader.Use();
            shader.Set("screen", Screen::Size());
            if (batch.Page)
                batch.Page->Bind();
            Gl::DrawTriangles(batch.FirstVertex, batch.VertexCount);
        }
        glDisable(GL_BLEND);
    }

private:
    std::vector<ShownElement> shown;
    Painter painter;
    Gl::Shader textured{VertexShader, TexturedShader};
    Gl::Shader plain{VertexShader, PlainShader};
    Gl::Buffer buffer;
    Gl::VertexArray layout;
};

const Subscription drawStep = Graphics::OnDrawScreen.Subscribe([] {
    // Built at the first draw, not during static initialisation, when no graphics context can be
    // counted on.
    static CanvasRenderer renderer;
    renderer.Draw();
});

}
}
