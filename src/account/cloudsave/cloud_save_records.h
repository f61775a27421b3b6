#pragma once

#include "account/cloudsave/save_ref.h"
#include "economy/currency/currency_info.h"
#include "foundation/versions/semantic_version.h"

#include <memory>
#include <optional>
#include <string>

namespace Fennowick
{

/// What a conflict's card shows of a save.
struct CloudSaveSummary
{
    /// The last city's coins; the default when the save has no wallet.
    CurrencyInfo Money;
    int UnlockedCities = 0;
    /// Venues above level 0, in every city.
    int Venues = 0;
};

/// What the cloud save does with a save, whose record only the game knows: its envelope, and the few values inside that
/// it reads and writes. The save store's side implements it.
/// Each call takes a save that is there: the record's type stays out of sight, so a save is only pointed at.
class ICloudSaveRecords
{
public:
    virtual ~ICloudSaveRecords() = default;

    virtual std::optional<GameSaveMetadata>& MetadataToWrite(GameSave* save) const = 0;
    virtual const std::optional<GameSaveMetadata>& Metadata(const GameSave* save) const = 0;
    /// Whether the player has to choose between the two; `cloud` may be null.
    virtual bool ConflictsWithCloud(const GameSave* local, const GameSave* cloud) const = 0;
    /// Shares nothing with the save.
    virtual SaveRef Clone(const GameSave* save) const = 0;
    /// The whole text, on one line, as the device keeps it.
    virtual std::string ToJson(const GameSave* save) const = 0;

    virtual std::string SaveId(const GameSave* save) const = 0;
    /// The version that the save had when its text was read; zero for a copy that was never played.
    virtual SemanticVersion LoadedVersion(const GameSave* save) const = 0;
    virtual void SetLoadedVersion(GameSave* save, SemanticVersion version) const = 0;
    /// The record's text without its envelope, as the cloud keeps it.
    virtual std::string ModelJson(const GameSave* save) const = 0;
    virtual CloudSaveSummary Summary(const GameSave* save) const = 0;
    /// Whether the save holds the gift paid under that claim.
    virtual bool HoldsGiftPayment(const GameSave* save, const std::string& claim) const = 0;
};

}
