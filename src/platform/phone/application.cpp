/*
 * Holds the state of the process in a few variables without a lock: whether it is in the
 * background, whether it should quit, and why it was stopped. Quit and Stop only leave a request
 * that others poll. During a run the pause state changes in SetPaused alone, which tells the
 * listeners and then saves the preferences.
 */
#include "platform/phone/application.h"

#include "engine/core/log.h"
#include "engine/core/threads.h"
#include "platform/phone/phone.h"
#include "platform/phone/preferences.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>

namespace Platform
{
namespace
{

// Set before main, as the process starts.
const auto processStart = std::chrono::steady_clock::now();
bool inBackground = false;
bool quitRequested = false;
std::string stopReason;

std::string Escaped(std::string_view text)
{
    // Anything outside this list is escaped byte by byte: "a b&c" becomes "a%20b%26c", so a text
    // cannot end its own part of the address.
    constexpr std::string_view Plain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~@";
    std::string escaped;
    for (const char c : text)
    {
        if (Plain.find(c) != std::string_view::npos)
            escaped += c;
        else
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return escaped;
}

} // namespace

std::string Application::Version()
{
    return HARBOURDALE_VERSION;
}

double Application::SecondsSinceStart()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - processStart).count();
}

bool Application::IsPaused()
{
    return inBackground;
}

bool Application::IsQuitRequested()
{
    return quitRequested;
}

void Application::Quit()
{
    quitRequested = true;
}

void Application::Stop(const std::string& reason)
{
    Engine::Log::Error("The game stops: {}", reason);
    // A reason also keeps the end of Phone from saving the preferences; an empty one would count
    // as an ordinary quit.
    stopReason = reason;
    quitRequested = true;
}

const std::string& Application::StopReason()
{
    return stopReason;
}

void Application::MoveToBackground()
{
    Phone::Shell().Minimise();
    // Without a window manager, minimising raises no event.
    Engine::Threads::PostToMainThread([] { SetPaused(true); });
}

void Application::ForceCrash()
{
    std::abort();
}

void Application::OpenUrl(const std::string& url)
{
    const bool known = url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:");
    // Compared as unsigned, because a UTF-8 byte such as 0xC3 is negative in a signed char and
    // would pass for a control character.
    if (!known || std::ranges::any_of(url, [](unsigned char c) { return c < 0x20 || c == 0x7f; }))
    {
        Engine::Log::Error("[Application] Refused to open an address that is "
                           "neither a web page nor a mail.");
        return;
    }
    Phone::Shell().OpenUrl(url);
}

void Application::OpenMail(const std::string& to, const std::string& subject, const std::string& body)
{
    // A line break in the body arrives as %0A, so it gets through the check for control characters
    // in OpenUrl.
    OpenUrl(fmt::format("mailto:{}?subject={}&body={}", Escaped(to), Escaped(subject), Escaped(body)));
}

void Application::SetPaused(bool paused)
{
    // Stores the new state before the listeners run, so IsPaused already agrees with the event. A
    // repeated report ends here, as when both the window and MoveToBackground tell of the same
    // pause.
    if (std::exchange(inBackground, paused) == paused)
        return;
    Engine::Log::Guard([paused] { OnPause.Raise(paused); });
    // Comes after the event, so that preferences set by the listeners are saved too.
    if (paused)
        Preferences::Save();
}

void Application::Reset()
{
    inBackground = false;
    quitRequested = false;
    stopReason.clear();
}

} // namespace Platform
