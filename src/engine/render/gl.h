#pragma once

/// OpenGL ES 3 and thin wrappers over it. Only the engine's own .cpp files and their private headers include this.
/// Every wrapper can be made without a context: it makes its GL object when it is first used in a draw.

#include "engine/render/gl_name.h"

#include <GLES3/gl3.h>
#include <glm/mat4x4.hpp>

#include <cstddef>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace Engine::Gl
{

/// A vertex and a fragment shader. The sources leave out the version and precision lines, and give their inputs
/// explicit locations. A source that does not compile throws from the first Use().
class Shader
{
public:
    Shader(std::string vertexSource, std::string fragmentSource);

    void Use();

    /// These set a uniform of the shader in use. Names are string literals: locations are cached by address.
    void Set(const char* uniform, int value);
    void Set(const char* uniform, float value);
    void Set(const char* uniform, const glm::vec2& value);
    void Set(const char* uniform, const glm::vec3& value);
    void Set(const char* uniform, const glm::vec4& value);
    void Set(const char* uniform, const glm::mat4& value);
    void Set(const char* uniform, std::span<const glm::vec3> values);

private:
    GLint Location(const char* uniform);

    std::string vertexSource;
    std::string fragmentSource;
    Name program{Kind::Program};
    std::vector<std::pair<const char*, GLint>> locations;
};

/// A buffer of vertices (GL_ARRAY_BUFFER) or indices (GL_ELEMENT_ARRAY_BUFFER).
class Buffer
{
public:
    explicit Buffer(GLenum target = GL_ARRAY_BUFFER) : target(target) {}

    void Bind();
    /// Valid once the buffer has been bound.
    GLuint Id() const { return buffer.Id(); }
    /// Whether the current context has it.
    bool IsCurrent() const { return buffer.IsCurrent(); }

    /// Binds the buffer and replaces its contents. What is drawn anew each frame keeps its storage while it fits, so
    /// that a steady frame asks the driver for no memory.
    template <class T>
    void Upload(const std::vector<T>& items, GLenum usage = GL_STREAM_DRAW)
    {
        Upload(items.data(), items.size() * sizeof(T), usage);
    }
    void Upload(const void* data, std::size_t bytes, GLenum usage);

private:
    GLenum target;
    Name buffer{Kind::Buffer};
    std::size_t capacity = 0;
};

class VertexArray
{
public:
    /// True when the array has just been made, so that the caller describes its attributes.
    bool Bind();

private:
    Name array{Kind::VertexArray};
};

/// Feeds a shader input from the bound vertex buffer. Integer types arrive as fractions of their range.
void Attribute(GLuint location, int count, GLenum type, std::size_t stride, std::size_t offset,
               bool perInstance = false);

/// Every draw goes through these two, so that a frame's figures are complete. Indices are 32 bits wide.
void DrawTriangles(int firstVertex, int vertexCount, int instances = 1);
void DrawIndexedTriangles(int firstIndex, int indexCount, int instances = 1);

/// Clears those buffers of the bound target, within the scissor box when it is on.
void Clear(GLbitfield buffers);

/// Copies the colour of one framebuffer into another of the same size, resolving its samples.
void Copy(GLuint from, GLuint to, int width, int height);
/// Scales the colour of one framebuffer into another, blending the nearest four pixels.
void Scale(GLuint from, glm::ivec2 fromSize, GLuint to, glm::ivec2 toSize);

/// A picture that can be drawn into, with or without depth and several samples a pixel.
class RenderTarget
{
public:
    /// Binds the target and sets the viewport, making it anew when the size differs.
    void Bind(int width, int height, bool withDepth, int samples = 0);
    /// The same with one sample a pixel, and colours that a shader can read from ColorTexture().
    void BindReadable(int width, int height, bool withDepth);
    GLuint Framebuffer() const { return framebuffer.Id(); }
    GLuint ColorTexture() const { return colorTexture.Id(); }

private:
    void Make(int width, int height, bool withDepth, int samples);

    Name framebuffer{Kind::Framebuffer};
    Name color{Kind::Renderbuffer};
    Name colorTexture{Kind::Texture};
    Name depth{Kind::Renderbuffer};
    /// The size, the samples and whether the colours are a texture (-1 samples).
    glm::ivec3 shape{0};
};

}
