#pragma once

#include "foundation/persistence/migration.h"

#include <memory>
#include <vector>

namespace Fennowick
{

/// Runs, oldest first, every step that is newer than the save and not newer than the target, and stamps the result with
/// the running version. A save from a newer version passes through untouched.
class GameSaveMigration : public IGameSaveMigration
{
public:
    GameSaveMigration(std::vector<std::unique_ptr<IMigration>> migrations, SemanticVersion minSupportedVersion);

    bool IsMigrationInProgress() const override { return inProgress; }
    MigrationResult Migrate(const std::string& saveJson, SemanticVersion targetVersion) override;
    SemanticVersion MinSupportedVersion() const { return minSupportedVersion; }

private:
    MigrationResult RunSteps(std::string text, SemanticVersion targetVersion);

    std::vector<std::unique_ptr<IMigration>> migrations;
    SemanticVersion minSupportedVersion;
    bool inProgress = false;
};

}
