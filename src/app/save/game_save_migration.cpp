/*
 * Brings the text of a save up to a target version by passing it through a sorted list of steps,
 * each taking the JSON that the step before it wrote. Migrate wraps RunSteps and decides what a
 * failure means: an abort exception gives a fresh save, while other exceptions are logged and
 * rethrown. RunSteps raises the progress flag and Migrate lowers it on each way out.
 */
#include "app/save/game_save_migration.h"

#include "app/save/game_save_data.h"
#include "foundation/text/string_extensions.h"
#include "foundation/util/colors.h"
#include "platform/phone/application.h"

#include <algorithm>

namespace Fennowick
{
namespace
{

// A model without a version counts as the default SemanticVersion, while a text without a model
// object is refused.
SemanticVersion VersionOf(const std::string& saveJson)
{
    const Value document = Value::ParseJson(saveJson);
    if (!document["model"].IsObject())
        throw InvalidOperationError(
            "Property version not found! If this is a cloud save, make sure to wrap it in a GameSaveFile.");
    const Value& version = document["model"]["version"];
    return version.IsNull() ? SemanticVersion() : SemanticVersion(version.AsText());
}

}

GameSaveMigration::GameSaveMigration(std::vector<std::unique_ptr<IMigration>> migrations,
                                     SemanticVersion minSupportedVersion)
    : migrations(std::move(migrations)), minSupportedVersion(minSupportedVersion)
{
    // Steps of equal version keep the order in which they were given. The parameter of the same
    // name has been moved from, hence this->.
    std::ranges::stable_sort(this->migrations, {}, &IMigration::Version);
}

MigrationResult GameSaveMigration::Migrate(const std::string& saveJson, SemanticVersion targetVersion)
{
    MigrationResult result;
    try
    {
        result = RunSteps(saveJson, targetVersion);
    }
    catch (const MigrationAbortAndWipeSaveException& abort)
    {
        Log::Info(StringExtensions::ToColor(abort.what(), ColorPresets::SaddleBrown));
        // RunSteps threw before its result was assigned, so the fresh save comes with no migration
        // infos.
        result.GameSave = std::make_shared<GameSave>();
    }
    catch (const std::exception& failure)
    {
        Log::Exception(failure);
        inProgress = false;
        throw;
    }
    inProgress = false;
    return result;
}

MigrationResult GameSaveMigration::RunSteps(std::string text, SemanticVersion targetVersion)
{
    MigrationResult result;
    result.LoadedVersion = VersionOf(text);
    if (result.LoadedVersion < minSupportedVersion)
        throw MigrationAbortAndWipeSaveException(
            result.LoadedVersion, minSupportedVersion,
            fmt::format("Support for versions prior to {} was deprecated", minSupportedVersion.ToString()));

    inProgress = true;
    SemanticVersion current = result.LoadedVersion;
    for (const auto& step : migrations)
    {
        // Compared with the loaded version, not with current, so two steps of one version would
        // both run. A save at 1.1.0 with target 1.17.0 skips a 1.1.0 step, runs 1.12.6, 1.15.0 and
        // 1.17.0, and skips 1.18.0.
        if (step->Version() <= result.LoadedVersion || step->Version() > targetVersion)
            continue;
        text = result.MigrationsInfo.emplace_back(step->Migrate(text)).SaveJson;
        Log::Info(StringExtensions::ToColor(
            fmt::format("Migrated from {} to {}", current.ToString(), step->Version().ToString()),
            ColorPresets::Periwinkle));
        current = step->Version();
    }

    if (StringExtensions::Trim(text).empty() || StringExtensions::Trim(text) == "null")
        throw InvalidOperationError("Couldn't deserialize game save after migration!");
    result.GameSave = GameSave::FromJson(text);
    // The stamp is the application's version, not targetVersion; LoadedVersion still tells what
    // the save was.
    result.GameSave->Model.UpdateVersion(SemanticVersion(Platform::Application::Version()));
    return result;
}

}
