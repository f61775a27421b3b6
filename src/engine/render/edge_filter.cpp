/*
 * Smooths jagged edges in a finished picture by redrawing it through a shader that blurs along
 * brightness edges. The caller sets the viewport and the target beforehand: the viewport is read
 * back to match its pixels to the picture's. The OpenGL state changed for the draw is not restored
 * afterwards.
 */
#include "engine/render/edge_filter.h"

namespace Engine
{
namespace
{

// One triangle larger than the screen, from the vertex numbers alone.
constexpr const char* VertexSource = R"(
// The viewport's far corner in the picture's coordinates: one pixel of the viewport is one of the picture.
uniform vec2 reach;
out vec2 uv;

void main()
{
    vec2 corner = vec2(float((gl_VertexID & 1) << 2), float((gl_VertexID & 2) << 1));
    uv = corner * 0.5 * reach;
    gl_Position = vec4(corner - 1.0, 0.0, 1.0);
}
)";

// Compares the brightness of four diagonal neighbourhoods to find an edge's direction. With both
// upper reads at 1 and both lower at 0, the gradient is (-2, 0) and the damping 0.0625; -32 is
// clamped to -8, so the far reads lie 4 pixels to either side and the near ones about 1.3. In an
// even area the direction is zero, the reads coincide and the colour stays as it was.
constexpr const char* FragmentSource = R"(
uniform sampler2D picture;
// The centre of the used corner's last pixel, in the picture's coordinates: no read goes beyond it.
uniform vec2 last;
in vec2 uv;
out vec4 color;

// The longest blur along an edge, in the picture's pixels, and how little gradient still counts as one.
const float Reach = 8.0;
const float LeastTurn = 1.0 / 128.0;
const float Damping = 1.0 / 8.0;

float Brightness(vec4 pixel)
{
    return dot(pixel.rgb, vec3(0.299, 0.587, 0.114));
}

vec4 Read(vec2 at, vec2 texel)
{
    return textureLod(picture, clamp(at, 0.5 * texel, last), 0.0);
}

void main()
{
    vec2 texel = 1.0 / vec2(textureSize(picture, 0));
    // Between four pixels a filtered read averages them, so four reads see the whole neighbourhood.
    vec4 middlePixel = Read(uv, texel);
    float middle = Brightness(middlePixel);
    float upLeft = Brightness(Read(uv + vec2(-0.5, 0.5) * texel, texel));
    float upRight = Brightness(Read(uv + vec2(0.5, 0.5) * texel, texel));
    float downLeft = Brightness(Read(uv + vec2(-0.5, -0.5) * texel, texel));
    float downRight = Brightness(Read(uv + vec2(0.5, -0.5) * texel, texel));
    float darkest = min(middle, min(min(upLeft, upRight), min(downLeft, downRight)));
    float brightest = max(middle, max(max(upLeft, upRight), max(downLeft, downRight)));

    // The edge runs across the gradient; a steep gradient gives a short, strong blur along it.
    vec2 along = vec2((downLeft + downRight) - (upLeft + upRight), (upLeft + downLeft) - (upRight + downRight));
    float damping = max((upLeft + upRight + downLeft + downRight) * 0.25 * Damping, LeastTurn);
    along = clamp(along / (min(abs(along.x), abs(along.y)) + damping), -Reach, Reach) * texel;

    vec4 near = 0.5 * (Read(uv - along / 6.0, texel) + Read(uv + along / 6.0, texel));
    vec4 far = 0.5 * near + 0.25 * (Read(uv - along * 0.5, texel) + Read(uv + along * 0.5, texel));
    // Reaching further must not fetch a colour that the neighbourhood does not have, as across a thin line.
    float reached = Brightness(far);
    color = reached < darkest || reached > brightest ? near : far;
}
)";

}

EdgeFilter::EdgeFilter() : shader(VertexSource, FragmentSource) {}

void EdgeFilter::Draw(GLuint picture, glm::ivec2 pictureSize, glm::ivec2 used)
{
    // Returns before any OpenGL state is touched.
    if (Gl::WithholdsDraws)
        return;
    // Any of these tests could drop or blend parts of the covering triangle, so they are switched
    // off first.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    shader.Use();
    glm::ivec4 viewport;
    glGetIntegerv(GL_VIEWPORT, &viewport.x);
    const glm::vec2 size(pictureSize);
    // The viewport's z and w are its width and height. An 800 by 400 viewport on a 1024 by 512
    // picture reaches 0.78125 both ways.
    shader.Set("reach", glm::vec2(viewport.z, viewport.w) / size);
    // Half a pixel back from the used corner is a pixel's centre, where a filtered read takes in
    // nothing from beyond: 800 used of 1024 gives 799.5 / 1024.
    shader.Set("last", (glm::vec2(used) - 0.5f) / size);
    // The sampler is given the number of the texture unit, which has to match the one activated
    // next.
    shader.Set("picture", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, picture);
    // The shader makes the corners (-1, -1), (3, -1) and (-1, 3) from the vertex numbers, so no
    // vertex data is supplied.
    noVertices.Bind();
    // A fixed cost of every frame, outside the scene's own figures.
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

}
