#pragma once

#include "engine/render/bitmap.h"
#include "engine/render/gl_name.h"

namespace Engine
{

struct TextureOptions
{
    bool Repeats = false;
    bool Mipmaps = false;
};

/// A picture that shaders can read. It stays in memory and reaches OpenGL only when a draw binds it.
/// The picture's top row is at v = 0, and a one-channel picture is read from the red channel.
class Texture
{
public:
    explicit Texture(Bitmap picture, TextureOptions options = {});

    int Width() const { return picture.Width; }
    int Height() const { return picture.Height; }
    const Bitmap& Picture() const { return picture; }

    /// Changes a part of the picture. The next Bind sends only the rows that changed.
    void Paste(const Bitmap& part, int x, int y);

    void Bind(int unit = 0) const;

private:
    Bitmap picture;
    TextureOptions options;
    mutable Gl::Name texture{Gl::Kind::Texture};
    /// The rows [changedFrom, changedTo) are newer than what OpenGL has.
    mutable int changedFrom = 0;
    mutable int changedTo = 0;
};

}
