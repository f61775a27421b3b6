#pragma once

#include "foundation/prelude.h"

namespace Velmora::Notifications
{

class INotificationPermissionRequestModel
{
public:
    virtual ~INotificationPermissionRequestModel() = default;
    virtual void AskForPermission() = 0;
};

/// This phone needs no asking, so the answer is yes at once.
class AndroidNotificationPermissionRequestModel final : public INotificationPermissionRequestModel
{
public:
    Event<bool> OnResult;

    void AskForPermission() override { OnResult.Raise(true); }
};

namespace NotificationPermissionRequestModelFactory
{

/// The runner is for a platform that has to wait for the player's answer.
inline Owned<INotificationPermissionRequestModel> Create(ICoroutineRunner&)
{
    return MakeOwned<AndroidNotificationPermissionRequestModel>();
}

}

}
