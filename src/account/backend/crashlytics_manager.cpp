/*
 * Passes crash metadata and the user id to the engine's handler first, then to the connected
 * backend.
 */
#include "account/backend/crashlytics_manager.h"

#include "account/backend/firebase_crashlytics.h"

namespace Fennowick
{

void CrashlyticsManager::ConnectBackend(FirebaseCrashlytics& reporter)
{
    backend = reporter;
}

void CrashlyticsManager::SetMetadata(const std::string& key, const std::string& value)
{
    EngineHandler.SetUserMetadata(key, value);
    backend->OnMetadataSet(key, value);
}

void CrashlyticsManager::SetUserId(const std::string& id)
{
    // The engine's handler gets the id as ordinary metadata under this key.
    EngineHandler.SetUserMetadata("firebase_id", id);
    backend->OnUserIdSet(id);
}

}
