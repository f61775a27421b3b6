#pragma once

#include "economy/rewards/generic_reward_settings.h"

#include <vector>

namespace Velmora
{
class IConnectionVerifier;
}

namespace Fennowick
{
class IFirebaseAuthStateProvider;
class IFirestoreRemoteRewardHandler;
class IGenericRewardFulfillment;

/// Collects the gift that the backend may hold for the player: once a session,
/// as soon as the player is online and signed in. It is granted when a city is
/// open, and then deleted; if the deletion fails, the next session grants it
/// again.
class RemoteRewardModel final : public Disposable
{
public:
    RemoteRewardModel(IFirestoreRemoteRewardHandler& documents, IFirebaseAuthStateProvider& auth,
                      IConnectionVerifier& connection, IGenericRewardFulfillment& fulfillment);

    void Initialize() { Evaluate(); }

private:
    void Evaluate();
    Task<> Fetch(std::string playerId);
    void Grant(const std::string& playerId, const std::vector<GenericRewardSettings>& rewards);

    IFirestoreRemoteRewardHandler& documents;
    IFirebaseAuthStateProvider& auth;
    IConnectionVerifier& connection;
    IGenericRewardFulfillment& fulfillment;
};
} // namespace Fennowick
