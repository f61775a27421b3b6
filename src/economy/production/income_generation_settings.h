#pragma once

#include "foundation/settings/remote_settings.h"

namespace Fennowick
{
struct IncomeGenerationSettings
{
    /// How much of the venues' full capacity the production figure counts on.
    float ProductionMultiplier = 0;

    bool operator==(const IncomeGenerationSettings&) const = default;

    static void Describe(auto& fields, auto& self) { fields("productionMultiplier", self.ProductionMultiplier); }

    /// A share: the production that is rated, and paid while the player is away, is no more than the venues make.
    static void Require(Needs& needs, const IncomeGenerationSettings& self)
    {
        needs.Within("productionMultiplier", self.ProductionMultiplier, 0.0f, 1.0f);
    }
};

namespace RemoteSettings
{
extern RemoteConfigObject<Fennowick::IncomeGenerationSettings> IncomeGenerationSettings;
}

using IIncomeGenerationSettings = SettingsSource<IncomeGenerationSettings>;
using RemoteIncomeGenerationSettings = RemoteAdapter<RemoteSettings::IncomeGenerationSettings>;

/// A fixed multiplier, for running the calculator without the remote
/// configuration.
struct TestIncomeGenerationSettings : IIncomeGenerationSettings
{
    explicit TestIncomeGenerationSettings(float multiplier = 1)
        : IIncomeGenerationSettings(IncomeGenerationSettings{multiplier})
    {
    }
};
} // namespace Fennowick
