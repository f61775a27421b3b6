/*
 * Answers translation requests through the engine's localization, in the current language or in
 * one that the options name.
 */
#include "foundation/localization/localization_provider.h"

#include "engine/resources/localization.h"

namespace Velmora
{
LocalizationProvider& LocalizationProvider::Instance()
{
    static LocalizationProvider instance;
    return instance;
}

std::string LocalizationProvider::GetTranslation(std::string_view term, const TranslationOptions& options) const
{
    if (options.OverrideLanguage.empty())
        return Localization::Translate(term);
    const std::string* translation = Localization::Find(term, options.OverrideLanguage);
    // Find gives null for a term without a translation in that language, so the term itself is
    // returned.
    return translation ? *translation : std::string(term);
}

DummyLocalizationProvider& DummyLocalizationProvider::Instance()
{
    static DummyLocalizationProvider instance;
    return instance;
}
} // namespace Velmora
