#pragma once

#include "engine/core/math.h"

#include <string>

namespace Platform
{

/// How the screen is paced and whether it may go dark. The main loop follows
/// these from the next frame on.
struct DisplaySettings
{
    /// The rate that the phone keeps unless told otherwise, and what -1 asks for.
    static constexpr int DefaultFrameRate = 60;

    /// Frames a second. -1 is the default, and 0 or any other below it is as fast as it goes.
    int TargetFrameRate = DefaultFrameRate;
    int VSyncCount = 1; // 0: do not wait for the screen's refresh
    bool NeverSleep = false;
};

/// What the phone tells about itself. The "device" section of conditions.json
/// overrides "language", "model" and "unsafeInsets".
class Device
{
public:
    static inline DisplaySettings Display;

    /// The system language as a two-letter code, such as "en" or "ja".
    static std::string Language();
    static std::string Model();
    /// Name and version.
    static std::string OperatingSystem();
    /// Made at first use and kept in the data folder, so two data folders are two
    /// phones. One for the whole start, whoever asks. Safe from any thread.
    static std::string UniqueIdentifier();
    /// Lets the next start of the phone read the identifier again.
    static void Forget();
    /// True unless conditions.json says "offline". Safe from any thread.
    static bool IsInternetReachable();

    /// The pixels that a notch or a system bar covers at the left, bottom, right
    /// and top; none by default.
    static Engine::Vector4 UnsafeInsets();

    static std::string Clipboard();
    static void SetClipboard(const std::string& text);
};

} // namespace Platform
