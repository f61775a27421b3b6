#pragma once

#include "foundation/prelude.h"
#include "platform/backend/crash_reporter.h"

#include <string>
#include <utility>
#include <vector>

namespace Fennowick
{

class IFirebaseManager;

/// The backend's crash reporter. Keys and the user id wait here until the backend is available; from then on every line
/// of the log is passed on too, as the story that leads up to a report. The setters belong to the main thread.
class FirebaseCrashlytics final : public Disposable
{
public:
    FirebaseCrashlytics(const IFirebaseManager& firebase, Platform::ICrashReporter& reporter)
        : firebase(firebase), reporter(reporter)
    {
    }

    void Initialize();
    void OnMetadataSet(const std::string& key, const std::string& value);
    void OnUserIdSet(const std::string& id);
    void Log(const std::string& message);
    void LogException(const Platform::ExceptionReport& exception);

private:
    void WhenDisposed() override { logSubscription = {}; }

    void SendHeldMetadata();
    void HandleLogMessage(const LogEntry& entry);

    const IFirebaseManager& firebase;
    Platform::ICrashReporter& reporter;
    std::vector<std::pair<std::string, std::string>> metadataQueue;
    std::string userId;
    Subscription logSubscription;
};

}
