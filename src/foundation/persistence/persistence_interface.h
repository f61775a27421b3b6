#pragma once

#include "foundation/persistence/game_save_file.h"
#include "foundation/persistence/migration.h"
#include "foundation/prelude.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Fennowick
{

struct GameSaveLoadResult
{
    /// Null when there was no text.
    std::shared_ptr<GameSave> SaveFile;
    /// The version before migration; the target version when nothing was migrated.
    SemanticVersion Version;
    std::vector<PartialMigrationResult> MigrationsInfo;
};

/// The save store: holds the one current save, and keeps the player's settings and last user id among the preferences.
/// The tasks may be started from any thread; everything else belongs to the main thread.
class IPersistence
{
public:
    /// Raised on the main thread when a flush has taken its text, with the flush's `forceUpload`.
    Event<bool> OnFlush;

    virtual ~IPersistence() = default;

    /// Null before the first load, after `Delete`, and while `Overwrite` writes.
    virtual std::shared_ptr<GameSave> GameSaveFile() const = 0;
    /// The version that the current save had before it was migrated.
    virtual SemanticVersion LoadedVersion() const = 0;
    virtual const std::vector<PartialMigrationResult>& MigrationsInfo() const = 0;
    virtual IGameSaveMigration& GameSaveMigration() const = 0;
    virtual const std::string& SaveFileName() const = 0;

    /// Makes the save on disk the current one, or starts a new one. A damaged file is renamed aside, never overwritten.
    virtual Task<> Load(SemanticVersion targetVersion, bool skipMigration) = 0;
    /// Writes the current save, as it is at the call, and the preferences. Fails when the disk refuses.
    virtual Task<> Flush(bool forceUpload) = 0;
    /// Writes this save as it is, and makes it the current one. Fails when the disk refuses.
    virtual Task<> Overwrite(std::shared_ptr<GameSave> gameSaveFile) = 0;
    virtual Task<> Delete() = 0;

    /// These two read other saves, such as cloud copies, and leave the current one alone. They fail for a damaged text.
    virtual Task<GameSaveLoadResult> LoadSaveFile(std::string file, bool skipMigration,
                                                  SemanticVersion targetVersion) = 0;
    virtual Task<GameSaveLoadResult> DeserializeSaveFile(std::string saveJson, bool skipMigration,
                                                         SemanticVersion targetVersion) = 0;

    /// The empty text if nobody has signed in yet. Off the main thread it logs an error and gives nothing.
    virtual std::optional<std::string> GetLastKnownUserId() const = 0;
    virtual void UpdateLastUsedUserId(const std::string& userId) = 0;

    /// A new record when none is stored, or, after a report, when the stored one is damaged.
    template <class Settings>
    Settings LoadSettings() const
    {
        std::optional<Settings> settings;
        if (const std::string text = SettingsText(); !text.empty())
            Log::Guard([&] { settings = FromJson<std::optional<Settings>>(text); });
        return settings.value_or(Settings());
    }

    template <class Settings>
    void UpdateSettings(const Settings& settings)
    {
        SetSettingsText(ToJson(settings));
    }

protected:
    virtual std::string SettingsText() const = 0;
    virtual void SetSettingsText(const std::string& text) = 0;
};

}
