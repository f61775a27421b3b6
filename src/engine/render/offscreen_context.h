#pragma once

namespace Engine
{

/// An OpenGL ES 3 context with no window and no display, for tools and tests. It is current on the thread that made
/// it, and must outlive the Graphics that draws with it. The constructor throws when the system offers none.
class OffscreenContext
{
public:
    OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;
    ~OffscreenContext();

private:
    void* display = nullptr;
    void* context = nullptr;
};

}
