#pragma once

#include "progression/tutorial/tutorial_world.h"

namespace Fennowick
{

class GameSession;
class MapManager;
class TutorialModel;
struct TutorialData;

/// The tutorial's world, read from the session and from the city that it has open. It follows the session from city
/// to city, and tells that the session is ending once it is.
class SessionTutorialWorld final : public ITutorialWorld
{
public:
    explicit SessionTutorialWorld(GameSession& session);

    bool IsEnding() const override;
    Event<>& OnCityOpened() override;
    bool IsCityOpen() const override;
    MapId ActiveMapId() const override;

    UIManager& UI() const override;
    CameraDrag& ActiveCamera() const override;
    WalletsManager& Wallets() const override;
    TimedBoostManager& TimedBoosts() const override;
    Velmora::CoroutineRunner& Coroutines() const override;
    ISoundEffectsModel& Sounds() const override;
    FindTobbinManager& MascotHunt() const override;
    CollectibleCardManager& Cards() const override;
    ReviewManager& Reviews() const override;
    ATT::IAppTrackingTransparencyModel& Consent() const override;
    CrashlyticsManager& CrashReports() const override;
    SportsCalendarData& SavedCalendar() const override;

    MapId CityId() const override;
    MapModel& CityMap() const override;
    MapView& CityView() const override;
    ManagementCenterModel& ManagementCenter() const override;
    MapModifiers& Modifiers() const override;
    EpicUpgradeManagerModel& EpicUpgrades() const override;
    IdleRewardManager& IdleReward() const override;
    CalendarModel& Calendar() const override;
    AdPlacementsManager& AdPlacements() const override;
    QuestManager& Quests() const override;
    bool IsFlightPlaying() const override;
    Event<>& OnFlightComplete() const override;

private:
    MapManager& Map() const;

    Handle<GameSession> session;
};

namespace TutorialModelFactory
{
/// The session's tutorial, with its world and the remote settings.
Owned<TutorialModel> Create(GameSession& session, TutorialData& data);
}

}
