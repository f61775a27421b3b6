/*
 * Answers with the phone's own identifier, or with a row of zeros while tracking is limited. An
 * error set in the conditions is thrown before either.
 */
#include "platform/ads/advertising_id.h"

#include "platform/phone/device.h"
#include "platform/services/conditions.h"
#include "platform/services/service_error.h"

namespace Platform
{
AdvertisingIdInfo AdvertisingIdInfo::Read()
{
    if (const auto error = Conditions::TakeError("advertisingId.get"))
        throw ServiceError(error->Code, error->Message);
    if (Conditions::Read<bool>("limitAdTracking"))
        return {std::string(32, '0'), true};
    return {Device::UniqueIdentifier(), false};
}
}
