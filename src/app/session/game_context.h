#pragma once

#include "economy/ids/map_id.h"
#include "foundation/prelude.h"

#include <map>

namespace Velmora
{
class CoroutineRunner;

namespace ATT
{
class IAppTrackingTransparencyModel;
}
}

namespace Fennowick
{

class AchievementManager;
class AdPlacementsManager;
class CalendarManager;
class IdleRewardManager;
class IPersistence;
class MapManager;
class MigrationFeedbackManager;
class NonStackableUIController;
class QuestManager;
struct GameContextData;
struct GameSessionData;

/// The open city, and the features that last as long as it. While its scene loads only the map manager and the calendar
/// exist; the other members test false until it is `Initialized`. Only this class assigns them.
class GameContext : public Disposable
{
public:
    /// Raised each time a city has finished opening.
    static Event<> OnGameContextInitialized;

    Handle<Velmora::CoroutineRunner> CoroutineRunner;
    Owned<Fennowick::MapManager> MapManager;
    Owned<IdleRewardManager> IdleReward;
    Owned<Fennowick::AdPlacementsManager> AdPlacementsManager;
    Owned<Fennowick::QuestManager> QuestManager;
    Owned<Fennowick::CalendarManager> CalendarManager;
    Owned<Fennowick::AchievementManager> AchievementManager;
    Owned<Fennowick::MigrationFeedbackManager> MigrationFeedbackManager;
    bool Initialized = false;

    GameContext(GameSessionData& gameSessionData, std::map<MapId, GameContextData>& allGameData, GameContextData& data,
                ATT::IAppTrackingTransparencyModel& att, IPersistence& persistence);

    /// Null when no city is open.
    static GameContext* Current();

    MapId Id() const;
    /// Begins to load the city. Called once, by the session.
    void BuildGameScene();

private:
    void WhenDisposed() override;

    void HandleMapInitializationComplete();
    void InitializeAdPlacements();
    void AfterGameSceneInitialization();
    void InitializeNotifications();
    void HandlePause(bool paused);
    void FlushNextFrame();

    GameSessionData& gameSessionData;
    std::map<MapId, GameContextData>& allGameData;
    GameContextData& data;
    ATT::IAppTrackingTransparencyModel& att;
    IPersistence& persistence;
    Handle<Node> node;
    Owned<NonStackableUIController> nonStackableUIController;
};

}
