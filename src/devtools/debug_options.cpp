/*
 * Connects the developer tools to the game's launch and keeps the console's option container. A
 * static initializer registers the hooks; Init then creates the container, whose constructor lists
 * the options. Their actions reach the game through the DebugTargets functions, which check that a
 * city is open.
 */
#include "devtools/debug_options.h"

#include "app/session/launch.h"
#include "devtools/developer_user_detection_model.h"

#include "app/session/game_context.h"
#include "app/session/game_session.h"
#include "engine/console/debug_options.h"
#include "engine/core/frame.h"

namespace Fennowick
{

namespace
{

// The game knows nothing of the developer tools: they hand it their console and the detection of developers here.
[[maybe_unused]] const bool registered = RegisterDeveloperHooks({
    .AfterFirstLoad = VelmoraDebugOptions::Init,
    .DetectDevelopers = [](IFirebaseAuthStateProvider& signIn) -> Owned<Utils::IDeveloperDetectionModel> {
        auto model = MakeOwned<DeveloperUserDetectionModel>(signIn);
        model->SetDeveloperSettings(RemoteDeveloperSettings::Instance());
        return model;
    },
});

}

void VelmoraDebugOptions::Init()
{
    static Owned<VelmoraDebugOptions> instance;
    // Static, so calling Init again does not subscribe twice. The container is released at
    // shutdown instead of waiting for static destruction.
    static const Subscription shutdown = Frame::OnShutdown().Subscribe([] { instance.Reset(); });
    instance = MakeOwned<VelmoraDebugOptions>();
}

VelmoraDebugOptions::VelmoraDebugOptions()
{
    AddCurrencyOptions();
    AddGameplayOptions();
    AddEventOptions();
    AddCardOptions();
    AddSystemOptions();
    AddBenchmarkOptions();
    AddWorkstationOptions();
    AddSaveOptions();
    AddUtilityOptions();
    AddCloudOptions();
}

void VelmoraDebugOptions::AddButton(std::string category, std::string name, std::function<void()> action)
{
    DebugOptions::Add(this, {.Category = std::move(category), .Name = std::move(name), .Run = std::move(action)});
}

GameContext* DebugTargets::OpenCity()
{
    GameContext* city = GameContext::Current();
    // A context can be current while it is still opening, so its Initialized flag is checked too.
    return city && city->Initialized ? city : nullptr;
}

GameContext& DebugTargets::City()
{
    if (!OpenCity())
        throw InvalidOperationError("No city is open.");
    return *OpenCity();
}

GameSession& DebugTargets::Session()
{
    // Called only for its exception: without an open city the session is not reached.
    City();
    return *GameSession::Current();
}

}
