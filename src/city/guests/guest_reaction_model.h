#pragma once

#include "city/guests/guest.h"
#include "city/guests/guest_interactable.h"
#include "city/guests/guest_settings.h"
#include "foundation/providers/random_provider.h"

#include <vector>

namespace Fennowick
{

class IGuestGeneratorModel;

/// Decides when one guest shows a bubble. A guest who has complained once is never happy.
class GuestReactionModel
{
public:
    /// Some guest was left waiting for lack of seats at this venue.
    static inline Event<IMapAttractionModel&> OnAnyCapacityReaction;

    Event<GuestReaction> OnReaction;

    GuestReactionModel(const GuestData& guestData, const AIData& aiData, IRandomProvider& random);

    void OnAttractionInteraction(GuestInteractionResult result);
    void OnEnterAttraction() { roundsInQueue = 0; }
    void OnLeaveAttraction();
    void OnRoundStartWhileInQueue(IMapAttractionModel& attraction, GuestState state);

private:
    void Complain(GuestReaction reaction);
    bool TicketsAtMost(float ratio, int of) const;

    const GuestData& guestData;
    const AIData& aiData;
    const GuestReactionSettings& settings;
    IRandomProvider& random;
    int badReactionsCount = 0;
    int roundsInQueue = 0;
};

/// Gathers the reactions of all guests of a city into one event, and ends with the city's guest generator.
class MapGuestReactionModel : public Disposable
{
public:
    Event<IGuestModel&, GuestReaction> OnGuestReaction;
    Event<> OnDisposed;

    explicit MapGuestReactionModel(IGuestGeneratorModel& generator);

private:
    struct Relay
    {
        Handle<IGuestModel> Guest;
        Subscription Reactions;
    };

    void WhenDisposed() override;
    void Listen(IGuestModel& guest);

    std::vector<Relay> relays;
};

}
