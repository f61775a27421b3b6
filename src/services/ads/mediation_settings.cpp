/*
 * Loads the settings table, throwing if it is missing, and readies it for use by trimming white
 * space and copying the authored timeout to a working value.
 */
#include "services/ads/mediation_settings.h"

#include "engine/resources/content_check.h"
#include "foundation/text/string_extensions.h"

namespace Velmora::AppLovinProvider
{
namespace
{
constexpr const char* TablePath = "Settings/VelmoraAppLovinSettings";

void TrimInPlace(std::string& text)
{
    text = std::string(StringExtensions::Trim(text));
}
}

REGISTER_TABLE(VelmoraAppLovinSettings, TablePath);

void AdUnitId::Trim()
{
    TrimInPlace(IOS);
    TrimInPlace(Android);
}

VelmoraAppLovinSettings& VelmoraAppLovinSettings::LoadInstance()
{
    auto* settings = Resources::LoadTable<VelmoraAppLovinSettings>(TablePath);
    if (!settings)
        throw ContentError(std::string("There is no table ") + TablePath + ".");
    // An override changes only the working timeout, so loading again brings the authored one back.
    settings->timeoutMS = settings->serializedTimeoutMS;
    TrimInPlace(settings->sdkKey);
    for (BiddingAdUnitId& tier : settings->rewardUnitTiers)
        tier.AdUnitId.Trim();
    return *settings;
}
}
