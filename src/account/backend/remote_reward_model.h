#pragma once

#include "account/backend/remote_reward_handler.h"
#include "economy/rewards/generic_reward_settings.h"
#include "economy/rewards/remote_reward_data.h"

#include <functional>
#include <optional>
#include <vector>

namespace Velmora
{
class IConnectionVerifier;
}

namespace Fennowick
{
class IFirebaseAuthStateProvider;
class IGenericRewardFulfillment;
class IOpenCity;

/// Collects the gift that the backend may hold for the player: once a session, as soon as the player is online and
/// signed in, and no cloud copy may take the place of the save any more. The phone first claims the gift at the
/// backend, so that of two phones of the player only one pays it, and notes in the save that the gift is owed to it.
/// Once the cloud copy holds that note, it confirms the claim; only then, with a city open, is the gift granted, and
/// only once the save holding it is on the disk and in the cloud is the document deleted, and only as it was read: a
/// gift that the backend wrote over it meanwhile stays, and is paid in its turn. The document that comes back after
/// that, because its deletion failed or was cut short, is deleted again without being paid. A claim that its phone
/// has not confirmed within `ClaimLapseSeconds` may be taken over by another phone of the player: the phone that made
/// it owes nothing from then on, so that the gift is paid once, whichever phone comes back. A confirmed claim whose
/// phone has not taken the document away within that time may be taken over too, by a copy of its save that owes
/// it: that phone may have paid the gift into a save that never reached the cloud, and a payment counts only once a
/// cloud copy holds it. A copy that came with the payment leaves the document to the phone that paid, as that phone
/// may not have heard that its upload went through. A phone that finds the claim of its uncounted payment taken
/// over, or the document gone or written anew, takes that payment back, unless the cloud copy as it stands holds it.
/// The lapse is reckoned by the backend's clock, which the phones' clocks do not move.
class RemoteRewardModel final : public Disposable
{
public:
    /// `phone` names this phone to the backend, the same at every start. `flush` writes the save, `saved` included,
    /// and fails when the disk refuses. While `mayBeReplaced` holds, another save may still take the place of this
    /// one, and the gift waits. `keepInCloud` puts the save in the cloud copy and tells whether the cloud copy now
    /// holds it, or the player has none; without it there is none. `cloudHolds` reads the cloud copy as it stands and
    /// tells whether it holds the payment made under a claim, or nothing when it cannot tell; without it, a payment
    /// whose phone did not hear that it reached the cloud counts as one that did not.
    RemoteRewardModel(IFirestoreRemoteRewardHandler& documents, IFirebaseAuthStateProvider& auth,
                      IConnectionVerifier& connection, IOpenCity& openCity, IGenericRewardFulfillment& fulfillment,
                      RemoteRewardData& saved, std::string phone, std::function<Task<>()> flush,
                      std::function<bool()> mayBeReplaced = {}, std::function<Task<bool>()> keepInCloud = {},
                      std::function<Task<std::optional<bool>>(std::string)> cloudHolds = {});

    void Initialize() { Evaluate(); }

    /// How long a claim stands unconfirmed before another phone may take it over. A phone that is only slow loses
    /// nothing by it: what it was owed is paid by the other.
    static constexpr double ClaimLapseSeconds = 30 * 60;

private:
    void Evaluate();
    /// `refused` is the update time of a gift whose claim or deletion the backend has just refused.
    Task<> Fetch(std::string playerId, std::string refused = {});
    /// What this save owes or holds of the gift decides what is left to do: the gift to settle, or nothing.
    Task<std::optional<IFirestoreRemoteRewardHandler::Gift>> Claim(std::string playerId,
                                                                   IFirestoreRemoteRewardHandler::Gift gift);
    /// Claims the gift for this save, taking over a claim that has lapsed, and notes that it is owed.
    Task<std::optional<IFirestoreRemoteRewardHandler::Gift>> ClaimAnew(std::string playerId,
                                                                       IFirestoreRemoteRewardHandler::Gift gift);
    /// Looks at the gift again once another phone's claim on it has lapsed.
    Task<> LookAgainAfter(std::string playerId, double seconds);
    Task<> Settle(std::string playerId, IFirestoreRemoteRewardHandler::Gift gift);
    /// Whether this save paid the gift under a claim that no longer stands, before any cloud copy held the payment.
    bool PaymentWentElsewhere(const IFirestoreRemoteRewardHandler::Gift* gift) const;
    /// Whether the document read now shows, by the backend's clock, that the claim of this save's unsent payment
    /// cannot have lapsed before it was written anew: the claim was made or confirmed less than the lapse before.
    bool NoClaimCouldLapseBefore(const IFirestoreRemoteRewardHandler::Gift& gift) const;
    /// Takes that payment back, unless a cloud copy holds it after all, and looks at the gift again.
    Task<> TakeBackThenFetch(std::string playerId);
    Task<> Forget();
    /// Gives what the rewards paid.
    RewardsPaid Grant(const std::vector<GenericRewardSettings>& rewards);
    /// Takes back the cards and boosts of the unsent payment, as far as the save noted what they added.
    void TakeBackCardsAndBoosts();
    /// Whether the boosts noted are those of the unsent gift, in its order.
    bool NotedInOrder(const std::vector<PaidBoost>& added) const;
    /// Whether what the currency paid is what the gift's currency rewards pay, in their order.
    bool PaidInOrder(const std::vector<PaidCurrency>& paid) const;

    IFirestoreRemoteRewardHandler& documents;
    IFirebaseAuthStateProvider& auth;
    IConnectionVerifier& connection;
    IOpenCity& openCity;
    IGenericRewardFulfillment& fulfillment;
    RemoteRewardData& saved;
    std::string phone;
    std::function<Task<>()> flush;
    std::function<bool()> mayBeReplaced;
    std::function<Task<bool>()> keepInCloud;
    std::function<Task<std::optional<bool>>(std::string)> cloudHolds;
};
} // namespace Fennowick
