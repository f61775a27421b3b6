/*
 * Takes the launch, and every reload, from the loading scene to an open city. The routine waits
 * for the services, loads the main scene and then starts the game session. The scene unloads
 * itself only once the city reports that it is open. The wait for the remote configuration is a
 * separate routine that the loading itself does not call.
 */
#include "app/session/loading_scene.h"

#include "account/backend/firebase_manager.h"
#include "app/session/application_session.h"
#include "app/session/game_context.h"
#include "app/session/scene_names.h"
#include "engine/core/clock.h"
#include "engine/scene/scene.h"
#include "foundation/notifiers/connection_verifier.h"
#include "foundation/settings/remote_config_manager.h"
#include "platform/phone/application.h"
#include "platform/phone/preferences.h"

namespace Fennowick
{

REGISTER_COMPONENT(LoadingScene);
REGISTER_COMPONENT(DestroyOnReload);

void LoadingScene::WhenCreated()
{
    version->SetText(Platform::Application::Version());
    meta->GetNode().SetActive(false);
}

Routine LoadingScene::Load()
{
    const Task<> startUp = ApplicationSession::Initialize();
    while (!startUp.IsCompleted())
        co_yield NextFrame();
    // A failure ends this routine and is logged: there is no game to be had without the services.
    startUp.Result();

    co_yield WaitFor(Scenes::LoadAsync(SceneNames::Main));
    // Subscribed before the game starts, so that the event cannot be missed however early it
    // comes.
    cityOpened = GameContext::OnGameContextInitialized.Subscribe([this] {
        // One city is enough: later changes of city must not ask again for this scene to unload.
        cityOpened.Unsubscribe();
        // Only the launch is timed: a reload after a change of language comes whenever the player asks.
        static bool launched = false;
        if (!std::exchange(launched, true))
            Log::Info(fmt::format("The city is open, {:.2f} s after the start of the process",
                                  Platform::Application::SecondsSinceStart()));
        Scenes::UnloadAsync(SceneNames::Loading);
    });
    ApplicationSession::InitializeGame();
}

Routine LoadingScene::WaitForRemoteConfig()
{
    constexpr char FetchedKey[] = "RemoteConfigFetched";
    constexpr double PatienceSeconds = 10;

    if (Platform::Preferences::HasKey(FetchedKey))
        co_return;
    // Only the key's existence is tested above, so writing 0 before any wait makes this a single
    // attempt, even when there is no connection or time runs out.
    Platform::Preferences::SetInt(FetchedKey, 0);
    if (!ApplicationSession::ConnectionVerifier->HasConnection())
        co_return;

    const double deadline = Time::GameTime() + PatienceSeconds;
    while (!ApplicationSession::Firebase->RemoteConfig->FetchSuccessfulDuringThisSession())
    {
        if (Time::GameTime() > deadline)
            co_return;
        co_yield NextFrame();
    }
    Platform::Preferences::SetInt(FetchedKey, 1);
}

void DestroyOnReload::WhenCreated()
{
    subscriptions += ApplicationSession::OnReload.Subscribe([this] { GetNode().Destroy(); });
}

}
