/*
 * Turns calls to the attribution service into JSON lines of one log. They all pass through Record,
 * which drops them until Initialize has run, either from WhenStarted or by the owner's own call.
 */
#include "platform/attribution/attribution.h"

#include "platform/services/services_folder.h"

namespace Platform
{
using Engine::Value;

void Attribution::WhenStarted()
{
    if (InitializeOnStart)
        Initialize();
}

void Attribution::Initialize()
{
    // The flag is set before Record checks it, so the "initialize" line itself gets through.
    if (!std::exchange(initialized, true))
        Record("initialize", Value::Object({{"collectOaid", CollectOaid},
                                            {"sessionTimeout", SessionTimeoutSeconds},
                                            {"shortLinkResolveTimeout", ShortLinkResolveTimeoutSeconds},
                                            {"deferredDeepLinkTimeout", DeferredDeepLinkTimeoutSeconds},
                                            {"socialAppId", SocialAppId}}));
}

void Attribution::RegisterAppForAdNetworkAttribution() const
{
    Record("registerForAdNetworkAttribution", Value::Object());
}

void Attribution::CustomEvent(const std::string& name) const
{
    Record("event", Value::Object({{"name", name}}));
}

void Attribution::AdRevenue(const AdRevenueReport& report) const
{
    Record("adRevenue", Engine::WriteValue(report));
}

void Attribution::Record(const char* call, Value details) const
{
    if (!initialized)
        return;
    // Put in front of the details, so that a line starts with its call: an event has "call" first
    // and "name" second.
    details.Members().insert(details.Members().begin(), {"call", call});
    ServicesFolder::AppendLog("attribution.jsonl", details);
}
} // namespace Platform
