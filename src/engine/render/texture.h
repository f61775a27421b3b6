#pragma once

#include "engine/render/bitmap.h"
#include "engine/render/gl_name.h"

#include <vector>

namespace Engine
{

struct TextureOptions
{
    bool Repeats = false;
    bool Mipmaps = false;
};

/// A picture that shaders can read. It reaches OpenGL only when a draw binds it, and from then on only the driver
/// holds its pixels: what is pasted later waits in memory for the next Bind.
/// The picture's top row is at v = 0, and a one-channel picture is read from the red channel.
class Texture
{
public:
    explicit Texture(Bitmap picture, TextureOptions options = {});
    /// Clear all over until something is pasted, without a picture in memory.
    Texture(int width, int height, int channels = 4, TextureOptions options = {});
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    int Width() const { return width; }
    int Height() const { return height; }
    /// The picture while memory holds it; null once only the driver does.
    const Bitmap* InMemory() const { return picture.Pixels.empty() ? nullptr : &picture; }

    /// Changes a part of the picture. The next Bind sends only that part.
    void Paste(const Bitmap& part, int x, int y);

    void Bind(int unit = 0) const;

    /// Reads every texture that only the driver holds back into memory, so that a later context can have it. Graphics
    /// does this as its context ends, unless it is told that no other will follow.
    static void KeepAllInMemory();

private:
    struct Patch
    {
        Bitmap Part;
        int X = 0;
        int Y = 0;
    };

    void ClearAll() const;
    void ReadBack() const;

    int width;
    int height;
    int channels;
    TextureOptions options;
    /// Empty once the driver has it.
    mutable Bitmap picture;
    /// What has been pasted since.
    mutable std::vector<Patch> patches;
    mutable Gl::Name texture{Gl::Kind::Texture};
};

}
