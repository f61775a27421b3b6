/*
 * Turns the arguments into folders, a window size and two switches, throwing at the first one it
 * cannot use. One pass reads the flags, and a repeated flag replaces its earlier value. Default
 * folders are worked out only afterwards, so the environment matters only for a folder that was
 * not given.
 */
#include "platform/window/command_line.h"

#include <charconv>
#include <cstdlib>
#include <fmt/core.h>
#include <stdexcept>

namespace Platform
{
namespace
{

constexpr int SmallestSide = 120; // pixels
constexpr int LargestSide = 8192;

// The number must fill the whole text: "540px" stops at the "p" and is refused, as are an empty
// text and a number too large for an int. `side` may be overwritten even when the answer is false.
bool ReadSide(std::string_view text, int& side)
{
    const auto [end, error] = std::from_chars(text.begin(), text.end(), side);
    return error == std::errc() && end == text.end() && side >= SmallestSide && side <= LargestSide;
}

// XDG_DATA_HOME counts only as an absolute path; otherwise HOME is used. With only
// HOME=/home/player set, "device" gives /home/player/.local/share/harbourdale/device.
std::filesystem::path DefaultFolder(std::string_view name)
{
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && dataHome[0] == '/')
        return std::filesystem::path(dataHome) / "harbourdale" / name;
    if (const char* home = std::getenv("HOME"); home && home[0] != '\0')
        return std::filesystem::path(home) / ".local/share/harbourdale" / name;
    throw std::invalid_argument("neither XDG_DATA_HOME nor HOME is set; give "
                                "--data-dir and --services-dir");
}

} // namespace

WindowSize WindowSize::Parse(std::string_view text)
{
    WindowSize size;
    // Splits at the first "x", so "540x960x2" leaves "960x2" as the height, which `ReadSide`
    // refuses.
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos || !ReadSide(text.substr(0, cross), size.Width) ||
        !ReadSide(text.substr(cross + 1), size.Height))
    {
        throw std::invalid_argument(fmt::format("'{}' is not a size such as 540x960, with sides from {} to {}", text,
                                                SmallestSide, LargestSide));
    }
    return size;
}

CommandLine CommandLine::Parse(std::span<const char* const> arguments)
{
    CommandLine result;
    for (std::size_t i = 0; i < arguments.size(); ++i)
    {
        const std::string_view flag = arguments[i];
        // Advances the loop's own index, so the loop goes on after the value. The bounds test must
        // come first, since a flag at the end has no next argument to look at. Any non-empty text
        // is taken, even one that begins with dashes.
        const auto value = [&]() -> std::string_view {
            ++i;
            if (i == arguments.size() || arguments[i][0] == '\0')
                throw std::invalid_argument(fmt::format("{} needs a value", flag));
            return arguments[i];
        };

        if (flag == "--data-dir")
            result.DataDir = value();
        else if (flag == "--services-dir")
            result.ServicesDir = value();
        else if (flag == "--size")
            result.Size = WindowSize::Parse(value());
        else if (flag == "--version")
            result.ShowVersion = true;
        else if (flag == "--help")
            result.ShowHelp = true;
        else
            throw std::invalid_argument(fmt::format("unknown flag '{}'; see --help", flag));
    }

    // Returns before the defaults, so help and version work with neither variable set. The folders
    // may then be empty, and callers must look at these switches first.
    if (result.ShowHelp || result.ShowVersion)
        return result;
    if (result.DataDir.empty())
        result.DataDir = DefaultFolder("device");
    if (result.ServicesDir.empty())
        result.ServicesDir = DefaultFolder("services");
    return result;
}

// The default size and folders are written out in this text, so a change to `WindowSize` or
// `DefaultFolder` needs one here too.
std::string_view CommandLine::Help()
{
    return R"(Usage: harbourdale [flags]

  --data-dir DIR       the phone's own files: saves, preferences and the log
                       (default: $XDG_DATA_HOME/harbourdale/device)
  --services-dir DIR   what would live on servers; two data folders that share one
                       are two phones (default: $XDG_DATA_HOME/harbourdale/services)
  --size WxH           the window's size at the start (default: 540x960)
  --version            print the version
  --help               print this text

The mouse is a finger, the wheel pinches, Escape is the back key, and minimising pauses.
)";
}

} // namespace Platform
