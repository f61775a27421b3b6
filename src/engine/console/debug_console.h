#pragma once

#include "engine/console/debug_options.h"
#include "engine/console/imgui_panel.h"
#include "engine/core/log.h"

#include <map>

namespace Engine
{

/// The developers' console: the log on one tab, every debug option on the other. It covers the game, also across a
/// reload, until its button or the back key closes it. A phone has no keyboard, so values are typed on its own keypad.
class DebugConsole final : public ImGuiPanel
{
public:
    enum class Tab
    {
        Console,
        Options,
    };

    /// Where a button lies, in screen pixels.
    struct Place
    {
        Vector2 Middle{0};
        /// False while it is scrolled out of its list.
        bool IsInView = false;
    };

    static void Show(Tab tab);
    /// Null while it is closed.
    static DebugConsole* Current();

    /// The buttons of the last frame, by name. A value has three: "Name", "Name-" and "Name+".
    const std::map<std::string, Place>& Buttons() const { return buttons; }

private:
    void WhenCreated() override;
    void WhenDestroyed() override { backKey = nullptr; }
    void Update() override;
    void BuildWidgets() override;

    void BuildTabBar();
    void BuildLog();
    void BuildOptions();
    void BuildValue(const DebugOption& option);
    void BuildKeypad();
    void BuildLogLine(const LogEntry& entry);
    bool Button(const std::string& name, const std::string& label, float width, bool isLit = false);
    void HandleBackKey();
    void Close();

    Tab tab = Tab::Console;
    /// The value that the keypad is open for, and what has been typed.
    std::optional<DebugOption> edited;
    std::string typed;
    /// What was asked for in this frame. It may fail or reload the game, so it waits until the widgets are done.
    std::function<void()> request;
    std::map<std::string, Place> buttons;
    std::shared_ptr<void> backKey;
};

}
