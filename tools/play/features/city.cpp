/*
 * Lets a script read and play the open city: its money, venues, entrance and guests, and the
 * change to other cities. Nearly everything starts from OpenMap, and from there goes to the models
 * for rules and purchases or to the views for what is seen. Two pairs of words share state:
 * `watch-guests` fills the set that `unreached-places` counts, and `follow-guest` sets the guest
 * that `followed-guest` reports on.
 */
#include "app/city/map_manager.h"
#include "app/city/map_model_factory.h"
#include "app/session/game_context.h"
#include "app/session/game_session.h"
#include "city/entrance/entrance.h"
#include "city/entrance/entrance_queue_model.h"
#include "city/guests/guest.h"
#include "city/guests/guest_generator_model.h"
#include "city/guests/map_exit_model.h"
#include "city/management/management_center_model.h"
#include "city/map/map_model.h"
#include "city/venues/map_attraction_model.h"
#include "cityview/camera/camera_drag.h"
#include "cityview/camera/camera_manager.h"
#include "cityview/scene/map_view.h"
#include "cityview/venues/map_attraction_view.h"
#include "economy/balance/map_balance.h"
#include "economy/production/currency_generation_info.h"
#include "engine/scene/scene.h"
#include "play/features/open_city.h"

#include <algorithm>
#include <set>

// Cities count from 0, as their scenes do, and venues from 1.
namespace Play
{
namespace
{

using namespace Fennowick;

// Looked up anew by each word and not kept, since `visit-city` or `reload` can put another city in
// its place between two of them.
MapManager& OpenMap()
{
    return *OpenCity().MapManager;
}

ICurrencyGenerationInfo& Production()
{
    return OpenMap().ActiveMap->CurrencyGenerationInfo();
}

// Takes the next word of the script, so it may be called only once for each VENUE. Venue 1 is
// entry 0 of the list.
IMapAttractionModel& Venue(Call& call)
{
    return *OpenMap().ActiveMap->Attractions().at(call.Integer() - 1);
}

MapId City(Call& call)
{
    return static_cast<MapId>(call.Integer());
}

const Probe city{"city", "the number of the open city, once it runs",
                 [](Call&) { return Answer(static_cast<int>(OpenMap().MapId())); }};

const Probe cityMoney{"city-money", "the open city's soft currency",
                      [](Call&) { return Answer(double(Production().SoftCurrencyWallet().Current())); }};

const Probe production{"production", "what the open city makes in a second",
                       [](Call&) { return Answer(double(Production().GetTotalProductionPerSecond())); }};

const Probe productionOf{"production-of CITY", "the same for any reached city, as seen from outside", [](Call& call) {
                             // Asks the factory and not the open map, so the city need not be the
                             // open one. Null stands for a city that has not been reached.
                             const MapModel* model = MapModelFactory::GetViewlessModel(City(call));
                             if (!model)
                                 throw NothingToRead("that city has not been reached");
                             return Answer(double(model->CurrencyGenerationInfo().GetTotalProductionPerSecond()));
                         }};

const Probe cityPrice{"city-price CITY", "what it costs", [](Call& call) {
                          return Answer(double(OpenMap().ManagementCenter->Maps().at(City(call))->MapCost().Value));
                      }};

const Probe guests{"guests", "how many guests count against the open city's cap",
                   [](Call&) { return Answer(OpenMap().ActiveMap->GuestGenerator().Guests().size()); }};

const Probe venueLevel{"venue-level VENUE", "its income level; 0 until it is built",
                       [](Call& call) { return Answer(Venue(call).IncomeLevel()); }};

const Command earn{"city-earn AMOUNT", "add soft currency to the open city", [](Call& call) {
                       Production().SoftCurrencyWallet().Earn(Number(call.Number()), CurrencyEarnSource::Hack);
                   }};

const Command build{"build-venue VENUE", "build it from the city's money",
                    [](Call& call) { OpenMap().ManagementCenter->BuildEntity(Venue(call).Id()); }};

const Command upgrade{"upgrade-venue VENUE", "buy one income level with the city's money",
                      [](Call& call) { Venue(call).UpgradeIncome(); }};

// Buys at most one seat and one queue place in a call. What is already at its highest level is
// passed over without failing, so a script may repeat the word freely.
const Command growVenue{"grow-venue VENUE", "buy its next seat and queue place, while there are any", [](Call& call) {
                            IMapAttractionModel& venue = Venue(call);
                            if (!venue.IsMaxCapacityLevel())
                                venue.UpgradeCapacity();
                            if (!venue.IsMaxQueueLevel())
                                venue.UpgradeQueue();
                        }};

const Command growEntrance{"grow-entrance", "buy its next lane and round time, while there are any", [](Call&) {
                               IMapEntranceModel& entrance = OpenMap().ActiveMap->Entrance();
                               if (!entrance.IsMaxQueueLevel())
                                   entrance.UpgradeQueue();
                               if (!entrance.IsMaxRoundTimeLevel())
                                   entrance.UpgradeRoundTime();
                           }};

const Command completeCity{"complete-city", "build every venue and buy every seat, queue place and lane", [](Call&) {
                               for (IMapAttractionModel* venue : OpenMap().ActiveMap->Attractions())
                               {
                                   // Building comes first, and is skipped for a venue that stands,
                                   // so the word can also finish a city that is partly built.
                                   if (!venue->IsEntityBuilt())
                                       OpenMap().ManagementCenter->BuildEntity(venue->Id());
                                   // Counts the attempts and does not read the level again: from
                                   // level 3 of 5 it tries twice. A loop that waited for the
                                   // highest level would never end once the money ran out.
                                   for (int level = venue->CapacityLevel(); level < venue->MaxCapacityLevel(); ++level)
                                       venue->UpgradeCapacity();
                                   for (int level = venue->QueueLevel(); level < venue->MaxQueueLevel(); ++level)
                                       venue->UpgradeQueue();
                                   // Purchases report nothing here, so a lack of money shows only
                                   // in what the venue still lacks. The word fails at the first
                                   // such venue; what was bought until then stays bought.
                                   if (!venue->IsEntityBuilt() || !venue->IsMaxCapacityLevel() ||
                                       !venue->IsMaxQueueLevel())
                                       Fail("the city's money does not suffice");
                               }
                               IMapEntranceModel& entrance = OpenMap().ActiveMap->Entrance();
                               for (int level = entrance.QueueLevel(); level < entrance.MaxQueueLevel(); ++level)
                                   entrance.UpgradeQueue();
                           }};

const Probe emptySeats{"empty-seats VENUE", "the seats of its stand on which nobody sits", [](Call& call) {
                           // The seats belong to the view and the guests to the model, so the two
                           // are matched by position alone. A venue without a stand has no seats
                           // to count, which is not the same as 0 empty ones.
                           const SeatingsView* stand =
                               OpenMap().ActiveMapView->Attraction(Venue(call).Id()).Grandstand().Seatings();
                           if (!stand)
                               throw NothingToRead("that venue has no stand");
                           const auto& crowd = OpenMap().ActiveMap->GuestGenerator().Guests();
                           // A seat is taken only if some guest is at exactly its position; one
                           // who is still walking towards it leaves it empty.
                           return Answer(std::ranges::count_if(stand->Seats(), [&](const Handle<GrandstandSeat>& seat) {
                               return std::ranges::none_of(crowd, [at = seat->Position()](const auto& guest) {
                                   return guest->Position() == at;
                               });
                           }));
                       }};

// The pointers serve as keys only and are never followed here. Each place leaves the set with its
// first guest; later arrivals find nothing to erase, which does no harm.
std::set<const IGuestInteractable*> unreached;
Subscriptions arrivals;

const Command watchGuests{"watch-guests", "from now on, note which venues and exits guests walk to", [](Call&) {
                              unreached.clear();
                              // Drops the subscriptions of an earlier `watch-guests`, which would
                              // otherwise pile up with each call.
                              arrivals.Clear();
                              const MapEntities& places = OpenMap().ActiveMap->MapEntities();
                              const auto watch = [](IGuestInteractable& place) {
                                  unreached.insert(&place);
                                  // `place` is itself a reference, so the capture refers to the
                                  // venue or exit and not to the parameter, and outlasts the call
                                  // of `watch`.
                                  arrivals += place.OnGuestInteracted.Subscribe([&place] { unreached.erase(&place); });
                              };
                              for (IMapAttractionModel* venue : places.Attractions)
                                  watch(venue->GuestInteractionManager());
                              for (const auto& exit : places.MapExits)
                                  watch(*exit);
                          }};

const Probe unreachedPlaces{"unreached-places", "the venues and exits that no guest has come to since watch-guests",
                            [](Call&) { return Answer(unreached.size()); }};

// Puts a guest in at the first spawn position, so the city must have at least one. The reference
// lets `follow-guest` keep hold of the newcomer; `send-guests` ignores it.
IGuestModel& SendGuest()
{
    const MapModel& map = *OpenMap().ActiveMap;
    return map.GuestGenerator().SpawnExpressGuest(GuestInitializeState::Entrance,
                                                  map.MapEntities().GuestSpawnPositions.front());
}

const Command sendGuests{"send-guests COUNT", "let that many more come to the entrance at once", [](Call& call) {
                             // A count of 0 or less sends nobody and does not fail.
                             for (int left = call.Integer(); left > 0; --left)
                                 SendGuest();
                         }};

// Empty until the first `follow-guest`, so `followed-guest` says "gone" before that too.
Handle<IGuestModel> followed;

const Command followGuest{"follow-guest", "let one more come, whose node is called Followed, and keep the camera on it",
                          [](Call&) {
                              followed = SendGuest();
                              // The guest's id is the only link from the model to its node, so
                              // this text has to match the name that the view gives its node. If
                              // no root has it, the camera stays where it is and the word still
                              // succeeds.
                              const std::string name = fmt::format("GuestView {}", followed->Id());
                              for (Node* node : Scenes::Persistent().Roots())
                                  if (node->Name() == name)
                                  {
                                      node->SetName("Followed");
                                      GameSession::Current()->CameraManager->ActiveCamera->FollowTarget(*node, 0.2f);
                                  }
                          }};

// Being listed in the queue is not enough: a guest in any other state than idle does not count as
// standing there, and is reported as "about".
bool StandsIn(const QueueModel<IGuestModel>& queue)
{
    return followed->State() == GuestState::Idle &&
           std::ranges::count(queue.Entities(), followed.Get(), &Handle<IGuestModel>::Get) > 0;
}

const Probe followedGuest{"followed-guest", "at-entrance, queueing, watching, about or gone", [](Call&) {
                              if (!followed)
                                  return "gone";
                              // The order of the tests decides the answer: inside a venue comes
                              // before any queue, and the entrance's lanes before the venues'
                              // queues. "about" is what remains, such as a guest on the way
                              // between two places.
                              if (followed->InsideAttraction())
                                  return "watching";
                              for (const EntranceQueueModel* lane : OpenMap().ActiveMap->Entrance().Queues())
                                  if (StandsIn(*lane))
                                      return "at-entrance";
                              for (const MapAttractionModel* venue : OpenMap().ActiveMap->AvailableAttractions())
                                  if (StandsIn(venue->Queue()))
                                      return "queueing";
                              return "about";
                          }};

const Command boostVenue{
    "boost-venue VENUE income|rounds TIME", "double one of them, as a calendar event does", [](Call& call) {
        // The words are taken in the order of the statements: venue, kind, time. Moving one of
        // these lines would read the script's arguments in the wrong order.
        const WorkstationId venue = Venue(call).Id();
        const MapModifiers& boosts = *OpenMap().Modifiers;
        // Only "income" is compared; every other word chooses the round time.
        auto& store = call.Text() == "income" ? boosts.IncomeBoost : boosts.RoundTimeBoost;
        store.ActivateWorkstationBoost("venue", 2, static_cast<float>(call.Seconds()), OpenMap().MapId(), venue);
    }};

// Read from the view, since the stretch is a matter of looks; 1.2 would mean a fifth taller than
// at rest.
const Probe venueStretch{"venue-stretch VENUE", "how far its look is stretched upwards; 1 at rest", [](Call& call) {
                             const MapAttractionView& view = OpenMap().ActiveMapView->Attraction(Venue(call).Id());
                             return Answer(view.Transform().LocalScale().y);
                         }};

const Command stopGuests{"stop-guests", "let no more guests come",
                         [](Call&) { OpenMap().ActiveMap->GuestGenerator().StopGuestGeneration(); }};

const Command abandonCity{"abandon-city CITY", "open it, and come back before its scene has arrived", [](Call& call) {
                              // Noted before the first change, because afterwards the open map can
                              // no longer be relied on to name the city to come back to.
                              const MapId home = OpenMap().MapId();
                              GameSession::Current()->ChangeGameContext(City(call));
                              // Follows in the same command with no frame stepped between, which
                              // is what makes the return overtake the other city's loading.
                              GameSession::Current()->ChangeGameContext(home);
                          }};

const Command buyCity{"buy-city CITY", "ask to buy it, as the city screen does",
                      [](Call& call) { OpenMap().ManagementCenter->PromptUnlockNewMap(City(call)); }};

const Command visitCity{"visit-city CITY", "change to a city that has been reached",
                        [](Call& call) { OpenMap().ManagementCenter->ChangeMap(City(call)); }};

const Command openEntrance{"open-entrance", "ask for the entrance's panel, also while another covers the city",
                           [](Call&) { OpenMap().ActiveMap->Entrance().Interact(); }};

}
}
