#pragma once

#include <filesystem>
#include <span>
#include <string_view>

namespace Platform
{

/// In pixels.
struct WindowSize
{
    int Width = 540;
    int Height = 960;

    /// Reads "WxH". Throws std::invalid_argument for anything else, or for a size
    /// that no screen has.
    static WindowSize Parse(std::string_view text);
};

/// The flags of the game's executable.
struct CommandLine
{
    std::filesystem::path DataDir;
    std::filesystem::path ServicesDir;
    WindowSize Size;
    bool ShowVersion = false;
    bool ShowHelp = false;

    /// Reads the arguments after the program's name and fills in the default
    /// folders. Throws std::invalid_argument, in words for the player.
    static CommandLine Parse(std::span<const char* const> arguments);
    static std::string_view Help();
};

} // namespace Platform
