#pragma once

#include "economy/ids/map_id.h"
#include "economy/open_city.h"
#include "foundation/persistence/game_save_file.h"
#include "foundation/prelude.h"

#include <map>
#include <memory>

namespace Velmora
{
class CoroutineRunner;

namespace Notifications
{
class INotificationPermissionRequestModel;
}
}

namespace Fennowick
{

class Analytics;
class AudioModel;
class CameraManager;
class CatalogModel;
class CloseGamePopupManager;
class CloudBackupManager;
class CloudSaveManager;
class CollectibleCardBoostManager;
class CollectibleCardManager;
class FindTobbinManager;
class GameContext;
class IAdPlacementsWrapper;
class IGameBalance;
class IManagementCenterWrapper;
class IMapModelWrapper;
class IPersistence;
class IRewardFulfillmentModel;
class ISportsLocalNotification;
class ITutorialStepStateProvider;
class MigrationFeedbackModel;
class NotificationIncentiveManager;
class OfferManager;
class Player;
class RemoteRewardModel;
class ReviewManager;
class SeasonalThemeModel;
class ShopManager;
class TimedBoostManager;
class TimePlayedAnalytics;
class TutorialModel;
class UIManager;
struct GameContextData;
struct GameSessionData;

/// One loaded save, and everything that lasts as long as it: the wallets, the interface, the session-wide features and
/// the city that is open. A reload ends it and builds another. A member tests false until its build step has run; only
/// this class assigns them.
class GameSession : public Disposable, public IOpenCity
{
public:
    /// Raised once a session, while the saved city is still loading. For the city, see
    /// `GameContext::OnGameContextInitialized`.
    static Event<> OnGameSessionInitialized;
    /// Another city has begun to open.
    Event<> OnGameContextChange;

    Owned<GameContext> ActiveContext;
    Handle<Velmora::CoroutineRunner> CoroutineRunner;
    Owned<Fennowick::UIManager> UIManager;
    Owned<Fennowick::ShopManager> ShopManager;
    Owned<Fennowick::OfferManager> OfferManager;
    Owned<ISportsLocalNotification> LocalNotification;
    Owned<Notifications::INotificationPermissionRequestModel> NotificationPermissionManager;
    Owned<Fennowick::NotificationIncentiveManager> NotificationIncentiveManager;
    Owned<Fennowick::Player> Player;
    Owned<CatalogModel> ItemCatalog;
    Owned<Fennowick::Analytics> Analytics;
    Owned<IGameBalance> Balance;
    Owned<Fennowick::CloudSaveManager> CloudSaveManager;
    Owned<Fennowick::CloseGamePopupManager> CloseGamePopupManager;
    Owned<Fennowick::TimedBoostManager> TimedBoostManager;
    Owned<Fennowick::CollectibleCardBoostManager> CollectibleCardBoostManager;
    Owned<IManagementCenterWrapper> ManagementCenterWrapper;
    Owned<IMapModelWrapper> MapModelWrapper;
    Owned<IAdPlacementsWrapper> AdPlacementsWrapper;
    Owned<Fennowick::CameraManager> CameraManager;
    Owned<Fennowick::TutorialModel> TutorialModel;
    Owned<Fennowick::AudioModel> AudioModel;
    Owned<Fennowick::ReviewManager> ReviewManager;
    Owned<Fennowick::MigrationFeedbackModel> MigrationFeedbackModel;
    Owned<RemoteRewardModel> RemoteReward;
    Owned<Fennowick::FindTobbinManager> FindTobbinManager;
    Owned<Fennowick::CollectibleCardManager> CollectibleCardManager;
    Owned<SeasonalThemeModel> SeasonalTheme;
    Owned<IRewardFulfillmentModel> RewardFulfillment;

    explicit GameSession(IPersistence& persistence);

    /// Null when there is no session.
    static GameSession* Current();

    /// Loads the save, generates the balance, builds every member and begins to open the saved city.
    Task<> Initialize();
    /// The city's record, with every venue of its balance. Once it has one, a city counts as reached.
    GameContextData& ReachCity(MapId id);
    /// Replaces the open city, even by itself. Flushing the save is left to the caller.
    void ChangeGameContext(MapId id);
    /// Ends everything that the session owns, without a flush.
    void Terminate() { Dispose(); }

    /// The parent of the interface, the camera rig and the open city's node.
    Node& GetNode() const { return *node; }
    /// The loaded save's records. These three throw while it is still loading.
    GameSaveData& SaveData() const;
    std::map<MapId, GameContextData>& AllGameData() const;
    MapId ActiveMapId() const override;
    /// The tutorial model, as the features that wait for their lesson see it.
    ITutorialStepStateProvider& TutorialState() const;

    Event<>& OnCityOpened() override;
    bool IsCityOpen() const override;

    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(const RoutineHandle& handle);

private:
    void WhenDisposed() override;

    void InitializeModels();
    void InstantiateObjects();
    void BuildInterface();
    void CompleteInitialization();
    void StartServices();
    MapId CityToOpen() const;
    Routine SessionClock();

    Handle<Node> node;
    IPersistence& persistence;
    /// Every model refers into this save, so the session keeps it even after the store has let go.
    std::shared_ptr<GameSave> save;
    GameSessionData* data = nullptr;
    Owned<CloudBackupManager> cloudBackupManager;
    Owned<TimePlayedAnalytics> timePlayedAnalytics;
};

}
