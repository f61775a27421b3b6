#pragma once

#include "events/cards/collectible_card_rarity.h"
#include "foundation/settings/remote_settings.h"

#include <array>

namespace Fennowick
{

struct CollectibleCardSettings
{
    /// The totals of copies, and of foil cards, that analytics hear of.
    static constexpr std::array MilestoneAnalytics{5, 10, 15, 20, 25, 30, 40, 50, 60, 70, 80, 90, 100};
    static constexpr std::array FoilMilestoneAnalytics{1, 3, 5, 10, 15, 20, 25, 30, 40, 50, 60, 70, 80, 90, 100};

    /// The copies that make a card foil.
    int AmountToFoil = 0;
    /// The hard currency that the mascot pays for each copy beyond those.
    int HCReward = 0;

    bool operator==(const CollectibleCardSettings&) const = default;

    static void Describe(auto& fields, auto& self)
    {
        fields("amountToFoil", self.AmountToFoil)("hcReward", self.HCReward);
    }
};

struct CollectibleCardBoostValues
{
    /// What one card adds to the income multiplier.
    float RealValue = 0;
    /// The number that the album shows for it.
    float VisualValue = 0;

    bool operator==(const CollectibleCardBoostValues&) const = default;

    static void Describe(auto& fields, auto& self)
    {
        fields("realValue", self.RealValue)("visualValue", self.VisualValue);
    }
};

struct CollectibleCardBoostSettings
{
    /// A foil card counts this many times.
    float FoilMultiplier = 0;
    CollectibleCardBoostValues CommonMultiplier, RareMultiplier, EpicMultiplier, LegendaryMultiplier;

    bool operator==(const CollectibleCardBoostSettings&) const = default;

    float GetRealBoostValueByRarity(CollectibleCardRarity rarity) const { return ValuesOf(rarity).RealValue; }
    float GetVisualBoostValueByRarity(CollectibleCardRarity rarity) const { return ValuesOf(rarity).VisualValue; }
    /// Zero for a number that is no rarity.
    CollectibleCardBoostValues ValuesOf(CollectibleCardRarity rarity) const;

    static void Describe(auto& fields, auto& self)
    {
        fields("foilMultiplier", self.FoilMultiplier);
        fields("commonMultiplier", self.CommonMultiplier)("rareMultiplier", self.RareMultiplier);
        fields("epicMultiplier", self.EpicMultiplier)("legendaryMultiplier", self.LegendaryMultiplier);
    }
};

namespace RemoteSettings
{
extern RemoteConfigObject<Fennowick::CollectibleCardSettings> CollectibleCardSettings;
extern RemoteConfigObject<Fennowick::CollectibleCardBoostSettings> CollectibleCardBoostSettings;
}

using ICollectibleCardSettings = SettingsSource<CollectibleCardSettings>;
using ICollectibleCardBoostSettings = SettingsSource<CollectibleCardBoostSettings>;
using RemoteCollectibleCardSettings = RemoteAdapter<RemoteSettings::CollectibleCardSettings>;
using RemoteCollectibleCardBoostSettings = RemoteAdapter<RemoteSettings::CollectibleCardBoostSettings>;

}
