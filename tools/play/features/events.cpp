/*
 * Lets scripts watch and steer the calendar events, the mascot and the card album of the open
 * session. Small helpers fetch the active schedule, the album and the mascot's places for the
 * current map, and the probes and commands build on them. Nothing is cached between calls except
 * the tap subscription of hide-mascot, so each answer reflects the session at that moment.
 */
#include "app/city/map_manager.h"
#include "app/save/game_save_data.h"
#include "app/session/game_context.h"
#include "app/session/game_session.h"
#include "cityview/camera/camera_drag.h"
#include "cityview/camera/camera_manager.h"
#include "cityview/scene/map_view.h"
#include "cityview/venues/map_attraction_view.h"
#include "economy/rewards/reward_fulfillment.h"
#include "events/calendar/calendar_manager.h"
#include "events/calendar/calendar_model.h"
#include "events/cards/card_collection_model.h"
#include "events/cards/collectible_card_manager.h"
#include "events/mascot/find_tobbin_manager.h"
#include "events/mascot/find_tobbin_model.h"
#include "play/features/open_city.h"

namespace Play
{
namespace
{

using namespace Fennowick;

// Throws NothingToRead instead of returning null, so callers use the reference unchecked. This
// also holds for look-at-event, which therefore stops here when no schedule is active.
CalendarScheduleModel& Schedule()
{
    CalendarScheduleModel* schedule = Session().ActiveContext->CalendarManager->Model->ActiveSchedule();
    if (!schedule)
        throw NothingToRead("there is no schedule");
    return *schedule;
}

CollectibleCardCollectionModel& Album()
{
    return *Session().CollectibleCardManager->Model;
}

// Returns a copy of the places of the first settings entry for the active map. A map without an
// entry gives an empty list, which hiding-places reports as 0 and hide-mascot rejects for every
// index.
std::vector<Vector3> HidingPlaces()
{
    const auto settings = RemoteTobbinSettings::Instance().Value();
    for (const TobbinSpawnPositionMapSettings& city : settings->SpawnPositions)
        if (city.MapId == Session().ActiveMapId())
            return city.SpawnPositions;
    return {};
}

// Takes the first event in list order that has time left, not the smallest time, so the answer
// relies on the schedule listing events by their start. Events already begun are passed over.
const Probe nextEvent{"next-event", "the seconds until the calendar's next event starts", [](Call&) {
                          for (const auto& event : Schedule().Events())
                              if (event->RemainingTimeToAvailable() > TimeSpan::Zero)
                                  return Answer(event->RemainingTimeToAvailable().Ticks() / TimeSpan::TicksPerSecond);
                          throw NothingToRead("every event has begun");
                      }};

// Duration less the time run since the saved start: with a duration of 600, a start 240 seconds
// ago gives 360. The value is not clamped, so a start 700 seconds ago gives -100.
const Probe mascotCycleLeft{
    "mascot-cycle-left", "the seconds until the mascot's cycle ends, by its saved start", [](Call&) {
        const FindTobbinSpawnerData& cycle = Session().SaveData().GameSessionData.FindTobbinData;
        const double ran = (DateTime::UtcNow() - cycle.CycleStartTimerUTC).TotalSeconds();
        return Answer(RemoteTobbinSettings::Instance()->CycleDuration - ran);
    }};

const Probe acceptedEvents{"events-accepted", "how many of the active schedule",
                           [](Call&) { return Answer(Schedule().TriggeredEventCount()); }};

const Command lookAtEvent{"look-at-event", "move the camera to the venue of the available event", [](Call&) {
                              const CalendarEventModel* event = Schedule().FirstAvailableEvent();
                              if (!event)
                                  Fail("no event is available");
                              const MapView& city = *Session().ActiveContext->MapManager->ActiveMapView;
                              Session().CameraManager->ActiveCamera->SetPosition(
                                  city.Attraction(event->WorkstationId()).Position(), true);
                          }};

// Sets the camera once, to where he stands now; it does not follow him afterwards.
const Command lookAtMascot{"look-at-mascot", "move the camera as near to him as its bounds allow", [](Call&) {
                               const std::shared_ptr<TobbinModel>& tobbin =
                                   Session().FindTobbinManager->FindTobbinModel->ActiveTobbin();
                               if (!tobbin)
                                   Fail("the mascot is not out");
                               Session().CameraManager->ActiveCamera->SetPosition(tobbin->Position(), true);
                           }};

const Probe hidingPlaces{"hiding-places", "how many the open city has",
                         [](Call&) { return Answer(HidingPlaces().size()); }};

const Command hideMascot{"hide-mascot PLACE",
                         "show one outside the cycle, who pays nothing, at that place (from 0), and look there",
                         [](Call& call) {
                             // The index is checked by at() before anything is spawned, so a bad
                             // number changes nothing. With three places 0 to 2 are valid; a
                             // negative number becomes a huge index and throws as well. The place
                             // is copied because the list is a temporary.
                             const Vector3 place = HidingPlaces().at(call.Integer());
                             // Static so that the subscription outlives the command, as the tap
                             // comes later. There is one slot for all calls: hiding another mascot
                             // replaces the subscription held for the one before.
                             static Subscription tap;
                             const std::shared_ptr<TobbinModel> tobbin =
                                 Session().FindTobbinManager->FindTobbinModel->SpawnUntrackedTobbin(place);
                             tobbin->CollectRewardOnInteract = false;
                             // The handler captures a bare pointer on purpose of lifetime: a
                             // shared one, kept inside the mascot's own OnInteract, would make him
                             // hold himself alive.
                             tap = tobbin->OnInteract.Subscribe([found = tobbin.get()] { found->Destroy(); });
                             Session().CameraManager->ActiveCamera->SetPosition(place, true);
                         }};

const Probe cardCopies{"card-copies", "the copies of all cards together", [](Call&) {
                           int copies = 0;
                           for (const CollectibleCardInventoryItemModel& item : Album().AllCards())
                               copies += item.Count();
                           return Answer(copies);
                       }};

// ATHLETE is given without the card prefix, which is put in front here. An id the album does not
// know adds nothing and reports nothing, so card-copies is the way to see whether the copies
// arrived.
const Command giveCard{"give-card ATHLETE COUNT", "add copies to the album, without a reveal", [](Call& call) {
                           const std::string id = std::string(CollectibleCardDatabase::CARD_PREFIX) + call.Text();
                           if (const CollectibleCardInventoryItemModel* item = Album().GetCardItem(id))
                               Album().AddCard(item->Data, call.Integer());
                       }};

const Command drawCards{"draw-cards COUNT", "grant cards with the mascot's chances, each with its reveal",
                        [](Call& call) {
                            // Works on a copy, so the new amount applies to this draw and the
                            // shared remote settings keep theirs.
                            ICardDrawSettings draw = *RemoteFindTobbinRewardSettings::Instance().Value();
                            draw.AmountToReward = call.Integer();
                            Session().RewardFulfillment->CollectibleCardFulfillment().GrantReward(draw);
                        }};

}
}
