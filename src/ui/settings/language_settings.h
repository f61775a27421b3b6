#pragma once

#include "ui/settings/game_settings_data.h"

#include <span>
#include <string>
#include <string_view>

namespace Fennowick
{

class IPersistence;

struct Language
{
    std::string_view Code;
    /// Its folder of assets/texts/.
    std::string_view Table;
    /// In the language itself, so that a player finds it whichever one is showing.
    std::string_view Name;

    static std::span<const Language> All();
    /// A region does not count: "en-GB" finds English. Null for a language that the game lacks.
    static const Language* Find(std::string_view code);
};

/// The language part of the player's settings. It starts in the stored language, or else in the phone's, or in English.
class LanguageSettings : public Object
{
public:
    Event<> OnLanguageChange;

    /// `reload` builds the game anew in the new language.
    LanguageSettings(GameSettingsData& data, IPersistence& persistence, std::function<void()> reload);

    const std::string& ActiveLanguage() const { return data.ActiveLanguage; }

    /// Stores the language and saves the game; only if that succeeds does it raise the event and reload.
    Task<> ChangeLanguage(std::string languageCode);

private:
    std::function<void()> reload;
    void Activate(std::string_view languageCode);

    GameSettingsData& data;
    IPersistence& persistence;
};

}
