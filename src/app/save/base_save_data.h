#pragma once

#include "foundation/prelude.h"
#include "foundation/time/date_time.h"
#include "foundation/versions/semantic_version.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Velmora::Persistence
{

/// What every save says about itself: who it is, when it began, and which versions of the app have written it.
struct BaseSaveData
{
    /// 32 hexadecimal digits.
    std::string Id;
    /// In the binary date-time form.
    std::int64_t CreatedAt;
    /// The version that last flushed or migrated the save.
    SemanticVersion Version;
    std::vector<SemanticVersion> VersionHistory;
    /// Not stored: what `Version` was when the text was read.
    SemanticVersion LoadedVersion;

    BaseSaveData();

    void UpdateVersion(SemanticVersion version);

    static void Describe(auto& fields, auto& self)
    {
        fields("id", self.Id)("createdAt", self.CreatedAt)("version", self.Version)("versionHistory",
                                                                                    self.VersionHistory);
        if constexpr (!std::is_const_v<std::remove_reference_t<decltype(self)>>)
            self.LoadedVersion = self.Version;
    }

    static void Mend(auto& mending, BaseSaveData& self)
    {
        mending.Unless(DateTime::IsBinary(self.CreatedAt), "createdAt", self.CreatedAt, "is no time");
    }

protected:
    void AddToHistory(SemanticVersion version);
};

}
