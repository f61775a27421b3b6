#pragma once

#include <string>
#include <vector>

namespace Platform
{

/// What the phone's side asks of the desktop around the game. The window
/// implements it for real.
class IShell
{
public:
    virtual ~IShell() = default;

    virtual void Minimise() = 0;
    /// Shows the game again, in front of everything else.
    virtual void BringToFront() = 0;
    virtual void OpenUrl(const std::string& url) = 0;
    virtual std::string Clipboard() = 0;
    virtual void SetClipboard(const std::string& text) = 0;
    /// A two-letter code.
    virtual std::string Language() = 0;
};

/// The shell of tests and play scripts: it touches nothing outside the process,
/// and remembers what it was asked.
class RecordingShell : public IShell
{
public:
    std::vector<std::string> OpenedUrls;
    std::string ClipboardText;
    std::string SystemLanguage = "en";
    int BroughtToFront = 0;

    void Minimise() override {}
    void BringToFront() override { ++BroughtToFront; }
    void OpenUrl(const std::string& url) override { OpenedUrls.push_back(url); }
    std::string Clipboard() override { return ClipboardText; }
    void SetClipboard(const std::string& text) override { ClipboardText = text; }
    std::string Language() override { return SystemLanguage; }
};

} // namespace Platform
