/*
 * Makes OpenGL objects when they are first needed and makes them again after a change of context.
 * Each Name remembers the number of the context it was made in; Ensure compares that with the
 * current number and reports a new object, upon which shaders compile, buffers forget their
 * capacity and render targets attach their storage. Draws, clears and copies still set their state
 * while WithholdsDraws is on, and leave out only the final call.
 */
#include "engine/render/gl.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace Engine::Gl
{
namespace
{

// Starts at 1 because a Name starts at 0, so one that was never made is never taken for current.
int currentContext = 1;

void AttachStage(GLuint program, GLenum stage, const std::string& source)
{
    // The version must be the first thing in a shader, so these lines go in front of the source as
    // a text of their own.
    const std::array<const char*, 2> texts = {"#version 300 es\nprecision highp float;\n", source.c_str()};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, texts.size(), texts.data(), nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    std::array<char, 2048> log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    // While attached, the shader is only marked for deletion, and it goes when the program does.
    glDeleteShader(shader);
    if (!compiled)
        throw std::runtime_error(std::string("A shader does not compile: ") + log.data());
}

// Called before the check of WithholdsDraws, so withheld draws count too. Six corners in 10
// instances are 20 triangles.
void Count(int corners, int instances)
{
    ++Counts().DrawCalls;
    Counts().Triangles += corners / 3 * instances;
}

}

Name::~Name()
{
    // After a change of context the same id may belong to another object, which deleting would
    // destroy. An object that was never made stops here too, so it needs no context to end.
    if (context != currentContext)
        return;
    switch (kind)
    {
    case Kind::Buffer: glDeleteBuffers(1, &id); break;
    case Kind::VertexArray: glDeleteVertexArrays(1, &id); break;
    case Kind::Texture: glDeleteTextures(1, &id); break;
    case Kind::Renderbuffer: glDeleteRenderbuffers(1, &id); break;
    case Kind::Framebuffer: glDeleteFramebuffers(1, &id); break;
    case Kind::Program: glDeleteProgram(id); break;
    }
}

bool Name::Ensure()
{
    if (context == currentContext)
        return false;
    context = currentContext;
    switch (kind)
    {
    case Kind::Buffer: glGenBuffers(1, &id); break;
    case Kind::VertexArray: glGenVertexArrays(1, &id); break;
    case Kind::Texture: glGenTextures(1, &id); break;
    case Kind::Renderbuffer: glGenRenderbuffers(1, &id); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &id); break;
    case Kind::Program: id = glCreateProgram(); break;
    }
    return true;
}

bool Name::IsCurrent() const
{
    return context == currentContext;
}

// Raising the number makes every Name stale at once, without a list of them. Names that end later
// skip their deletion, so whatever should be deleted explicitly must end before this call.
void Name::ForgetAll()
{
    ++currentContext;
}

DrawCounts& Counts()
{
    static DrawCounts counts;
    return counts;
}

Shader::Shader(std::string vertexSource, std::string fragmentSource)
    : vertexSource(std::move(vertexSource)), fragmentSource(std::move(fragmentSource))
{
}

void Shader::Use()
{
    if (program.Ensure())
    {
        // Locations belong to the program they were asked from, so those of an earlier context
        // must go.
        locations.clear();
        AttachStage(program.Id(), GL_VERTEX_SHADER, vertexSource);
        AttachStage(program.Id(), GL_FRAGMENT_SHADER, fragmentSource);
        glLinkProgram(program.Id());
        GLint linked = GL_FALSE;
        glGetProgramiv(program.Id(), GL_LINK_STATUS, &linked);
        if (!linked)
        {
            std::array<char, 2048> log{};
            glGetProgramInfoLog(program.Id(), log.size(), nullptr, log.data());
            throw std::runtime_error(std::string("A shader does not link: ") + log.data());
        }
    }
    glUseProgram(program.Id());
}

// Compares addresses, not text. A uniform that the program lacks is cached as -1, which OpenGL
// ignores when it is set.
GLint Shader::Location(const char* uniform)
{
    for (const auto& [name, location] : locations)
        if (name == uniform)
            return location;
    return locations.emplace_back(uniform, glGetUniformLocation(program.Id(), uniform)).second;
}

void Shader::Set(const char* uniform, int value)
{
    glUniform1i(Location(uniform), value);
}

void Shader::Set(const char* uniform, float value)
{
    glUniform1f(Location(uniform), value);
}

void Shader::Set(const char* uniform, const glm::vec2& value)
{
    glUniform2fv(Location(uniform), 1, &value.x);
}

void Shader::Set(const char* uniform, const glm::vec3& value)
{
    glUniform3fv(Location(uniform), 1, &value.x);
}

void Shader::Set(const char* uniform, const glm::vec4& value)
{
    glUniform4fv(Location(uniform), 1, &value.x);
}

void Shader::Set(const char* uniform, const glm::mat4& value)
{
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, &value[0].x);
}

// Needs at least one value, since it takes the address of the first.
void Shader::Set(const char* uniform, std::span<const glm::vec3> values)
{
    glUniform3fv(Location(uniform), static_cast<GLsizei>(values.size()), &values.front().x);
}

void Buffer::Bind()
{
    // A new buffer has no storage yet. With the old capacity kept, a streamed upload that fitted
    // it would write into nothing.
    if (buffer.Ensure())
        capacity = 0;
    // Binding an index buffer also records it in the vertex array that is bound at the time.
    glBindBuffer(target, buffer.Id());
}

void Buffer::Upload(const void* data, std::size_t bytes, GLenum usage)
{
    Bind();
    if (usage != GL_STREAM_DRAW)
    {
        capacity = bytes;
        glBufferData(target, static_cast<GLsizeiptr>(bytes), data, usage);
        return;
    }
    if (bytes > capacity)
    {
        // At least doubling keeps growth rare: from 1000 bytes, an upload of 1200 makes room for
        // 2000, and one of 1500 then fits. Bytes past the upload are not cleared, so draws must
        // keep to the new count.
        capacity = std::max(bytes, capacity * 2);
        glBufferData(target, static_cast<GLsizeiptr>(capacity), nullptr, usage);
    }
    if (bytes > 0)
        glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), data);
}

bool VertexArray::Bind()
{
    const bool isNew = array.Ensure();
    glBindVertexArray(array.Id());
    return isNew;
}

// Call it with both the vertex array and the vertex buffer bound, as the array records that
// buffer. Every type but GL_FLOAT is normalised, so an unsigned byte of 255 arrives as 1.0.
void Attribute(GLuint location, int count, GLenum type, std::size_t stride, std::size_t offset, bool perInstance)
{
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
    glVertexAttribDivisor(location, perInstance ? 1 : 0);
}

void DrawTriangles(int firstVertex, int vertexCount, int instances)
{
    Count(vertexCount, instances);
    if (!WithholdsDraws)
        glDrawArraysInstanced(GL_TRIANGLES, firstVertex, vertexCount, instances);
}

// OpenGL takes the start as an offset in bytes: index 6 is byte 24.
void DrawIndexedTriangles(int firstIndex, int indexCount, int instances)
{
    Count(indexCount, instances);
    if (!WithholdsDraws)
        glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT,
                                reinterpret_cast<const void*>(firstIndex * sizeof(GLuint)), instances);
}

void Clear(GLbitfield buffers)
{
    if (!WithholdsDraws)
        glClear(buffers);
}

void Copy(GLuint from, GLuint to, int width, int height)
{
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    // A blit is cut to the scissor box. The test stays off afterwards and both framebuffer
    // bindings stay changed, so bind the next target before drawing.
    glDisable(GL_SCISSOR_TEST);
    if (!WithholdsDraws)
        glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

// The source must have one sample a pixel, because OpenGL ES resolves samples only between equal
// rectangles.
void Scale(GLuint from, glm::ivec2 fromSize, GLuint to, glm::ivec2 toSize)
{
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glDisable(GL_SCISSOR_TEST);
    if (!WithholdsDraws)
        glBlitFramebuffer(0, 0, fromSize.x, fromSize.y, 0, 0, toSize.x, toSize.y, GL_COLOR_BUFFER_BIT, GL_LINEAR);
}

void RenderTarget::Bind(int width, int height, bool withDepth, int samples)
{
    Make(width, height, withDepth, samples);
}

void RenderTarget::BindReadable(int width, int height, bool withDepth)
{
    Make(width, height, withDepth, -1);
}

void RenderTarget::Make(int width, int height, bool withDepth, int samples)
{
    const bool isNew = framebuffer.Ensure();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    glViewport(0, 0, width, height);
    // The shape outlives the context, so a match alone does not prove that the storage exists.
    // Depth is not part of the comparison: ask a target for the same depth each time.
    if (!isNew && shape == glm::ivec3(width, height, samples))
        return;

    shape = {width, height, samples};
    const auto attach = [&](Name& storage, GLenum format, GLenum attachment) {
        storage.Ensure();
        glBindRenderbuffer(GL_RENDERBUFFER, storage.Id());
        // The -1 that stands for a texture becomes 0 here, which gives the depth beside it plain
        // storage of one sample.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, std::max(samples, 0), format, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage.Id());
    };
    if (samples < 0)
    {
        colorTexture.Ensure();
        glBindTexture(GL_TEXTURE_2D, colorTexture.Id());
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        // The default filter expects mipmaps, without which the texture would be incomplete and
        // could not be read.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        // Reads past the rim repeat the edge instead of wrapping round to the opposite side.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glBindTexture(GL_TEXTURE_2D, 0);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorTexture.Id(), 0);
    }
    else
        attach(color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    if (withDepth)
        attach(depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

}
