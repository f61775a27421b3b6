#pragma once

#include "foundation/prelude.h"
#include "platform/backend/crash_report_handler.h"

#include <string>

namespace Fennowick
{

class FirebaseCrashlytics;

/// Where the game says what should go with a crash report. Both reporters hear of it: the engine's and the backend's.
class CrashlyticsManager
{
public:
    static constexpr std::size_t LogBufferSize = 15;

    Platform::CrashReportHandler EngineHandler{LogBufferSize};

    /// The backend's reporter, which hears of everything from here on. It must be connected before either call.
    void ConnectBackend(FirebaseCrashlytics& reporter);

    void SetMetadata(const std::string& key, const std::string& value);
    void SetUserId(const std::string& id);

private:
    Handle<FirebaseCrashlytics> backend;
};

}
