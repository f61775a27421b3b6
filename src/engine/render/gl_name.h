#pragma once

namespace Engine::Gl
{

enum class Kind
{
    Buffer,
    VertexArray,
    Texture,
    Renderbuffer,
    Framebuffer,
    Program,
};

/// Owns one OpenGL object. The object is made on demand, and is forgotten when its context ends, so its owner may be
/// older than the context and may outlive it.
class Name
{
public:
    explicit Name(Kind kind) : kind(kind) {}
    Name(const Name&) = delete;
    Name& operator=(const Name&) = delete;
    ~Name();

    /// Makes the object unless the current context has it. True when it is new and needs its contents.
    bool Ensure();
    unsigned Id() const { return id; }
    /// Whether the object belongs to the current context.
    bool IsCurrent() const;

    /// Called by Graphics as its context ends.
    static void ForgetAll();

private:
    Kind kind;
    unsigned id = 0;
    int context = 0;
};

/// What has been sent to be drawn since the frame began.
struct DrawCounts
{
    int DrawCalls = 0;
    int Triangles = 0;
};

DrawCounts& Counts();

/// While set, nothing is rasterised: draws, clears and copies between framebuffers are prepared, and draws counted, but
/// withheld from the driver, so that a benchmark can time our own share. The pictures keep what they had.
inline bool WithholdsDraws = false;

}
