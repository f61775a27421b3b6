#pragma once

#include "platform/phone/shell.h"
#include "platform/window/command_line.h"
#include "platform/window/wheel_pinch.h"

struct SDL_Window;
union SDL_Event;

namespace Platform
{

/// The desktop window that stands for the phone's screen, with its OpenGL ES 3 context. The mouse is a finger, the
/// wheel pinches, Escape is the back key, and minimising pauses. Closing it, SIGINT and SIGTERM ask the application to
/// quit.
class Window : public IShell
{
public:
    /// Throws std::runtime_error, in words for the player, when there is no display or no OpenGL ES 3.
    explicit Window(WindowSize size);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window() override;

    /// It is made hidden, so that a start that fails shows nothing.
    void Show();
    /// Hands what has happened since the last frame to the input and the application.
    void HandleEvents();
    /// Shows the frame just drawn, under the device's display settings.
    void Swap();

    void Minimise() override;
    void BringToFront() override;
    void OpenUrl(const std::string& url) override;
    std::string Clipboard() override;
    void SetClipboard(const std::string& text) override;
    std::string Language() override;

private:
    void Close();
    void Handle(const SDL_Event& event);
    void HandleWindowEvent(int kind);
    void HandleMouse(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);
    void ReportSize();
    void LetGo();
    void Wake();
    Engine::Vector2 PixelSize() const;
    Engine::Vector2 PixelAt(int x, int y) const;

    SDL_Window* window = nullptr;
    void* context = nullptr;
    WheelPinch pinch;
    bool mouseDown = false;
    Engine::Vector2 reportedSize{0};
    int swapInterval = -1;
};

}
