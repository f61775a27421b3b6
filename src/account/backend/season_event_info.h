#pragma once

#include "foundation/prelude.h"
#include "foundation/time/date_time.h"
#include "foundation/versions/semantic_version.h"

namespace Fennowick
{

/// A season's event, as a backend function describes it.
struct SeasonEventInfo
{
    std::string SeasonId;
    std::string SeasonName;
    bool Active = false;
    DateTime StartTimeUtc;
    DateTime EndTimeUtc;
    SemanticVersion MinVersion;

    /// The first season, from now on and without an end.
    SeasonEventInfo();
    /// Throws for a response without "active".
    explicit SeasonEventInfo(const Value& response);

    std::string ToString() const;
};

}
