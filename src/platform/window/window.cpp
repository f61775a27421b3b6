#include "platform/window/window.h"

#include "engine/canvas/canvas.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "platform/phone/application.h"
#include "platform/phone/device.h"

#include <SDL.h>
#include <algorithm>
#include <csignal>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#ifdef __SANITIZE_ADDRESS__
#include <dlfcn.h>
#include <link.h>
#endif

namespace Platform
{
using Engine::Input;
using Engine::Vector2;

namespace
{

constexpr int MouseFinger = 0;
constexpr int FirstTouchFinger = 3; // after the mouse and the wheel's two
constexpr int SmallestSide = 120;

template <class T>
using SdlPointer = std::unique_ptr<T, decltype(&SDL_free)>;

/// Without a display SDL falls back on a driver that shows nothing, which would look like a hang.
bool HasScreenOrWantsNone()
{
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return (asked && asked == driver) || (driver != "offscreen" && driver != "dummy" && driver != "evdev");
}

/// The graphics driver keeps memory of its own for as long as it is loaded, and is unloaded as the window closes, with
/// the libraries that loaded it. LeakSanitizer then finds that memory held by nothing, in a library that is gone and
/// that no suppression can name. In a sanitized build every library stays loaded until the process ends, so that its
/// memory stays held, and a library's own leaks are named, and suppressed by its name.
void KeepLibrariesLoaded()
{
#ifdef __SANITIZE_ADDRESS__
    std::vector<std::string> files;
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void* into) {
            if (library->dlpi_name && *library->dlpi_name)
                static_cast<std::vector<std::string>*>(into)->emplace_back(library->dlpi_name);
            return 0;
        },
        &files);
    // Not while the list is walked, which holds the loader's lock.
    for (const std::string& file : files)
        dlopen(file.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
#endif
}

}

Window::Window(WindowSize size)
{
    // SDL turns these two into its quit event, unless they are ignored, as a shell leaves SIGINT for a background job.
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The Wayland library prints a complaint of its own when it is tried without a session.
    if (!SDL_getenv("SDL_VIDEODRIVER") && !SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || !HasScreenOrWantsNone())
    {
        Close();
        throw std::runtime_error("there is no display to open a window on (set DISPLAY, or use xvfb-run)");
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);

    window = SDL_CreateWindow("Harbourdale", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.Width, size.Height,
                              SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context)
    {
        const std::string reason = SDL_GetError();
        Close();
        throw std::runtime_error("cannot open a window with OpenGL ES 3: " + reason);
    }
    SDL_SetWindowMinimumSize(window, SmallestSide, SmallestSide);
    SDL_StopTextInput();
}

Window::~Window()
{
    Close();
}

void Window::Close()
{
    KeepLibrariesLoaded();
    if (context)
        SDL_GL_DeleteContext(context);
    if (window)
        SDL_DestroyWindow(window);
    SDL_Quit();
}

void Window::HandleEvents()
{
    for (SDL_Event event; SDL_PollEvent(&event);)
        Handle(event);
    ReportSize();
    pinch.Advance(std::min(reportedSize.x, reportedSize.y));
}

void Window::ReportSize()
{
    const Vector2 size = PixelSize();
    if (std::exchange(reportedSize, size) != size)
        Engine::Screen::Resize(static_cast<int>(size.x), static_cast<int>(size.y), Device::UnsafeInsets());
}

void Window::Show()
{
    SDL_ShowWindow(window);
    ReportSize();
}

void Window::Handle(const SDL_Event& event)
{
    switch (event.type)
    {
    case SDL_QUIT: Application::Quit(); break;
    case SDL_WINDOWEVENT: HandleWindowEvent(event.window.event); break;
    case SDL_KEYDOWN:
        if (!event.key.repeat && (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) &&
            !Application::IsPaused())
        {
            Input::FeedBackKey();
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEWHEEL: HandleMouse(event); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: HandleFinger(event); break;
    default: break;
    }
}

void Window::HandleWindowEvent(int kind)
{
    switch (kind)
    {
    case SDL_WINDOWEVENT_MINIMIZED:
        LetGo();
        Application::SetPaused(true);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: Application::SetPaused(false); break;
    default: break;
    }
}

void Window::HandleMouse(const SDL_Event& event)
{
    if (event.type == SDL_MOUSEWHEEL)
    {
        // Over the interface the two fingers would only press its buttons.
        const Vector2 pointer = PixelAt(event.wheel.mouseX, event.wheel.mouseY);
        if (!mouseDown && !Application::IsPaused() && !Engine::Canvas::HitTest(pointer))
            pinch.Turn(event.wheel.preciseY, pointer);
    }
    else if (event.type == SDL_MOUSEMOTION && mouseDown)
        Input::FeedFingerMove(MouseFinger, PixelAt(event.motion.x, event.motion.y));
    else if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT)
    {
        if (Application::IsPaused())
        {
            Wake();
            return;
        }
        pinch.Stop();
        mouseDown = true;
        Input::FeedFingerDown(MouseFinger, PixelAt(event.button.x, event.button.y));
    }
    else if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT && mouseDown)
    {
        mouseDown = false;
        Input::FeedFingerUp(MouseFinger, PixelAt(event.button.x, event.button.y));
    }
}

void Window::HandleFinger(const SDL_Event& event)
{
    if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return;

    const int finger = FirstTouchFinger + static_cast<std::uint16_t>(event.tfinger.fingerId);
    const Vector2 position = Vector2(event.tfinger.x, 1 - event.tfinger.y) * PixelSize();
    if (event.type == SDL_FINGERDOWN && Application::IsPaused())
        Wake();
    else if (event.type == SDL_FINGERDOWN)
        Input::FeedFingerDown(finger, position);
    else if (event.type == SDL_FINGERMOTION)
        Input::FeedFingerMove(finger, position);
    else
        Input::FeedFingerUp(finger, position);
}

// Without a window manager the window stays on the screen in the background, and nothing will ever restore it. A press
// on it brings the game back.
void Window::Wake()
{
    Application::SetPaused(false);
}

Vector2 Window::PixelSize() const
{
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    return {std::max(width, 1), std::max(height, 1)};
}

Vector2 Window::PixelAt(int x, int y) const
{
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(window, &width, &height);
    return (Vector2(x, height - 1 - y) + 0.5f) * PixelSize() / Vector2(width, height);
}

void Window::Swap()
{
    if (swapInterval != Device::Display.VSyncCount)
    {
        swapInterval = Device::Display.VSyncCount;
        SDL_GL_SetSwapInterval(swapInterval);
    }
    if (Device::Display.NeverSleep)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
    SDL_GL_SwapWindow(window);
}

void Window::Minimise()
{
    LetGo();
    SDL_MinimizeWindow(window);
}

void Window::BringToFront()
{
    SDL_RestoreWindow(window);
    SDL_RaiseWindow(window);
}

void Window::LetGo()
{
    pinch.Stop();
    mouseDown = false;
    Input::FeedCancel();
}

void Window::OpenUrl(const std::string& url)
{
    // SDL passes the address to the desktop's opener as one argument, without a shell.
    if (SDL_OpenURL(url.c_str()) != 0)
        Engine::Log::Warning("[Application] Nothing could open the address: {}", SDL_GetError());
}

std::string Window::Clipboard()
{
    return SdlPointer<char>(SDL_GetClipboardText(), SDL_free).get();
}

void Window::SetClipboard(const std::string& text)
{
    if (SDL_SetClipboardText(text.c_str()) != 0)
        Engine::Log::Error("[Application] Failed to set the clipboard: {}", SDL_GetError());
}

std::string Window::Language()
{
    const SdlPointer<SDL_Locale> locales(SDL_GetPreferredLocales(), SDL_free);
    return locales && locales->language && SDL_strlen(locales->language) == 2 ? locales->language : "en";
}

}
