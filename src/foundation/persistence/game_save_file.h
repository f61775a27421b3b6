#pragma once

#include "foundation/prelude.h"
#include "foundation/time/date_time.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Velmora::Persistence
{

/// What cloud storage said about the save's copy there. Despite their names, both times are in the binary date-time
/// form.
struct GameSaveMetadata
{
    std::string Name;
    std::int64_t CreationTimeMillis = 0;
    std::int64_t UpdatedTimeMillis = 0;

    void Update(std::string name, DateTime created, DateTime updated)
    {
        Name = std::move(name);
        CreationTimeMillis = created.ToBinary();
        UpdatedTimeMillis = updated.ToBinary();
    }

    DateTime UpdatedTimeUtc() const { return DateTime::FromBinary(UpdatedTimeMillis); }
    bool ConflictsWithCloud(const std::optional<GameSaveMetadata>& cloud) const { return cloud.has_value(); }

    static void Describe(auto& fields, auto& self)
    {
        // Stored saves spell the last key with a small t.
        fields("name", self.Name)("creationTimeMillis", self.CreationTimeMillis)("updatedtimeMillis",
                                                                                 self.UpdatedTimeMillis);
    }

    static void Mend(auto& mending, GameSaveMetadata& self)
    {
        mending.Unless(DateTime::IsBinary(self.CreationTimeMillis), "creationTimeMillis", self.CreationTimeMillis,
                       "is no time");
        mending.Unless(DateTime::IsBinary(self.UpdatedTimeMillis), "updatedtimeMillis", self.UpdatedTimeMillis,
                       "is no time");
    }
};

/// The one JSON document that a save is, on the device and in the cloud.
template <class T>
struct GameSaveFile
{
    T Model;
    /// Empty until the save has been through cloud storage.
    std::optional<GameSaveMetadata> Metadata;
    /// The name of the phone that keeps this save, given once from the device's identifier and kept from then on,
    /// whatever becomes of that identifier. The cloud keeps the model alone: a copy taken from there comes without a
    /// name, and is named by the phone that takes it. Empty until a session names it.
    std::string Phone;

    void UpdateMetadata(std::string name, DateTime created, DateTime updated)
    {
        Metadata.emplace().Update(std::move(name), created, updated);
    }

    /// A save that has never been in the cloud conflicts with any copy there; another only with a copy that has
    /// metadata.
    bool ConflictsWithCloud(const GameSaveFile* cloud) const
    {
        return !Metadata || Metadata->ConflictsWithCloud(cloud ? cloud->Metadata : std::nullopt);
    }

    /// On one line unless an indentation is given.
    std::string ToJson(int indent = 0) const;
    /// Shares nothing with this save.
    std::shared_ptr<GameSaveFile> Clone() const;
    /// Runs no migration. Throws `FormatError` for a text that is no save.
    static std::shared_ptr<GameSaveFile> FromJson(std::string_view text);

    /// The phone's name, given from `device` if the save has none yet.
    const std::string& NamePhone(const std::string& device)
    {
        if (Phone.empty())
            Phone = device;
        return Phone;
    }

    static void Describe(auto& fields, auto& self)
    {
        fields("model", self.Model)("metadata", self.Metadata)("phone", self.Phone);
    }
};

}

namespace Fennowick
{

struct GameSaveData;
using Velmora::Persistence::GameSaveFile;
using Velmora::Persistence::GameSaveMetadata;

/// The game's save. Include game_save_data.h to look inside.
using GameSave = GameSaveFile<GameSaveData>;

}
