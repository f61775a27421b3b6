#include "account/backend/crashlytics_manager.h"

#include "account/backend/firebase_crashlytics.h"
#include "account/backend/firebase_manager.h"
#include "app/session/application_session.h"

namespace Fennowick
{

void CrashlyticsManager::SetMetadata(const std::string& key, const std::string& value)
{
    EngineHandler.SetUserMetadata(key, value);
    ApplicationSession::Firebase->Crashlytics->OnMetadataSet(key, value);
}

void CrashlyticsManager::SetUserId(const std::string& id)
{
    EngineHandler.SetUserMetadata("firebase_id", id);
    ApplicationSession::Firebase->Crashlytics->OnUserIdSet(id);
}

}
