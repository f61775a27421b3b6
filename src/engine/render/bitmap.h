#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace Engine
{

/// A picture in memory: rows from the top, with four bytes a pixel (red, green, blue, alpha) or one (coverage).
struct Bitmap
{
    int Width = 0;
    int Height = 0;
    int Channels = 4;
    std::vector<std::uint8_t> Pixels;

    Bitmap() = default;
    Bitmap(int width, int height, int channels = 4);

    /// Both throw when the file cannot be read or written.
    static Bitmap Load(const std::filesystem::path& file);
    void SavePng(const std::filesystem::path& file) const;
    /// From the bytes of a picture file, which may come from outside. Throws unless it is a picture of a sane size.
    static Bitmap Decode(std::string_view bytes);

    std::uint8_t* At(int x, int y) { return &Pixels[(static_cast<std::size_t>(y) * Width + x) * Channels]; }
    const std::uint8_t* At(int x, int y) const { return &Pixels[(static_cast<std::size_t>(y) * Width + x) * Channels]; }

    /// Copies in a picture of the same kind that fits, with its top left corner at x, y.
    void Paste(const Bitmap& picture, int x, int y);
};

}
