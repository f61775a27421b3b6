#pragma once

#include "engine/canvas/text.h"
#include "engine/scene/node.h"
#include "foundation/prelude.h"

namespace Fennowick
{

/// Covers the screen while the services start and the game session is built, at launch and after every reload. It takes
/// itself away when the city has opened, and never keeps the player longer than that.
class LoadingScene final : public Component
{
public:
    /// On the very first run of the app, waits up to ten seconds for the remote configuration. The start-up does
    /// without.
    static Routine WaitForRemoteConfig();

    static void Describe(auto& fields, auto& self)
    {
        fields("gameLogo", self.gameLogo)("version", self.version)("meta", self.meta);
    }

private:
    void WhenCreated() override;
    void WhenStarted() override { StartCoroutine(Load()); }
    Routine Load();

    Handle<Node> gameLogo;
    Handle<Text> version;
    Handle<Text> meta;
    Subscription cityOpened;
};

/// For a node that is kept across scenes but must not outlive the game session.
class DestroyOnReload final : public Component
{
    void WhenCreated() override;
};

}
