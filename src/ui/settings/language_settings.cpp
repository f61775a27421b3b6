/*
 * Holds the table of languages and moves the game from one to another. Construction picks a
 * starting language without writing the save; a later change goes through the same Activate and
 * then stores, flushes, announces and reloads, in that order.
 */
#include "ui/settings/language_settings.h"

#include "engine/resources/localization.h"
#include "foundation/persistence/persistence_interface.h"
#include "platform/phone/device.h"

#include <algorithm>
#include <array>

namespace Fennowick
{
namespace
{
constexpr std::array Languages = {Language{"en", "English", "English"}, Language{"ja", "Japanese", "日本語"}};
}

std::span<const Language> Language::All()
{
    return Languages;
}

const Language* Language::Find(std::string_view code)
{
    // Cuts the code at the first hyphen or underscore: "ja_JP" becomes "ja", and a code with
    // neither stays whole. The match is case-sensitive, so "EN" finds nothing.
    const auto found = std::ranges::find(Languages, code.substr(0, code.find_first_of("-_")), &Language::Code);
    return found == Languages.end() ? nullptr : &*found;
}

LanguageSettings::LanguageSettings(GameSettingsData& data, IPersistence& persistence, std::function<void()> reload)
    : reload(std::move(reload)), data(data), persistence(persistence)
{
    Activate(Language::Find(data.ActiveLanguage) ? data.ActiveLanguage : Platform::Device::Language());
}

void LanguageSettings::Activate(std::string_view languageCode)
{
    const Language* found = Language::Find(languageCode);
    // An unknown code falls back to the first entry, so English must stay at the front: a phone
    // set to "fr" starts in English. The record then gets the table's own code, which later
    // lookups rely on.
    const Language& language = found ? *found : Languages.front();
    data.ActiveLanguage = language.Code;
    Localization::SetLanguage(language.Table);
}

Task<> LanguageSettings::ChangeLanguage(std::string languageCode)
{
    Activate(languageCode);
    persistence.UpdateSettings(data);
    co_await persistence.Flush(false);
    OnLanguageChange.Raise();
    if (reload)
        reload();
}

}
