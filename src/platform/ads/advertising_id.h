#pragma once

#include <string>

namespace Platform
{
/// The phone's id for advertisers, and whether its owner has asked not to be tracked by it.
struct AdvertisingIdInfo
{
    /// All zeros while tracking is limited.
    std::string Id;
    bool IsLimitAdTrackingEnabled = false;

    /// Throws ServiceError on a phone without the service.
    static AdvertisingIdInfo Read();
};
}
