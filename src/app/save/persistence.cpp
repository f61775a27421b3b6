/*
 * Keeps the current save in memory and moves it to and from the disk. Load tries the main file and
 * then its temporary copy; each text is decrypted if needed, migrated and parsed, and a file whose
 * content cannot be used is set aside. When neither gives a save, a new game becomes current.
 * Flush writes the current save, while Overwrite and Delete first drop it and raise a counter, so
 * that an older overwrite still being written does not become current.
 */
#include "app/save/persistence.h"

#include "app/save/game_save_data.h"
#include "foundation/persistence/persistence_file_manager.h"
#include "foundation/providers/date_time_provider.h"
#include "platform/files.h"
#include "platform/phone/application.h"
#include "platform/phone/preferences.h"

namespace Fennowick
{

namespace SaveFolder = Velmora::Persistence::PersistenceFileManager;
using Platform::Preferences;

namespace
{

const std::string SettingsKey = "Settings";
const std::string UserIdKey = "UserId";

}

Persistence::Builder& Persistence::Builder::WithoutCryptography()
{
    cryptographer = std::make_unique<NoCryptography>();
    return *this;
}

Persistence::Builder& Persistence::Builder::WithMigrations(std::unique_ptr<IGameSaveMigration> migration)
{
    gameSaveMigration = std::move(migration);
    return *this;
}

Owned<Persistence> Persistence::Builder::Build()
{
    if (!gameSaveMigration)
        throw InvalidOperationError("Migrations not defined.");
    if (!cryptographer)
        throw InvalidOperationError("Persistence cryptography mode not defined.");
    // Both parts are moved out, so a builder that has built once throws on the next Build until
    // they are chosen again.
    return MakeOwned<Persistence>(std::move(gameSaveMigration), std::move(cryptographer), "ActiveSave.json");
}

Persistence::Persistence(std::unique_ptr<IGameSaveMigration> migration,
                         std::unique_ptr<IStringCryptographer> cryptographer, std::string saveFileName)
    : migration(std::move(migration)), cryptographer(std::move(cryptographer)), saveFileName(std::move(saveFileName)),
      applicationVersion(Platform::Application::Version())
{
}

SemanticVersion Persistence::LoadedVersion() const
{
    if (!current)
        Log::Error("Failed to get LoadedVersion. Reason: no game file loaded");
    return loadedVersion;
}

const std::vector<PartialMigrationResult>& Persistence::MigrationsInfo() const
{
    if (!current)
        Log::Error("Failed to get MigrationsInfo. Reason: no game file loaded");
    return migrationsInfo;
}

Task<> Persistence::Load(SemanticVersion targetVersion, bool skipMigration)
{
    co_await SwitchTo::MainThread();
    // The refusal stands outside the try, so a second Load does not clear the flag of the one
    // still running.
    if (std::exchange(loading, true))
        throw InvalidOperationError("GameSaveFile is being loaded.");

    GameSaveLoadResult result;
    try
    {
        result = co_await LoadOwnSave(targetVersion, skipMigration);
    }
    catch (...)
    {
        loading = false;
        throw;
    }

    loading = false;
    current = std::move(result.SaveFile);
    loadedVersion = result.Version;
    migrationsInfo = std::move(result.MigrationsInfo);
    // Neither file gave a save. The loaded version is then targetVersion, as if nothing had to be
    // migrated.
    if (!current)
    {
        current = std::make_shared<GameSave>();
        current->Model.UpdateVersion(applicationVersion);
    }
}

Task<GameSaveLoadResult> Persistence::LoadOwnSave(SemanticVersion targetVersion, bool skipMigration)
{
    GameSaveLoadResult result = co_await LoadOrSetAside(saveFileName, targetVersion, skipMigration);
    if (result.SaveFile)
        co_return result;

    const std::string temporary = SaveFolder::TempFileOf(saveFileName);
    result = co_await LoadOrSetAside(temporary, targetVersion, skipMigration);
    // Restored only once the copy has proved loadable.
    if (result.SaveFile)
        co_await SaveFolder::RestoreFromTempFile(saveFileName);
    co_return result;
}

Task<GameSaveLoadResult> Persistence::LoadOrSetAside(std::string file, SemanticVersion targetVersion,
                                                     bool skipMigration)
{
    // A handler cannot contain co_await, so the reason is carried out of it and the file is set
    // aside further down.
    std::string reason;
    std::optional<std::string> raw;
    try
    {
        raw = co_await SaveFolder::ReadOrFail(file);
    }
    catch (const Platform::FileError& failure)
    {
        // The disk failed, not the save: taking it for damage would start a new game in its place.
        if (!failure.IsNotAFile())
            throw UnreadableSaveError(
                fmt::format("The save cannot be read, so it is left as it is: {}", failure.what()));
        reason = failure.what();
    }
    if (reason.empty())
    {
        try
        {
            // Awaited inside the try, so that failures of decryption, parsing and migration count
            // as damage to the file. An absent or empty text is no failure: it gives a result
            // without a save, and nothing is set aside.
            co_return co_await DeserializeSaveFile(ToPlainText(raw), skipMigration, targetVersion);
        }
        catch (const std::exception& failure)
        {
            reason = failure.what();
        }
    }

    // Should even the renaming fail, the load fails with it: a new game's first flush would destroy the player's file.
    Log::Error("The save {} cannot be loaded: {}", file, reason);
    const std::string keptAs = co_await SaveFolder::SetAside(file);
    Log::Warning("The save {} is kept as {}.", file, keptAs);

    GameSaveLoadResult nothing;
    nothing.Version = targetVersion;
    co_return nothing;
}

// Reads a save without making it current: the members stay as they are, the file is not set aside,
// and failures reach the caller.
Task<GameSaveLoadResult> Persistence::LoadSaveFile(std::string file, bool skipMigration, SemanticVersion targetVersion)
{
    std::optional<std::string> raw = co_await SaveFolder::Read(file);
    if (!raw || raw->empty())
        raw = co_await SaveFolder::ReadFromTempFile(file);
    const std::string text = ToPlainText(raw);
    co_return co_await DeserializeSaveFile(text, skipMigration, targetVersion);
}

std::string Persistence::ToPlainText(const std::optional<std::string>& raw) const
{
    if (!raw || raw->empty())
        return {};
    // Plain JSON is known by its first character, so it loads under any cryptographer; other text
    // goes to Decrypt.
    return raw->starts_with('{') || raw->starts_with('[') ? *raw : cryptographer->Decrypt(*raw);
}

Task<GameSaveLoadResult> Persistence::DeserializeSaveFile(std::string saveJson, bool skipMigration,
                                                          SemanticVersion targetVersion)
{
    GameSaveLoadResult result;
    result.Version = targetVersion;
    if (saveJson.empty())
        co_return result;
    if (skipMigration)
    {
        // Without migration the version reported is targetVersion, not the one written in the
        // save.
        result.SaveFile = GameSave::FromJson(saveJson);
        co_return result;
    }

    co_await SwitchTo::MainThread();
    MigrationResult migrated = migration->Migrate(saveJson, targetVersion);
    result.SaveFile = std::move(migrated.GameSave);
    result.Version = migrated.LoadedVersion;
    result.MigrationsInfo = std::move(migrated.MigrationsInfo);
    co_return result;
}

Task<> Persistence::Flush(bool forceUpload)
{
    co_await SwitchTo::MainThread();
    // Preferences are saved even when there is no current save.
    Preferences::Save();
    if (!current)
        co_return;

    current->Model.UpdateVersion(applicationVersion);
    // The clock's count sees the clock before the text is taken, so that no moment stored since its last reading lies
    // beyond the latest reading that the save holds.
    Velmora::DateTimeProvider::Instance().See();
    // The JSON is taken during this call, so what the subscribers of OnFlush change waits for the
    // next flush.
    const Task<> write = WriteSaveToDisk(*current);
    Log::Guard([&] { OnFlush.Raise(forceUpload); });
    co_await write;
}

Task<> Persistence::Overwrite(std::shared_ptr<GameSave> gameSaveFile)
{
    if (!gameSaveFile)
    {
        Log::Exception(ArgumentError("Value cannot be null: gameSaveFile"));
        co_return;
    }

    co_await SwitchTo::MainThread();
    // Without a current save, a flush in the meantime cannot put the replaced game back on the disk.
    current = nullptr;
    // For example, one overwrite takes 1, and another takes 2 while the first is writing. The
    // first then finds 1 against 2 and leaves current to the second.
    const int replacement = ++replacements;
    co_await WriteSaveToDisk(*gameSaveFile);
    if (replacement == replacements)
        current = std::move(gameSaveFile);
}

Task<> Persistence::Delete()
{
    co_await SwitchTo::MainThread();
    // Dropped before the file goes, so that a flush begun in the meantime writes no save.
    current = nullptr;
    ++replacements;
    co_await SaveFolder::Delete(saveFileName);
}

Task<> Persistence::WriteSaveToDisk(const GameSave& save) const
{
    // This is no coroutine: the text is made before it returns, so the save may change while the
    // write goes on.
    return SaveFolder::WriteOrFail(saveFileName, cryptographer->Encrypt(save.ToJson()));
}

std::optional<std::string> Persistence::GetLastKnownUserId() const
{
    // On the main thread the result holds a string; nullopt means the wrong thread.
    if (Threads::IsMainThread())
        return Preferences::GetString(UserIdKey);
    Log::Error("GetKnownUserId can only be called from the main thread");
    Log::Exception(InvalidOperationError("The preferences belong to the main thread."));
    return std::nullopt;
}

void Persistence::UpdateLastUsedUserId(const std::string& userId)
{
    Preferences::SetString(UserIdKey, userId);
}

std::string Persistence::SettingsText() const
{
    return Preferences::GetString(SettingsKey);
}

void Persistence::SetSettingsText(const std::string& text)
{
    Preferences::SetString(SettingsKey, text);
}

}
