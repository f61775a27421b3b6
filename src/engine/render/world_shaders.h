/*
 * Holds shader sources that are joined into programs: for lit ones MeshInputs goes first, Lighting
 * next, then a vertex main that calls Light. Light writes the colour in shade and the sun's extra
 * share as flat outputs, and LitFragment adds the second in proportion to what the shadow map lets
 * through. The quad pair stands alone and takes no light.
 */
#pragma once

// The GLSL of the world pass. Light is worked out once a vertex, for sun and for shade, and a pixel only blends the
// two by its shadow: pixels are what a software renderer pays most for. With SHARED_CORNERS, all that a face's paint
// and facing decide is taken from its last corner alone, so that faces which meet can share their other corners: it
// costs a pixel a little more, which pays where a crowd of small figures has many more vertices than pixels.

namespace Engine::WorldShaders
{

// Placement holds three rows of a world matrix as its columns, so vectors multiply from the left:
// w = 1 adds the translation and w = 0 leaves it out. It fills locations 5 to 7, which is why
// further inputs start at 8.
inline constexpr const char* MeshInputs = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec3 normal;
layout(location = 3) in vec4 color;
layout(location = 4) in vec3 traits; // joint, colour slot, glow
layout(location = 5) in mat3x4 placement;
uniform mat4 viewProjection;
)";

// Sunlight is relative to level ground: with the sun 48 degrees up, an upward face gets 0.74 /
// 0.74 = 1, and a face turned further to the sun is capped at 1.15. A glow of 1 gives the plain
// paint and no sun. The lift is 0.15 on level ground and 0.55 on a wall; with SHARED_CORNERS it
// travels apart, so shadowPoint does not depend on the normal.
inline constexpr const char* Lighting = R"(
uniform vec3 toSun;
uniform vec3 sunColor;
uniform vec3 skyColor;
uniform vec3 bounceColor;
uniform mat4 toShadowMap;
flat out vec4 inShade;
flat out vec3 fromSun;
out vec3 shadowPoint;
#ifdef SHARED_CORNERS
flat out vec3 shadowLift;
#endif

void Light(vec3 point, vec3 direction, vec4 paint)
{
    vec3 world = vec4(point, 1.0) * placement;
    vec3 facing = normalize(vec4(direction, 0.0) * placement);
    float sunlight = clamp(dot(facing, toSun) / max(toSun.y, 0.6), 0.0, 1.15);
    vec3 ambient = mix(bounceColor, skyColor, clamp(0.45 + 0.55 * facing.y + 0.2 * dot(facing.xz, toSun.xz), 0.0, 1.0));
    inShade = vec4(paint.rgb * mix(ambient, vec3(1.0), traits.z), paint.a);
    fromSun = paint.rgb * sunColor * sunlight * (1.0 - traits.z);
    // A slope looks its shadow up a little way out from itself, or it would shade itself.
    vec3 lift = facing * (0.55 - 0.4 * facing.y * facing.y);
#ifdef SHARED_CORNERS
    shadowPoint = (toShadowMap * vec4(world, 1.0)).xyz;
    shadowLift = (toShadowMap * vec4(lift, 0.0)).xyz;
#else
    shadowPoint = (toShadowMap * vec4(world + lift, 1.0)).xyz;
#endif
    gl_Position = viewProjection * vec4(world, 1.0);
}
)";

inline constexpr const char* MeshVertex = R"(
layout(location = 8) in vec4 tint;
#ifdef TEXTURED
uniform vec4 scaleAndOffset;
out vec2 texturePoint;
#endif

void main()
{
    Light(position, normal, color * tint);
#ifdef TEXTURED
    texturePoint = uv * scaleAndOffset.xy + scaleAndOffset.zw;
#endif
}
)";

// Joints 2 and 4 mirror the pivot to the left side, and the left arm's spread is negated to match.
// Adding 0.5 rounds the scaled traits to whole numbers. Roll applies first, then pitch, then yaw;
// a positive pitch swings a hanging limb towards +z. Joint 0 has no angles, so its pivot cancels
// out.
inline constexpr const char* FigureVertex = R"(
layout(location = 8) in vec4 headAndLegs; // head pitch, head yaw, left leg pitch, right leg pitch
layout(location = 9) in vec4 arms;        // pitch and spread of the left, then the right
layout(location = 10) in vec3 skin;
layout(location = 11) in vec3 hair;
layout(location = 12) in vec3 shirt;
layout(location = 13) in vec3 trousers;
uniform vec3 neck;
uniform vec3 shoulder;
uniform vec3 hip;

void main()
{
    int joint = int(traits.x * 255.0 + 0.5);
    vec3 pivot = joint < 2 ? neck : joint < 4 ? shoulder : hip;
    pivot.x *= joint == 2 || joint == 4 ? -1.0 : 1.0;
    vec3 angles = joint == 0 ? vec3(0.0)
                : joint == 1 ? vec3(headAndLegs.xy, 0.0)
                : joint == 2 ? vec3(arms.x, 0.0, -arms.y)
                : joint == 3 ? vec3(arms.z, 0.0, arms.w)
                : vec3(joint == 4 ? headAndLegs.z : headAndLegs.w, 0.0, 0.0);
    vec3 s = sin(angles);
    vec3 c = cos(angles);
    mat3 turn = mat3(c.y, 0.0, -s.y, 0.0, 1.0, 0.0, s.y, 0.0, c.y)
              * mat3(1.0, 0.0, 0.0, 0.0, c.x, -s.x, 0.0, s.x, c.x)
              * mat3(c.z, s.z, 0.0, -s.z, c.z, 0.0, 0.0, 0.0, 1.0);

    int slot = int(traits.y * 255.0 + 0.5);
    vec3 own = slot == 0 ? vec3(1.0) : slot == 1 ? skin : slot == 2 ? hair : slot == 3 ? shirt : trousers;
    Light(turn * (position - pivot) + pivot, turn * normal, vec4(color.rgb * own, 1.0));
}
)";

// Dividing by alpha undoes colour stored already multiplied by it: 0.3 at alpha 0.5 becomes 0.6,
// which alpha blending brings back to 0.3. A repeated coordinate of 2.25 reads at 0.25, and the
// clamp keeps 1.5% of the region away from each edge.
inline constexpr const char* LitFragment = R"(
uniform highp sampler2DShadow shadowMap;
uniform float shadowTexel;
flat in vec4 inShade;
flat in vec3 fromSun;
in vec3 shadowPoint;
#ifdef SHARED_CORNERS
flat in vec3 shadowLift;
#else
const vec3 shadowLift = vec3(0.0);
#endif
#ifdef TEXTURED
uniform sampler2D picture;
uniform vec4 region;
uniform bool repeats;
in vec2 texturePoint;
#endif
out vec4 pixel;

float Sunlit(float x, float y)
{
    return texture(shadowMap, shadowPoint + shadowLift + vec3(x, y, 0.0) * shadowTexel);
}

void main()
{
#ifdef ONE_SHADOW_READ
    // The map's own filtering blends the four texels around the point: a harder rim, at a third of the reads.
    float sunlit = Sunlit(0.0, 0.0);
#else
    float sunlit = (Sunlit(-0.7, -0.3) + Sunlit(0.6, -0.45) + Sunlit(0.1, 0.75)) / 3.0;
#endif
    pixel = vec4(inShade.rgb + fromSun * sunlit, inShade.a);
#ifdef TEXTURED
    // The picture shares its page with others, so its outermost pixels are not its own.
    vec2 within = clamp(repeats ? fract(texturePoint) : texturePoint, 0.015, 0.985);
    vec4 texel = texture(picture, mix(region.xy, region.zw, within));
    pixel *= vec4(texel.rgb / max(texel.a, 0.01), texel.a);
#endif
}
)";

inline constexpr const char* CasterVertex = R"(
void main()
{
    gl_Position = viewProjection * vec4(vec4(position, 1.0) * placement, 1.0);
}
)";

// Depth is still written without any colour output.
inline constexpr const char* CasterFragment = "void main() {}";

// Positions are already in the world, so there is no placement.
inline constexpr const char* QuadVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform mat4 viewProjection;
out vec2 texturePoint;
flat out vec4 tint;

void main()
{
    texturePoint = uv;
    tint = color;
    gl_Position = viewProjection * vec4(position, 1.0);
}
)";

inline constexpr const char* QuadFragment = R"(
uniform sampler2D picture;
in vec2 texturePoint;
flat in vec4 tint;
out vec4 pixel;

void main()
{
    pixel = texture(picture, texturePoint) * tint;
}
)";

}
