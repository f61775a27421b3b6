#pragma once

#include "foundation/prelude.h"

namespace Platform
{
class IAnalyticsService;
}

namespace Fennowick
{

class IFirebaseManager;
struct AnalyticsData;

/// Sorts the player into tiers, by advertisements watched and by items bought, as user properties of the backend's
/// analytics. The game does not switch this on.
class FirebaseUserPropertyManager final : public Disposable
{
public:
    FirebaseUserPropertyManager(const IFirebaseManager& firebase, Platform::IAnalyticsService& service)
        : firebase(firebase), service(service)
    {
    }

    /// Reports both tiers as the counters stand.
    void Initialize(const AnalyticsData& counters);

private:
    const IFirebaseManager& firebase;
    Platform::IAnalyticsService& service;
};

}
