/*
 * Turns what happens to guests into bubbles. GuestReactionModel judges one guest by interaction
 * results, tickets left and rounds missed, and counts complaints. MapGuestReactionModel passes the
 * reactions of many guests on through a single event.
 */
#include "city/guests/guest_reaction_model.h"

#include "city/guests/guest_generator.h"
#include "city/rounds/round_runner.h"
#include "city/venues/attraction.h"
#include "foundation/util/random_utils.h"

namespace Fennowick
{

GuestReactionModel::GuestReactionModel(const GuestData& guestData, const AIData& aiData, IRandomProvider& random)
    : guestData(guestData), aiData(aiData), settings(guestData.ReactionSettings), random(random)
{
}

// Results not named here show nothing. With 5 initial tickets and a ratio of 0.5 the limit is 2.5,
// so a guest can be happy from 2 tickets down.
void GuestReactionModel::OnAttractionInteraction(GuestInteractionResult result)
{
    if (result == GuestInteractionResult::Failed)
        Complain(GuestReaction::Queue);
    else if (result == GuestInteractionResult::FailedEntrance)
        Complain(GuestReaction::Entrance);
    else if (result == GuestInteractionResult::Success && badReactionsCount == 0 &&
             TicketsAtMost(settings.HappyReactionTriggerRatio, guestData.InitialTicketsCount) &&
             RandomUtils::Chance(settings.HappyReactionChance, random))
        OnReaction.Raise(GuestReaction::Happy);
}

// Measured against the behaviour's own maximum, and open to guests who have complained.
void GuestReactionModel::OnLeaveAttraction()
{
    if (TicketsAtMost(settings.NeutralReactionTriggerRatio, aiData.MaxAvailableTickets) &&
        RandomUtils::Chance(settings.NeutralReactionChance, random))
        OnReaction.Raise(GuestReaction::Neutral);
}

void GuestReactionModel::OnRoundStartWhileInQueue(IMapAttractionModel& attraction, GuestState state)
{
    if (!attraction.IsMaxCapacityLevel() && !attraction.RoundRunner().IsModifierActive() && state == GuestState::Idle)
    {
        // Returning here keeps the count for the next round. With a trigger of 3, two rounds pass
        // silently and the third complains; the count then restarts at 0. A round that fails the
        // condition above also resets it.
        if (++roundsInQueue != settings.RoundsInQueueToTriggerReaction)
            return;
        Complain(GuestReaction::Capacity);
        OnAnyCapacityReaction.Raise(attraction);
    }
    roundsInQueue = 0;
}

void GuestReactionModel::Complain(GuestReaction reaction)
{
    ++badReactionsCount;
    OnReaction.Raise(reaction);
}

bool GuestReactionModel::TicketsAtMost(float ratio, int of) const
{
    return static_cast<float>(aiData.AvailableTickets) <= ratio * static_cast<float>(of);
}

MapGuestReactionModel::MapGuestReactionModel(IGuestGeneratorModel& generator)
{
    // Guests already present are picked up first, later ones through the event.
    for (const auto& guest : generator.Guests())
        Listen(*guest);
    subscriptions += generator.OnGuestGenerated.Subscribe([this](IGuestModel& guest) { Listen(guest); });
    subscriptions += generator.OnDisposed.Subscribe([this] { Dispose(); });
}

void MapGuestReactionModel::WhenDisposed()
{
    relays.clear();
    OnDisposed.Raise();
}

void MapGuestReactionModel::Listen(IGuestModel& guest)
{
    // Relays of guests who are gone are cleared at each arrival, which keeps the list from growing
    // without end.
    std::erase_if(relays, [](const Relay& relay) { return !relay.Guest; });
    auto relay = [this](IGuestModel& who, GuestReaction reaction) { OnGuestReaction.Raise(who, reaction); };
    relays.push_back({Handle<IGuestModel>(&guest), guest.OnReaction.Subscribe(relay)});
}

}
