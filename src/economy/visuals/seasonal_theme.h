/*
 * Carries the active season from a settings source to the code that asks for it. The model keeps
 * no copy of the theme but reads the source at each call, so callers that need a steady theme must
 * hold on to the answer themselves.
 */
#pragma once

#include "foundation/settings/remote_settings.h"

namespace Fennowick
{

enum class SeasonalTheme
{
    // Also the theme whose paths ThemedResourcesMapper::GetAssetPaths falls back on.
    Default,
    DayOfTheDead,
    Halloween,
    Christmas,
};
DESCRIBE_ENUM(SeasonalTheme, Default, DayOfTheDead, Halloween, Christmas)

struct SeasonalThemeSettings
{
    SeasonalTheme Theme = SeasonalTheme::Default;

    bool operator==(const SeasonalThemeSettings&) const = default;
    static void Describe(auto& fields, auto& self) { fields("theme", self.Theme); }
};

namespace RemoteSettings
{
extern RemoteConfigObject<Fennowick::SeasonalThemeSettings> SeasonalThemeSettings;
}

using ISeasonalThemeSettings = SettingsSource<SeasonalThemeSettings>;
using RemoteSeasonalThemeSettings = RemoteAdapter<RemoteSettings::SeasonalThemeSettings>;

class ISeasonalThemeModel
{
public:
    virtual ~ISeasonalThemeModel() = default;
    virtual SeasonalTheme ActiveTheme() const = 0;
};

/// The season that the cities dress for. Guests and props ask when they load, so a change shows in the next city
/// opened.
class SeasonalThemeModel final : public ISeasonalThemeModel
{
public:
    explicit SeasonalThemeModel(const ISeasonalThemeSettings& settings) : settings(settings) {}

    SeasonalTheme ActiveTheme() const override { return settings->Theme; }

private:
    // Held by reference, so the source must outlive the model.
    const ISeasonalThemeSettings& settings;
};

}
