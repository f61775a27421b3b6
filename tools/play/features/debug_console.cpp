/*
 * Drives the debug console in two ways: console-tap goes through fingers on the screen, while
 * run-option and set-option look the option up by name and call it directly. Tapping rereads the
 * open console's button places after every drag, since a drag moves the list. An unknown name ends
 * the command through Fail, and each direct call is followed by a game step so that its effect can
 * show.
 */
#include "engine/console/debug_console.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "play/command.h"
#include "play/game.h"
#include "play/touch.h"

#include <algorithm>

namespace Play
{
using namespace Engine;

namespace
{

DebugOption OptionNamed(const std::string& name)
{
    for (const DebugOption& option : DebugOptions::All())
        if (option.Name == name)
            return option;
    Fail("there is no debug option called {}", name);
}

DebugConsole::Place PlaceOf(const std::string& name)
{
    if (!DebugConsole::Current())
        Fail("the debug console is closed");
    const auto& buttons = DebugConsole::Current()->Buttons();
    if (!buttons.contains(name))
        Fail("the debug console shows no button called {}", name);
    return buttons.at(name);
}

// Swipes vertically from the middle of the screen, away from the wanted point. On a screen 1000
// high the start is y 500; a button at y 200 gives a way of +400, so the finger moves to 600, 700,
// 800 and 900. The 0.8 keeps both ends on the screen.
void DragTowards(Game& game, Vector2 wanted)
{
    constexpr int steps = 4;
    const Vector2 start = Screen::Size() / 2.0f;
    const Vector2 way(0, (wanted.y < start.y ? 0.8f : -0.8f) * start.y);
    Input::FeedFingerDown(0, start);
    for (int step = 1; step <= steps; ++step)
    {
        game.Step();
        Input::FeedFingerMove(0, start + way * (static_cast<float>(step) / steps));
    }
    Input::FeedFingerUp(0, start + way);
    game.Step(3);
}

void TapButtons(Call& call)
{
    constexpr int mostDrags = 30;
    while (!call.AtEnd())
    {
        const std::string name = call.Text();
        for (int drags = 0; !PlaceOf(name).IsInView; ++drags)
        {
            // Tested before the drag, so 30 drags are made and the command fails if the button is
            // still out of view after the last.
            if (drags == mostDrags)
                Fail("{} cannot be scrolled into view", name);
            DragTowards(call.Game(), PlaceOf(name).Middle);
        }
        Tap(call.Game(), PlaceOf(name).Middle);
    }
}

void RunOption(Call& call)
{
    const DebugOption option = OptionNamed(call.Text());
    if (!option.Run)
        Fail("{} is not a button", option.Name);
    Log::Guard(option.Run);
    call.Game().Step();
}

void SetOption(Call& call)
{
    const DebugOption option = OptionNamed(call.Text());
    if (!option.Set)
        Fail("{} is not an editable value", option.Name);
    // A word that matches a choice is written as its index: with choices Low, Mid and High, "High"
    // gives 2. Choices go first, so a choice whose text is a number still means its position. The
    // end test must precede *choice, and a word that is no choice stays unread for Number.
    const auto choice = std::ranges::find(option.Choices, call.Peek().Text);
    const bool isChoice = choice != option.Choices.end() && call.TakeIf(*choice);
    const double value = isChoice ? static_cast<double>(choice - option.Choices.begin()) : call.Number();
    Log::Guard([&] { option.Write(value); });
    call.Game().Step();
}

const Command commands[] = {
    {"console-tap BUTTON...", "tap the open debug console's buttons, dragging its list as needed", TapButtons},
    {"run-option NAME", "run a debug option without the console", RunOption},
    {"set-option NAME VALUE", "write a debug option without the console", SetOption},
};

const Probe option{"option NAME", "what the debug console shows for it", [](Call& call) {
                       const DebugOption found = OptionNamed(call.Text());
                       return found.Run ? found.Name : found.Shown();
                   }};

}
}
