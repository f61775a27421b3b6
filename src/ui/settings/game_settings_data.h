#pragma once

#include "foundation/prelude.h"

#include <string>

namespace Fennowick
{

/// The player's settings, kept in the preference store and not in the save.
/// Everything is on while no record is stored; a stored record leaves out what
/// is off.
struct GameSettingsData
{
    bool IsNotificationActive = true;
    bool IsSoundActive = true;
    bool IsMusicActive = true;
    bool IsHighPerformanceActive = true;
    /// A language code; empty until one has been chosen.
    std::string ActiveLanguage;
    bool PlatformAutoLogin = true;

    static void Describe(auto& fields, auto& self)
    {
        fields("isNotificationActive", self.IsNotificationActive)("isSoundActive", self.IsSoundActive);
        fields("isMusicActive", self.IsMusicActive)("isHighPerformanceActive", self.IsHighPerformanceActive);
        fields("activeLanguage", self.ActiveLanguage)("platformAutoLogin", self.PlatformAutoLogin);
    }

    std::string ToString() const { return WriteValue(*this).ToJson(2); }
};

} // namespace Fennowick
