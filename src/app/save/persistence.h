#pragma once

#include "foundation/cryptography/cryptographer.h"
#include "foundation/persistence/persistence_interface.h"

namespace Fennowick
{

using IStringCryptographer = Cryptography::ICryptographer;

/// The save is there but the disk refuses to give it, also after a few tries. A load that fails with it has changed
/// nothing, so that the save is still whole when the disk is mended.
class UnreadableSaveError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// Leaves the save as plain JSON.
class NoCryptography final : public IStringCryptographer
{
public:
    std::string Encrypt(std::string_view text) override { return std::string(text); }
    std::string Decrypt(std::string_view text) override { return std::string(text); }
};

/// The save store of the process. It touches the save only on the main thread, where the game changes it, so a flush
/// always takes a consistent text; the files are `PersistenceFileManager`'s business.
class Persistence final : public Disposable, public IPersistence
{
public:
    class Builder
    {
    public:
        Builder& WithoutCryptography();
        Builder& WithMigrations(std::unique_ptr<IGameSaveMigration> migration);
        /// Throws unless both of the above were chosen.
        Owned<Persistence> Build();

    private:
        std::unique_ptr<IGameSaveMigration> gameSaveMigration;
        std::unique_ptr<IStringCryptographer> cryptographer;
    };

    Persistence(std::unique_ptr<IGameSaveMigration> migration, std::unique_ptr<IStringCryptographer> cryptographer,
                std::string saveFileName);

    std::shared_ptr<GameSave> GameSaveFile() const override { return current; }
    SemanticVersion LoadedVersion() const override;
    const std::vector<PartialMigrationResult>& MigrationsInfo() const override;
    IGameSaveMigration& GameSaveMigration() const override { return *migration; }
    const std::string& SaveFileName() const override { return saveFileName; }

    Task<> Load(SemanticVersion targetVersion, bool skipMigration) override;
    Task<> Flush(bool forceUpload) override;
    Task<> Overwrite(std::shared_ptr<GameSave> gameSaveFile) override;
    Task<> Delete() override;
    Task<GameSaveLoadResult> LoadSaveFile(std::string file, bool skipMigration, SemanticVersion targetVersion) override;
    Task<GameSaveLoadResult> DeserializeSaveFile(std::string saveJson, bool skipMigration,
                                                 SemanticVersion targetVersion) override;

    std::optional<std::string> GetLastKnownUserId() const override;
    void UpdateLastUsedUserId(const std::string& userId) override;

private:
    std::string SettingsText() const override;
    void SetSettingsText(const std::string& text) override;

    Task<GameSaveLoadResult> LoadOwnSave(SemanticVersion targetVersion, bool skipMigration);
    Task<GameSaveLoadResult> LoadOrSetAside(std::string file, SemanticVersion targetVersion, bool skipMigration);
    std::string ToPlainText(const std::optional<std::string>& raw) const;
    Task<> WriteSaveToDisk(const GameSave& save) const;

    std::unique_ptr<IGameSaveMigration> migration;
    std::unique_ptr<IStringCryptographer> cryptographer;
    std::string saveFileName;
    SemanticVersion applicationVersion;

    std::shared_ptr<GameSave> current;
    SemanticVersion loadedVersion;
    std::vector<PartialMigrationResult> migrationsInfo;
    bool loading = false;
    /// Counts overwrites and deletions, so that an overwrite that was overtaken does not make its save current.
    int replacements = 0;
};

}
