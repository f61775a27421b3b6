#pragma once

#include "city/map/game_context_data.h"
#include "foundation/persistence/game_save_file.h"

#include <optional>
#include <string>

namespace Velmora::Singular
{
class SingularManager;
}

namespace Fennowick
{

struct AnalyticsData;
class FacebookManager;
class IManagementCenterModel;
struct PlayerData;

/// What the analytics events read of the game around them. The composition root implements it over the sessions and
/// the process's services, which come and go, so each call looks again and may find nothing.
class IAnalyticsContext
{
public:
    virtual ~IAnalyticsContext() = default;

    /// The version that every event carries.
    virtual std::string Version() const = 0;

    // The loaded save's records: null while no game session has one.
    virtual const AnalyticsData* SavedCounters() const = 0;
    virtual const GameContextDataMap* SavedCities() const = 0;
    virtual const PlayerData* SavedPlayer() const = 0;

    /// The cloud's record of a save, whose model only the composition root can look inside.
    virtual const std::optional<GameSaveMetadata>& MetadataOf(const GameSave& save) const = 0;

    /// False during a reload, which an advertisement on screen outlasts.
    virtual bool CountsPlay() const = 0;
    /// Null while no city is open.
    virtual const IManagementCenterModel* OpenManagementCenter() const = 0;

    /// Null until the end of start-up.
    virtual Singular::SingularManager* Attribution() const = 0;
    /// Null until the end of start-up.
    virtual FacebookManager* Social() const = 0;
};

}
