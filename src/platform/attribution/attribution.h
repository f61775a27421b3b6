#pragma once

#include "engine/scene/component.h"

#include <string>

namespace Platform
{
struct AdRevenueReport
{
    std::string AdPlatform;
    std::string Currency;
    double Revenue = 0;
    std::string AdUnitId;
    std::string NetworkName;
    std::string PlacementName;
    std::string AdType;

    static void Describe(auto& fields, auto& self)
    {
        fields("platform", self.AdPlatform)("currency", self.Currency).Always("revenue", self.Revenue);
        fields("adUnitId", self.AdUnitId)("networkName", self.NetworkName)("placementName",
                                                                           self.PlacementName)("adType", self.AdType);
    }
};

/// The local attribution service, which writes each call as a line of "attribution.jsonl". What it is told before it
/// has been started is dropped: nobody has agreed to it yet. The key and the secret are written nowhere.
class Attribution final : public Engine::Component
{
public:
    // Set these before the node becomes active.
    bool InitializeOnStart = true;
    bool CollectOaid = false;
    int SessionTimeoutSeconds = 60;
    int ShortLinkResolveTimeoutSeconds = 10;
    int DeferredDeepLinkTimeoutSeconds = 60;
    std::string ApiKey;
    std::string ApiSecret;
    std::string SocialAppId;

    /// Later calls do nothing.
    void Initialize();
    void RegisterAppForAdNetworkAttribution() const;
    void CustomEvent(const std::string& name) const;
    void AdRevenue(const AdRevenueReport& report) const;

private:
    void WhenStarted() override;
    void Record(const char* call, Engine::Value details) const;

    bool initialized = false;
};
} // namespace Platform
