#pragma once

#include "engine/core/event.h"

#include <string>

namespace Platform
{

/// This process as the phone sees it: in front, in the background or quitting.
/// Main thread only.
class Application
{
public:
    /// True on going to the background and false on coming back; only on a
    /// change.
    static inline Engine::Event<bool> OnPause;
    /// Raised once, before the process ends in order. Work already given to
    /// workers still finishes afterwards.
    static inline Engine::Event<> OnQuitting;

    /// "1.20.10"
    static std::string Version();
    static bool IsPaused();
    static bool IsQuitRequested();
    /// Real seconds since the process started, for reports of how long the start took.
    static double SecondsSinceStart();

    /// Ends the main loop after this frame.
    static void Quit();
    /// The same, when the game cannot go on: the reason is logged and, when the
    /// process ends, told to the player. Nothing is saved on the way out.
    static void Stop(const std::string& reason);
    /// Empty unless the game was stopped.
    static const std::string& StopReason();
    /// Leaves the screen as the home key would. The pause is reported before the
    /// next frame.
    static void MoveToBackground();
    /// Aborts the process, as a crash would.
    [[noreturn]] static void ForceCrash();

    /// Hands an http, https or mailto address to the system. Any other address is
    /// refused with an error in the log.
    static void OpenUrl(const std::string& url);
    /// Opens a draft in the mail app; escapes the three parts itself.
    static void OpenMail(const std::string& to, const std::string& subject, const std::string& body);

    /// Reports a change between front and background. For the window, the play
    /// driver and tests.
    static void SetPaused(bool paused);
    /// Back to a running application in front, as at launch.
    static void Reset();
};

} // namespace Platform
