#pragma once

#include "foundation/prelude.h"

namespace Velmora::ATT
{

/// Where the answer to a phone's consent prompt is reported: the analytics facade.
class IAppTrackingTransparencyAnalytics
{
public:
    virtual ~IAppTrackingTransparencyAnalytics() = default;

    virtual void AppTrackingTransparencyEnabled() = 0;
    virtual void AppTrackingTransparencyDisabled() = 0;
};

/// Whether the player lets the game be tracked. Advertisements, attribution and the social network wait until it is
/// settled.
class IAppTrackingTransparencyModel
{
public:
    Event<> OnPopupShow;
    Event<bool> OnPermissionStatusChanged;

    virtual ~IAppTrackingTransparencyModel() = default;

    virtual bool IsConsentDefined() const = 0;
    virtual bool HasPermission() const = 0;
    virtual void Initialize() = 0;
    virtual void ForceAskForPermission() = 0;
};

}
