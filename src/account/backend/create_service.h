#pragma once

#include "account/backend/firebase_manager.h"

namespace Fennowick
{

/// One of the backend's services, for its facade. Before the dependency check has passed there is none: that is logged
/// under `name`, and gives null.
template <class Service>
Service* CreateService(const FirebaseManager& firebase, std::string_view name)
{
    if (firebase.App())
        return &Service::Instance();
    Log::Error("Failed to create firebase {}", name);
    Log::Exception(InvalidOperationError("The backend has not been started."));
    return nullptr;
}

}
