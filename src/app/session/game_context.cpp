#include "app/session/game_context.h"

#include "app/save/game_save_data.h"
#include "app/save/migration_feedback.h"
#include "app/save/persistence_interface.h"
#include "app/session/application_session.h"
#include "app/session/game_session.h"
#include "city/management/management_center_model.h"
#include "city/map/map_model.h"
#include "city/setup/map_manager.h"
#include "cityview/panels/cities/city_management_ui_controller.h"
#include "cityview/panels/entrance/map_entrance_ui_controller.h"
#include "cityview/panels/management/management_center_ui_controller.h"
#include "cityview/panels/map_ui_controller.h"
#include "cityview/panels/venue/map_attraction_ui_controller.h"
#include "economy/boosts/timed_boost_manager.h"
#include "economy/idle/idle_reward_manager.h"
#include "economy/production/currency_generation_info.h"
#include "economy/wallets/player.h"
#include "engine/scene/node.h"
#include "foundation/timers/coroutine_runner.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/play_counters.h"
#include "ui/hud/persistent_ui_controller.h"
#include "ui/settings/settings_ui_controller.h"
#include "ui/ui_manager.h"

namespace Fennowick
{

namespace
{

Owned<IdleRewardManager> CreateIdleRewardManager(GameContextData& city, ICurrencyGenerationInfo& production)
{
    const GameSession& session = *GameSession::Current();
    IIdleRewardSettings& settings = RemoteIdleRewardSettings::Instance();
    const IDateTimeProvider& clock = DateTimeProvider::Instance();
    auto earnings =
        MakeOwned<MapIdleRewardManager>(city.Id, city.IdleReward, settings, clock, production.SoftCurrencyWallet(),
                                        session.TimedBoostManager->IncomeBoost(), production);
    return MakeOwned<IdleRewardManager>(city.Id, settings, clock, *ApplicationSession::AdManager, production,
                                        session.TutorialState(), *session.Analytics, AnalyticsManager::Instance(),
                                        std::move(earnings));
}

}

Event<> GameContext::OnGameContextInitialized;

GameContext::GameContext(GameSessionData& gameSessionData, std::map<MapId, GameContextData>& allGameData,
                         GameContextData& data, ATT::IAppTrackingTransparencyModel& att, IPersistence& persistence)
    : gameSessionData(gameSessionData), allGameData(allGameData), data(data), att(att), persistence(persistence)
{
    subscriptions += ApplicationSession::OnPause.Subscribe([this](bool paused) { HandlePause(paused); });
}

GameContext* GameContext::Current()
{
    const GameSession* session = GameSession::Current();
    return session ? session->ActiveContext.Get() : nullptr;
}

MapId GameContext::Id() const
{
    return data.Id;
}

void GameContext::BuildGameScene()
{
    GameSession& session = *ApplicationSession::GameSession;
    node = Node::Create("GameContext", &session.GetNode());
    CoroutineRunner = node->AddComponent<Velmora::CoroutineRunner>();

    MapManager = MakeOwned<Fennowick::MapManager>(allGameData, data, session.Player->WalletsManager, att);
    subscriptions += MapManager->ManagementCenter->OnEntityBuilt.Subscribe([this] { FlushNextFrame(); });
    subscriptions += MapManager->OnGameContextChangeRequest.Subscribe([this] { FlushNextFrame(); });
    subscriptions += MapManager->OnInitializationComplete.Subscribe([this] { HandleMapInitializationComplete(); });
    MapManager->Initialize();
    // PENDING(events/calendar): CalendarManager over gameSessionData.SportsCalendar
}

void GameContext::HandleMapInitializationComplete()
{
    IdleReward = CreateIdleRewardManager(data, MapManager->ActiveMap->CurrencyGenerationInfo());
    // PENDING(offers/placements): AdPlacementsManager; Initialize() if the tutorial's FinalExplanation is complete
    // PENDING(progression/quests): QuestManager over data.Id and gameSessionData, then Initialize()
    // PENDING(progression/achievements): AchievementManager over gameSessionData and PlatformAuth, then Initialize()

    Initialized = true;
    OnGameContextInitialized.Raise();
    if (IsDisposed())
        return;
    AfterGameSceneInitialization();
    InitializeNotifications();
}

void GameContext::AfterGameSceneInitialization()
{
    std::vector<Handle<INonStackableUI>> mainPanels;
    // PENDING(events/calendar): mainPanels.emplace_back(the calendar screen's controller)
    // PENDING(progression/quests): mainPanels.emplace_back(the quests screen's controller)
    // PENDING(offers/shop): mainPanels.emplace_back(the shop's controller), then the exchange popup's
    // PENDING(offers/placements): mainPanels.emplace_back(the production multiplier's controller)
    const MapUIController& cityPanels = *MapManager->MapUIController;
    mainPanels.insert(mainPanels.end(), {cityPanels.CityManagement, cityPanels.Attraction, cityPanels.Entrance,
                                         cityPanels.ManagementCenter});
    mainPanels.emplace_back(GameSession::Current()->UIManager->PersistentUIController->SettingsUI);
    nonStackableUIController = MakeOwned<NonStackableUIController>(std::move(mainPanels));
    IdleReward->Show();
    MigrationFeedbackManager = MakeOwned<Fennowick::MigrationFeedbackManager>();
    MigrationFeedbackManager->Initialize(*ApplicationSession::GameSession);
}

void GameContext::InitializeNotifications()
{
    // PENDING(services/notifications): the session's LocalNotificationManager
    // Initialize(LocalNotificationFactory::CreateAll(RemoteLocalNotificationSettings::Instance()))
}

void GameContext::HandlePause(bool paused)
{
    if (!paused)
        return;
    try
    {
        // PENDING(services/notifications): ScheduleAll() of the session's LocalNotificationManager, if it exists
    }
    catch (const std::exception& failure)
    {
        Log::Error("Error while scheduling notifications!");
        Log::Exception(failure);
    }
}

void GameContext::FlushNextFrame()
{
    // Not at once: a city change is announced before the new city has a record, and a text taken now would hold the
    // price paid without the city bought. By the next frame this context may be gone, but the store is not.
    Threads::PostToMainThread([store = Handle(persistence)] {
        if (store)
            store->Flush(false);
    });
}

void GameContext::WhenDisposed()
{
    subscriptions.Clear();
    nonStackableUIController.Reset();
    AdPlacementsManager.Reset();
    QuestManager.Reset();
    CalendarManager.Reset();
    MapManager.Reset();
    IdleReward.Reset();
    AchievementManager.Reset();
    MigrationFeedbackManager.Reset();
    if (node)
        node->Destroy();
}

}
