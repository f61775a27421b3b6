#pragma once

#include "engine/scene/component.h"
#include "platform/ads/ad_records.h"

#include <functional>
#include <map>
#include <optional>
#include <set>

namespace Platform
{
/// The local advertisement mediation service. Its units fill, pay and fail as the "ads" section of conditions.json
/// says, and an advertisement is a full-screen card. Every event comes on the main thread, in a later frame than its
/// request.
///
/// A viewing reports displayed, revenue, the reward if the card was finished, and hidden. A unit is no longer ready
/// from the moment it is asked to show. There are no interstitial units.
class Mediation final : public Engine::Component
{
public:
    Engine::Event<const MediationConfiguration&> OnSdkInitializedEvent;
    RewardedAdEvents Rewarded;
    AdEvents Interstitial;

    /// It lasts as long as the process, whatever scenes come and go.
    static Mediation& Instance();

    /// The local service takes any key, and keeps only the fact that there is one.
    void SetSdkKey(const std::string& sdkKey) { hasKey = !sdkKey.empty(); }
    void SetUserId(std::string id) { userId = std::move(id); }
    /// Always reports, with success or without.
    void InitializeSdk();
    const MediationConfiguration& Configuration() const { return configuration; }

    void LoadRewardedAd(const std::string& unit);
    bool IsRewardedAdReady(const std::string& unit) const { return ready.contains(unit); }
    void ShowRewardedAd(const std::string& unit);

    /// Lets a player who has answered before change their answer.
    void ShowConsentForm(std::function<void(const std::optional<AdError>&)> whenFinished);
    /// A page on the state of the service and its units.
    void ShowMediationDebugger() const;
    /// Gives every card a button that opens a page on its advertisement.
    void SetCreativeDebuggerEnabled(bool value) { creativeDebugger = value; }

private:
    Engine::Routine Start();
    Engine::Routine Load(std::string unit);
    Engine::Routine Present(AdInfo ad);
    Engine::Routine Refuse(std::string unit, AdError error);

    MediationConfiguration configuration;
    std::map<std::string, AdInfo> ready;
    std::set<std::string> loading;
    std::map<std::string, AdError> lastErrors;
    std::string userId;
    bool hasKey = false;
    bool showing = false;
    bool creativeDebugger = false;
};
} // namespace Platform
