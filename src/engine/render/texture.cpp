/*
 * Holds pixels in memory until a draw first binds them, uploads them, and can fetch them back
 * before a context goes. Paste writes into the picture while memory holds it and otherwise queues
 * a patch, which the next Bind or ReadBack applies in the order pasted, so later patches win where
 * they overlap. Constructors and destructor keep a shared list of live textures under a mutex, and
 * KeepAllInMemory walks that list. Bind and ReadBack make OpenGL calls, so they need a current
 * context.
 */
#include "engine/render/texture.h"

#include "engine/render/gl.h"

#include <algorithm>
#include <mutex>

namespace Engine
{
namespace
{

// Pictures of players' friends are decoded on workers.
std::mutex everyTextureMutex;
std::vector<const Texture*> everyTexture;

GLenum FormatOf(int channels)
{
    return channels == 1 ? GL_RED : GL_RGBA;
}

}

// The sizes are read before the picture is moved from, because picture is declared after them in
// the class.
Texture::Texture(Bitmap picture, TextureOptions options)
    : width(picture.Width), height(picture.Height), channels(picture.Channels), options(options),
      picture(std::move(picture))
{
    const std::scoped_lock lock(everyTextureMutex);
    everyTexture.push_back(this);
}

Texture::Texture(int width, int height, int channels, TextureOptions options)
    : width(width), height(height), channels(channels), options(options)
{
    const std::scoped_lock lock(everyTextureMutex);
    everyTexture.push_back(this);
}

Texture::~Texture()
{
    const std::scoped_lock lock(everyTextureMutex);
    std::erase(everyTexture, this);
}

void Texture::Paste(const Bitmap& part, int x, int y)
{
    if (!picture.Pixels.empty())
        picture.Paste(part, x, y);
    else
        patches.push_back({part, x, y});
}

void Texture::Bind(int unit) const
{
    const bool isNew = texture.Ensure();
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture.Id());
    if (!isNew && patches.empty())
        return;

    const GLenum format = FormatOf(channels);
    // Rows are packed tightly: a one-channel picture 5 wide has 5 bytes a row, where OpenGL's
    // default alignment would step by 8.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (isNew)
    {
        glTexImage2D(GL_TEXTURE_2D, 0, channels == 1 ? GL_R8 : GL_RGBA8, width, height, 0, format, GL_UNSIGNED_BYTE,
                     picture.Pixels.empty() ? nullptr : picture.Pixels.data());
        if (picture.Pixels.empty())
            ClearAll();
        const GLint wrap = options.Repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, options.Mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
        picture = Bitmap();
    }
    for (const Patch& patch : patches)
        glTexSubImage2D(GL_TEXTURE_2D, 0, patch.X, patch.Y, patch.Part.Width, patch.Part.Height, format,
                        GL_UNSIGNED_BYTE, patch.Part.Pixels.data());
    patches.clear();
    // A patch changes level 0 alone, so the smaller levels are made again after each upload.
    if (options.Mipmaps)
        glGenerateMipmap(GL_TEXTURE_2D);
}

// OpenGL leaves a texture made without pixels undefined. A band at a time keeps the zeros small.
void Texture::ClearAll() const
{
    constexpr int BandBytes = 1 << 18;
    // At 1024 wide with four channels a row takes 4096 bytes, so a band is 64 rows; a row larger
    // than the budget still goes one at a time.
    const int rows = std::clamp(BandBytes / std::max(width * channels, 1), 1, std::max(height, 1));
    const std::vector<std::uint8_t> zeros(static_cast<std::size_t>(width) * channels * rows);
    for (int top = 0; top < height; top += rows)
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, width, std::min(rows, height - top), FormatOf(channels),
                        GL_UNSIGNED_BYTE, zeros.data());
}

void Texture::KeepAllInMemory()
{
    const std::scoped_lock lock(everyTextureMutex);
    for (const Texture* texture : everyTexture)
        texture->ReadBack();
}

void Texture::ReadBack() const
{
    // Without a current name there is nothing to read, and queued patches stay for the first Bind.
    if (!picture.Pixels.empty() || !texture.IsCurrent())
        return;

    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Id(), 0);
    // Every colour target can be read as four bytes a pixel; a one-channel picture keeps the red.
    Bitmap read(width, height);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, read.Pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);

    picture = Bitmap(width, height, channels);
    for (std::size_t pixel = 0; pixel < picture.Pixels.size() / channels; ++pixel)
        std::copy_n(&read.Pixels[pixel * 4], channels, &picture.Pixels[pixel * channels]);
    // Patches that had not reached the driver go on top of what was read, in the order Bind would
    // have sent them.
    for (const Patch& patch : patches)
        picture.Paste(patch.Part, patch.X, patch.Y);
    patches.clear();
}

}
