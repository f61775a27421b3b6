#pragma once

#include "foundation/settings/remote_settings.h"

namespace Fennowick
{

struct TimedGeneratorSettings
{
    /// The chance that a generator is already full when its city opens.
    float ChanceToReloadInteractable = 0;
    float CooldownMin = 0; // seconds
    float CooldownMax = 0; // seconds
    /// Seconds of the city's production. The maximum itself is never paid.
    int AmountToRewardMin = 0;
    int AmountToRewardMax = 0;

    bool operator==(const TimedGeneratorSettings&) const = default;

    static void Describe(auto& fields, auto& self)
    {
        fields("chanceToReloadInteractable", self.ChanceToReloadInteractable);
        fields("cooldownMin", self.CooldownMin)("cooldownMax", self.CooldownMax);
        fields("amountToRewardMin", self.AmountToRewardMin)("amountToRewardMax", self.AmountToRewardMax);
    }

    static void Require(Needs& needs, const TimedGeneratorSettings& self)
    {
        needs.Within("chanceToReloadInteractable", self.ChanceToReloadInteractable, 0, 1);
        // A generator pays once a cooldown, over and over.
        needs.Ordered("cooldownMin", self.CooldownMin, "cooldownMax", self.CooldownMax);
        needs.Period("cooldownMin", self.CooldownMin).Period("cooldownMax", self.CooldownMax);
        needs.Ordered("amountToRewardMin", self.AmountToRewardMin, "amountToRewardMax", self.AmountToRewardMax);
    }
};

namespace RemoteSettings
{
extern RemoteConfigObject<TimedGeneratorSettings> TimedGenerator;
}

using ITimedGeneratorSettings = SettingsSource<TimedGeneratorSettings>;
using RemoteTimedGeneratorSettings = RemoteAdapter<RemoteSettings::TimedGenerator>;

}
