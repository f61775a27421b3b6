#include "engine/render/texture.h"

#include "engine/render/gl.h"

#include <algorithm>

namespace Engine
{

Texture::Texture(Bitmap picture, TextureOptions options) : picture(std::move(picture)), options(options) {}

void Texture::Paste(const Bitmap& part, int x, int y)
{
    picture.Paste(part, x, y);
    changedFrom = changedTo > 0 ? std::min(changedFrom, y) : y;
    changedTo = std::max(changedTo, y + part.Height);
}

void Texture::Bind(int unit) const
{
    const bool isNew = texture.Ensure();
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture.Id());
    if (!isNew && changedTo == 0)
        return;

    const bool isCoverage = picture.Channels == 1;
    const GLenum format = isCoverage ? GL_RED : GL_RGBA;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (isNew)
        glTexImage2D(GL_TEXTURE_2D, 0, isCoverage ? GL_R8 : GL_RGBA8, picture.Width, picture.Height, 0, format,
                     GL_UNSIGNED_BYTE, picture.Pixels.data());
    else
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, changedFrom, picture.Width, changedTo - changedFrom, format,
                        GL_UNSIGNED_BYTE, picture.At(0, changedFrom));
    changedTo = 0;
    const GLint wrap = options.Repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, options.Mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    if (options.Mipmaps)
        glGenerateMipmap(GL_TEXTURE_2D);
}

}
