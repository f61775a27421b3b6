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
/// backend, so that of two phones of the player only one pays it. It is granted when a city is open and the save
/// holding it is on the disk and in the cloud; only then is the document deleted, and only as it was read: a gift
/// that the backend wrote over it meanwhile stays, and is paid in its turn. The document that comes back after that,
/// because its deletion failed or was cut short, is deleted again without being paid.
class RemoteRewardModel final : public Disposable
{
public:
    /// `phone` names this phone to the backend, the same at every start. `flush` writes the save, `saved` included,
    /// and fails when the disk refuses. While `mayBeReplaced` holds, another save may still take the place of this
    /// one, and the gift waits. `keepInCloud` puts the save in the cloud copy and tells whether the cloud copy now
    /// holds it, or the player has none; without it there is none.
    RemoteRewardModel(IFirestoreRemoteRewardHandler& documents, IFirebaseAuthStateProvider& auth,
                      IConnectionVerifier& connection, IOpenCity& openCity, IGenericRewardFulfillment& fulfillment,
                      RemoteRewardData& saved, std::string phone, std::function<Task<>()> flush,
                      std::function<bool()> mayBeReplaced = {}, std::function<Task<bool>()> keepInCloud = {});

    void Initialize() { Evaluate(); }

private:
    void Evaluate();
    /// `refused` is the update time of a gift whose claim or deletion the backend has just refused.
    Task<> Fetch(std::string playerId, std::string refused = {});
    /// Makes the gift this phone's to pay, or finds that it is not. Nothing when it is not, or has changed.
    Task<std::optional<IFirestoreRemoteRewardHandler::Gift>> Claim(std::string playerId,
                                                                   IFirestoreRemoteRewardHandler::Gift gift);
    Task<> Settle(std::string playerId, IFirestoreRemoteRewardHandler::Gift gift);
    Task<> Forget();
    void Grant(const std::vector<GenericRewardSettings>& rewards);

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
};
} // namespace Fennowick
