/*
 * Moves pictures between files, encoded bytes and memory by way of stb. Both readers ask for four
 * channels, which is also the default of a new bitmap, so the decoded buffer and the pixel vector
 * have equal sizes. The decoder's buffer is freed by its owner, even when a later allocation
 * throws.
 */
#include "engine/render/bitmap.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <stdexcept>

namespace Engine
{

// Widening the first factor keeps the whole product out of int. The pixels start at zero.
Bitmap::Bitmap(int width, int height, int channels)
    : Width(width), Height(height), Channels(channels), Pixels(static_cast<std::size_t>(width) * height * channels)
{
}

Bitmap Bitmap::Load(const std::filesystem::path& file)
{
    int width = 0;
    int height = 0;
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(stbi_load(file.c_str(), &width, &height, nullptr, 4),
                                                           stbi_image_free);
    if (!pixels)
        throw std::runtime_error("Cannot read the picture " + file.string() + ": " + stbi_failure_reason());
    Bitmap bitmap(width, height);
    std::copy_n(pixels.get(), bitmap.Pixels.size(), bitmap.Pixels.begin());
    return bitmap;
}

Bitmap Bitmap::Decode(std::string_view bytes)
{
    constexpr int LargestSide = 4096;
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    // The decoder takes an int length, so longer input is cut to what fits.
    const int size = static_cast<int>(std::min<std::size_t>(bytes.size(), INT_MAX));
    int width = 0;
    int height = 0;
    // Reads just the header, so an oversized picture, say 5000 by 100, is refused before its
    // pixels are decoded.
    const bool sane =
        stbi_info_from_memory(data, size, &width, &height, nullptr) && std::max(width, height) <= LargestSide;
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        sane ? stbi_load_from_memory(data, size, &width, &height, nullptr, 4) : nullptr, stbi_image_free);
    if (!pixels)
        throw std::runtime_error("The bytes are not a picture.");
    Bitmap bitmap(width, height);
    std::copy_n(pixels.get(), bitmap.Pixels.size(), bitmap.Pixels.begin());
    return bitmap;
}

void Bitmap::SavePng(const std::filesystem::path& file) const
{
    if (!stbi_write_png(file.c_str(), Width, Height, Channels, Pixels.data(), Width * Channels))
        throw std::runtime_error("Cannot write the picture " + file.string());
}

void Bitmap::Paste(const Bitmap& picture, int x, int y)
{
    // Rows are copied without clipping, and the length uses this bitmap's channel count, so the
    // two counts must match. A picture 2 wide with 4 channels copies 8 bytes a row.
    for (int row = 0; row < picture.Height; ++row)
        std::copy_n(picture.At(0, row), picture.Width * Channels, At(x, y + row));
}

}
