#pragma once

#include "foundation/persistence/game_save_file.h"
#include "foundation/prelude.h"
#include "foundation/versions/semantic_version.h"

#include <memory>
#include <string>
#include <vector>

namespace Fennowick
{

/// What one migration step made of the save.
struct PartialMigrationResult
{
    std::string SaveJson;
    SemanticVersion MigrationVersion;
    /// Facts that the step wants the player to hear of, by name.
    Value Info = Value::Object();
};

/// Brings the text of an older save up to one version.
class IMigration
{
public:
    virtual ~IMigration() = default;

    virtual SemanticVersion Version() const = 0;
    virtual PartialMigrationResult Migrate(const std::string& saveJson) const = 0;
};

struct MigrationResult
{
    std::shared_ptr<Fennowick::GameSave> GameSave;
    /// The version that the save had before the steps ran.
    SemanticVersion LoadedVersion;
    /// One for each step that ran, in that order.
    std::vector<PartialMigrationResult> MigrationsInfo;
};

class IGameSaveMigration
{
public:
    virtual ~IGameSaveMigration() = default;

    virtual bool IsMigrationInProgress() const = 0;
    /// Main thread only. A text that is no save, or a step that fails, is logged and thrown.
    virtual MigrationResult Migrate(const std::string& saveJson, SemanticVersion targetVersion) = 0;
};

/// A save that cannot be brought up to date. The engine answers it with a new save.
struct MigrationAbortAndWipeSaveException : Error
{
    MigrationAbortAndWipeSaveException(SemanticVersion from, SemanticVersion to, std::string_view reason);
};

}
