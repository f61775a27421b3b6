/*
 * Draws the debug console and turns taps on it into actions. In each frame Update has the base
 * class call BuildWidgets, which lays out the tab bar and below it the keypad, the log or the
 * options. A tapped widget either changes the console's own state at once or leaves an action in
 * `request`, which Update runs after the ImGui frame has ended. `current` refers to the one
 * console that Show creates, and `buttons` is filled anew in each frame with the places of the
 * buttons.
 */
#include "engine/console/debug_console.h"

#include "engine/canvas/canvas.h"
#include "engine/console/log_history.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"

#include <charconv>
#include <imgui.h>

namespace Engine
{

REGISTER_COMPONENT(DebugConsole);

namespace
{

constexpr float RowHeight = 120;
constexpr float ValueWidth = 280;
constexpr size_t MostDigits = 16;
const ImVec4 HeadingColor{1, 0.82f, 0.25f, 1};
const ImVec4 LitColor{0.13f, 0.45f, 0.79f, 1};

Handle<DebugConsole> current;

ImVec4 ColorOf(LogLevel level)
{
    if (level == LogLevel::Info)
        return {0.85f, 0.88f, 0.95f, 1};
    return level == LogLevel::Warning ? HeadingColor : ImVec4(1, 0.45f, 0.42f, 1);
}

float Gap()
{
    return ImGui::GetStyle().ItemSpacing.x;
}

/// The width of each of that many buttons that share a line.
float Share(int count)
{
    // With 1000 units and a gap of 14, three buttons get (1000 - 28) / 3 = 324 each.
    return (ImGui::GetContentRegionAvail().x - Gap() * static_cast<float>(count - 1)) / static_cast<float>(count);
}

/// A text in the middle of a row's height. The cursor stays at the row's start.
void RowLabel(const std::string& text, float indent)
{
    // Drawing straight into the window's list leaves the layout alone, so the caller must fill the
    // row itself with a button or a Dummy.
    const ImVec2 row = ImGui::GetCursorScreenPos();
    const ImVec2 at(row.x + indent, row.y + (RowHeight - ImGui::GetFontSize()) / 2);
    ImGui::GetWindowDrawList()->AddText(at, ImGui::GetColorU32(ImGuiCol_Text), text.c_str());
}

/// An option is read every frame, so a failure to read it is shown and not logged.
std::string ShownOrMark(const DebugOption& option)
{
    try
    {
        return option.Shown();
    }
    catch (const std::exception&)
    {
        return "?";
    }
}

}

void DebugConsole::Show(Tab tab)
{
    if (!current)
    {
        Node& top = Template("DebugConsole").Instantiate();
        top.KeepAcrossScenes();
        current = top.GetComponentInChildren<DebugConsole>();
    }
    current->tab = tab;
}

DebugConsole* DebugConsole::Current()
{
    return current.Get();
}

void DebugConsole::WhenCreated()
{
    ImGuiPanel::WhenCreated();
    backKey = Input::BlockBackKey();
    subscriptions += Input::OnBlockedBackKey.Subscribe([this] { HandleBackKey(); });
}

void DebugConsole::HandleBackKey()
{
    // An option may have opened one of the phone's own screens over the console.
    if (Canvas::HitTest(Screen::Size() / 2.0f) != &GetNode())
        return;
    if (edited)
        edited.reset();
    else
        Close();
}

void DebugConsole::Close()
{
    Canvas::RootOf(GetNode())->GetNode().Destroy();
}

void DebugConsole::Update()
{
    ImGuiPanel::Update();
    // Emptied before it runs, so an action that fails is not repeated in the next frame.
    if (const auto action = std::exchange(request, nullptr))
        Log::Guard(action);
}

void DebugConsole::BuildWidgets()
{
    buttons.clear();
    BuildTabBar();
    // An open keypad hides both tabs; a tap on a tab has already cleared `edited` above, so its
    // page shows in the same frame.
    if (edited)
        BuildKeypad();
    else if (tab == Tab::Console)
        BuildLog();
    else
        BuildOptions();
}

bool DebugConsole::Button(const std::string& name, const std::string& label, float width, bool isLit)
{
    PrepareGlyphs(label);
    ImGui::PushStyleColor(ImGuiCol_Button, isLit ? LitColor : ImGui::GetStyleColorVec4(ImGuiCol_Button));
    // Only the part from ### on makes the ImGui identity. A tap takes two frames, and a value that
    // changed its label in between would otherwise lose it.
    const bool tapped = ImGui::Button((label + "###" + name).c_str(), {width, RowHeight});
    ImGui::PopStyleColor();

    const ImVec2 corner = ImGui::GetItemRectMin();
    const ImVec2 middle(corner.x + width / 2, corner.y + RowHeight / 2);
    // With its upper and lower edge swapped, the rectangle overlaps the clip area only if the
    // middle lies more than one unit inside it vertically. For a list from 100 to 500, a middle at
    // 499.5 is out of view.
    buttons[name] = {ToScreen({middle.x, middle.y}),
                     ImGui::IsRectVisible({middle.x, middle.y + 1}, {middle.x + 1, middle.y - 1})};
    return tapped;
}

void DebugConsole::BuildTabBar()
{
    const float width = Share(3);
    for (const auto& [name, id] : {std::pair{"Console", Tab::Console}, {"Options", Tab::Options}})
    {
        if (Button(name, name, width, tab == id))
        {
            tab = id;
            edited.reset();
        }
        ImGui::SameLine();
    }
    // Destroying the console here would pull it away in mid-frame, so closing waits as a request.
    if (Button("Close", "Close", width))
        request = [this] { Close(); };
    ImGui::Separator();
}

void DebugConsole::BuildLogLine(const LogEntry& entry)
{
    const std::string text = entry.ExceptionType.empty() ? entry.Message : entry.ExceptionType + ": " + entry.Message;
    PrepareGlyphs(text);
    ImGui::PushStyleColor(ImGuiCol_Text, ColorOf(entry.Level));
    ImGui::TextWrapped("%s", text.c_str());
    ImGui::PopStyleColor();
}

void DebugConsole::BuildLog()
{
    ImGui::BeginChild("Log", {0, -RowHeight - Gap()});
    ImGui::SetWindowFontScale(0.85f);
    for (const LogEntry& entry : LogHistory::Entries())
        BuildLogLine(entry);
    // Follows the newest entry only while the list stands at its end. ScrollByDrag comes later, so
    // a drag replaces this target.
    if (ImGui::GetScrollY() >= ImGui::GetScrollMaxY())
        ImGui::SetScrollHereY(1);
    ScrollByDrag();
    ImGui::EndChild();

    if (Button("Clear", "Clear", Share(1)))
        LogHistory::Clear();
}

void DebugConsole::BuildOptions()
{
    ImGui::BeginChild("Options", {0, -RowHeight - Gap()});
    std::string category;
    const float halfLine = Share(2);
    bool lineHasRoom = false;
    for (const DebugOption& option : DebugOptions::All())
    {
        // The options come sorted by category, so a heading is due whenever it changes.
        if (std::exchange(category, option.Category) != option.Category)
        {
            ImGui::TextColored(HeadingColor, "%s", category.c_str());
            lineHasRoom = false;
        }
        // Buttons with short names stand two to a line.
        const bool isSmall = option.Run && ImGui::CalcTextSize(option.Name.c_str()).x < halfLine - 2 * Gap();
        if (isSmall && lineHasRoom)
            ImGui::SameLine();
        // Of three small buttons in a row, the first leaves room, the second takes it and the
        // third starts a new line.
        lineHasRoom = isSmall && !lineHasRoom;

        if (!option.Run)
            BuildValue(option);
        else if (Button(option.Name, option.Name, isSmall ? halfLine : Share(1)))
            request = option.Run;
    }
    ScrollByDrag();
    ImGui::EndChild();

    // Most options answer only in the log.
    ImGui::Separator();
    ImGui::BeginChild("Latest", {0, 0}, false, ImGuiWindowFlags_NoScrollbar);
    ImGui::SetWindowFontScale(0.85f);
    if (const std::vector<LogEntry> log = LogHistory::Entries(); !log.empty())
        BuildLogLine(log.back());
    ImGui::EndChild();
}

void DebugConsole::BuildValue(const DebugOption& option)
{
    const std::string shown = ShownOrMark(option);
    const float line = Share(1);
    RowLabel(option.Name, 0);
    if (option.Text)
    {
        PrepareGlyphs(shown);
        RowLabel(shown, line - ImGui::CalcTextSize(shown.c_str()).x);
        ImGui::Dummy({line, RowHeight});
        return;
    }

    // The option is copied, because the list it lies in is gone when Update runs the request.
    const auto stepBy = [&](double step) { request = [option, step] { option.Write(option.Get() + step); }; };
    ImGui::SetCursorPosX(line - ValueWidth - 2 * (RowHeight + Gap()));
    if (Button(option.Name + "-", "-", RowHeight))
        stepBy(-1);
    ImGui::SameLine();
    // A value with choices is changed by - and + alone; a free one opens the keypad.
    if (Button(option.Name, shown, ValueWidth, option.Choices.empty()) && option.Choices.empty())
    {
        edited = option;
        typed.clear();
    }
    ImGui::SameLine();
    if (Button(option.Name + "+", "+", RowHeight))
        stepBy(1);
}

void DebugConsole::BuildKeypad()
{
    ImGui::TextColored(HeadingColor, "%s (now %s)", edited->Name.c_str(), ShownOrMark(*edited).c_str());
    RowLabel(typed + "_", Gap());
    ImGui::Dummy({Share(1), RowHeight});

    const float width = Share(3);
    for (int column = 0; const char key : std::string_view("789456123-0."))
    {
        if (column++ % 3 != 0)
            ImGui::SameLine();
        // The button comes first in the condition, so it is laid out even when no further digit
        // fits.
        if (const std::string name(1, key); Button(name, name, width) && typed.size() < MostDigits)
            typed += key;
    }
    if (Button("Erase", "Erase", width) && !typed.empty())
        typed.pop_back();
    ImGui::SameLine();
    const bool cancelled = Button("Cancel", "Cancel", width);
    ImGui::SameLine();

    double value = 0;
    const auto [end, error] = std::from_chars(typed.data(), typed.data() + typed.size(), value);
    // The whole text must be a number: "1-2" stops at the minus sign, and an empty text is an
    // error.
    const bool isNumber = error == std::errc() && end == typed.data() + typed.size();
    const bool confirmed = Button("OK", "OK", width, isNumber) && isNumber;
    if (confirmed)
        request = [option = *edited, value] { option.Write(value); };
    // Last, because the request above still copies from `edited`.
    if (confirmed || cancelled)
        edited.reset();
}

}
