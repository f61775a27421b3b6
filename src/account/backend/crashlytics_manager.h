#pragma once

#include "platform/backend/crash_report_handler.h"

#include <string>

namespace Fennowick
{

/// Where the game says what should go with a crash report. Both reporters hear of it: the engine's and the backend's.
class CrashlyticsManager
{
public:
    static constexpr std::size_t LogBufferSize = 15;

    Platform::CrashReportHandler EngineHandler{LogBufferSize};

    void SetMetadata(const std::string& key, const std::string& value);
    void SetUserId(const std::string& id);
};

}
