#pragma once

#include "foundation/pools/resources_database.h"

#include <string>
#include <vector>

namespace Fennowick
{

struct FontAssetDatabaseEntry
{
    std::string LanguageCode;
    /// The font's name.
    std::string Font;

    static void Describe(auto& fields, auto& self) { fields("languageCode", self.LanguageCode)("font", self.Font); }
};

/// Which font suits which language.
struct FontAssetDatabase : ResourcesDatabase<FontAssetDatabase>
{
    std::vector<FontAssetDatabaseEntry> Database;
    /// For languages without an entry.
    std::string DynamicFallback;

    /// The first entry whose code occurs inside this one, so that "zh" serves "zh-TW"; null if there is none.
    const std::string* GetByLanguageCode(std::string_view languageCode) const;

    static void Describe(auto& fields, auto& self)
    {
        fields("database", self.Database)("dynamicFallback", self.DynamicFallback);
    }
};

}
