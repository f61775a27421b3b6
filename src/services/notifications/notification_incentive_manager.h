#pragma once

#include "foundation/prelude.h"

namespace Fennowick
{

class NotificationIncentiveModel;
struct NotificationIncentiveData;

/// Builds the invitation to allow notifications over the current session, whose first city must have begun to open.
class NotificationIncentiveManager final : public Disposable
{
public:
    explicit NotificationIncentiveManager(NotificationIncentiveData& data);

    NotificationIncentiveModel& Model() const { return *model; }

private:
    NotificationIncentiveModel* model = nullptr;
};

}
