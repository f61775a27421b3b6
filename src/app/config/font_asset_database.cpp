/*
 * Picks a font by looking for each entry's code inside the requested language code.
 */
#include "app/config/font_asset_database.h"

namespace Fennowick
{

REGISTER_DATABASE(FontAssetDatabase);

const std::string* FontAssetDatabase::GetByLanguageCode(std::string_view languageCode) const
{
    // List order decides: with "zh" ahead of "zh-TW", a request for "zh-TW" gets the font of "zh".
    for (const FontAssetDatabaseEntry& entry : Database)
        if (languageCode.find(entry.LanguageCode) != std::string_view::npos)
            return &entry.Font;
    return nullptr;
}

}
