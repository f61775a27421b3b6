#pragma once

#include "economy/ids/map_id.h"
#include "economy/open_city.h"
#include "foundation/prelude.h"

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

class AdPlacementsManager;
class CalendarModel;
class CameraDrag;
class CollectibleCardManager;
class CrashlyticsManager;
class EpicUpgradeManagerModel;
class FindTobbinManager;
class IdleRewardManager;
class ISoundEffectsModel;
class ManagementCenterModel;
class MapModel;
class MapView;
class QuestManager;
class ReviewManager;
class TimedBoostManager;
class UIManager;
class WalletsManager;
struct MapModifiers;
struct SportsCalendarData;

/// Everything outside the tutorial that its steps and lessons reach: the session's interface, camera, wallets and
/// features, and the models, views and panels of the open city, which follow the session from city to city. The
/// composition root implements it; the tutorial's model owns it and hands it to every step.
///
/// The city's members are there once a city has opened (`IsCityOpen`), or as far as the city has loaded. The session's
/// are there until it ends (`IsEnding`), and so is the city's opening event.
class ITutorialWorld : public Disposable, public IOpenCity
{
public:
    /// The session is ending, or has.
    virtual bool IsEnding() const = 0;

    virtual UIManager& UI() const = 0;
    virtual CameraDrag& ActiveCamera() const = 0;
    virtual WalletsManager& Wallets() const = 0;
    virtual TimedBoostManager& TimedBoosts() const = 0;
    virtual Velmora::CoroutineRunner& Coroutines() const = 0;
    virtual ISoundEffectsModel& Sounds() const = 0;
    virtual FindTobbinManager& MascotHunt() const = 0;
    virtual CollectibleCardManager& Cards() const = 0;
    virtual ReviewManager& Reviews() const = 0;
    virtual ATT::IAppTrackingTransparencyModel& Consent() const = 0;
    virtual CrashlyticsManager& CrashReports() const = 0;
    /// The calendar's saved record, which a skipped lesson writes into.
    virtual SportsCalendarData& SavedCalendar() const = 0;

    /// The city that is open or opening.
    virtual MapId CityId() const = 0;
    virtual MapModel& CityMap() const = 0;
    virtual MapView& CityView() const = 0;
    virtual ManagementCenterModel& ManagementCenter() const = 0;
    virtual MapModifiers& Modifiers() const = 0;
    virtual EpicUpgradeManagerModel& EpicUpgrades() const = 0;
    virtual IdleRewardManager& IdleReward() const = 0;
    virtual CalendarModel& Calendar() const = 0;
    virtual AdPlacementsManager& AdPlacements() const = 0;
    virtual QuestManager& Quests() const = 0;
    /// The camera's flight over a city that has just been bought.
    virtual bool IsFlightPlaying() const = 0;
    virtual Event<>& OnFlightComplete() const = 0;
};

}
