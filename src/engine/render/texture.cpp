#include "engine/render/texture.h"

#include "engine/render/gl.h"

namespace Engine
{

Texture::Texture(Bitmap picture, TextureOptions options) : picture(std::move(picture)), options(options) {}

Bitmap& Texture::Edit()
{
    edited = true;
    return picture;
}

void Texture::Bind(int unit) const
{
    const bool isNew = texture.Ensure();
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture.Id());
    if (!isNew && !edited)
        return;

    edited = false;
    const bool isCoverage = picture.Channels == 1;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, isCoverage ? GL_R8 : GL_RGBA8, picture.Width, picture.Height, 0,
                 isCoverage ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels.data());
    const GLint wrap = options.Repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, options.Mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    if (options.Mipmaps)
        glGenerateMipmap(GL_TEXTURE_2D);
}

}
