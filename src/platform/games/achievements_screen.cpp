/*
 * Fills the rows of an achievements list from a map of percentages and destroys its own node when
 * the close button or the back key is used. Each row's node name is the id looked up in that map,
 * so renaming a row changes which achievement it shows.
 */
#include "platform/games/achievements_screen.h"

#include "engine/canvas/canvas_group.h"
#include "engine/input/input.h"

#include <fmt/core.h>

namespace Platform
{
using namespace Engine;

REGISTER_COMPONENT(AchievementsScreen);

namespace
{

constexpr float LockedAlpha = 0.6f;

}

void AchievementsScreen::WhenCreated()
{
    const auto leave = [this] { GetNode().Destroy(); };
    subscriptions += close->OnClick.Subscribe(leave);
    subscriptions += Input::OnBlockedBackKey.Subscribe(leave);
    backKey = Input::BlockBackKey();
}

void AchievementsScreen::Show(const Value& progress, bool signedIn)
{
    int won = 0;
    for (const Node* row : rows->Children())
    {
        const Value& percentage = progress[row->Name()];
        // Anything that is not a number counts as locked, and so does 99.9.
        const bool complete = percentage.IsNumber() && percentage.AsDouble() >= 100;
        row->Find("Won")->SetActive(complete);
        row->Find("Locked")->SetActive(!complete);
        row->RequireComponent<CanvasGroup>().Alpha = complete ? 1 : LockedAlpha;
        won += complete ? 1 : 0;
    }
    count->SetText(fmt::format("{} / {}", won, rows->Children().size()));
    summary->SetActive(signedIn);
    signedOut->SetActive(!signedIn);
}

}
