/*
 * Implements the cloud save's view of a save for the game's own save type, with stateless methods
 * that take the save as an argument.
 */
#pragma once

#include "account/cloudsave/cloud_save_records.h"

namespace Fennowick
{

/// The game's record, as the cloud save sees it.
class GameSaveRecords final : public ICloudSaveRecords
{
public:
    /// It holds nothing, so one serves the whole process.
    static const GameSaveRecords& Instance();

    // Only this method and `SetLoadedVersion` take a save that can be changed; the others read.
    std::optional<GameSaveMetadata>& MetadataToWrite(GameSave* save) const override;
    const std::optional<GameSaveMetadata>& Metadata(const GameSave* save) const override;
    bool ConflictsWithCloud(const GameSave* local, const GameSave* cloud) const override;
    SaveRef Clone(const GameSave* save) const override;
    std::string ToJson(const GameSave* save) const override;
    std::string SaveId(const GameSave* save) const override;
    SemanticVersion LoadedVersion(const GameSave* save) const override;
    // Reading a save sets this to its stored version and writing leaves it out, so a value set
    // here is not in the text.
    void SetLoadedVersion(GameSave* save, SemanticVersion version) const override;
    std::string ModelJson(const GameSave* save) const override;
    CloudSaveSummary Summary(const GameSave* save) const override;
    bool HoldsGiftPayment(const GameSave* save, const std::string& claim) const override;
};

}
