#pragma once

#include "foundation/prelude.h"

#include <string>

namespace Fennowick
{

/// The player's settings. A toggle stores the record and raises its event even
/// when the value stays the same.
class IGameSettingsModel
{
public:
    virtual ~IGameSettingsModel() = default;

    Event<bool> OnSoundChange, OnMusicChange, OnNotificationChange, OnHighPerformanceChange, OnPlatformAutoLoginChange;
    /// After the save has been flushed, and before the game reloads.
    Event<> OnLanguageChange;

    virtual bool IsNotificationActive() const = 0;
    virtual bool IsSoundActive() const = 0;
    virtual bool IsMusicActive() const = 0;
    virtual bool IsHighPerformanceActive() const = 0;
    /// A code such as "en".
    virtual std::string ActiveLanguage() const = 0;
    virtual bool PlatformAutoLogin() const = 0;

    /// Stores the language, saves the game and reloads it.
    virtual void ChangeLanguage(const std::string& languageCode) = 0;
    virtual void SendFeedback() = 0;
    virtual void ShowPrivacyPolicy() = 0;
    virtual void ToggleMusic(bool active) = 0;
    virtual void ToggleNotification(bool active) = 0;
    virtual void TogglePlatformAutoLogin(bool active) = 0;
    virtual void ToggleHighPerformance(bool active) = 0;
    virtual void ToggleSound(bool active) = 0;
};

} // namespace Fennowick
