#pragma once

#include "foundation/settings/remote_settings.h"

#include <concepts>
#include <functional>
#include <memory>

namespace Fennowick
{

/// The rhythm of a periodic offer, in seconds of game time. Each such offer's remote record begins with it.
struct CyclicOfferSettings
{
    float StartingCooldown = 0;
    /// How long an offer that nobody touches stays.
    float AutoDismiss = 0;
    /// After a time-out or a refusal.
    float DismissCooldown = 0;
    float AcceptCooldown = 0;

    bool operator==(const CyclicOfferSettings&) const = default;

    static void Describe(auto& fields, auto& self)
    {
        fields("startingCooldown", self.StartingCooldown)("autoDismiss", self.AutoDismiss);
        fields("dismissCooldown", self.DismissCooldown)("acceptCooldown", self.AcceptCooldown);
    }

    static void Require(Needs& needs, const CyclicOfferSettings& self)
    {
        needs.Seconds("startingCooldown", self.StartingCooldown).Seconds("autoDismiss", self.AutoDismiss);
        needs.Seconds("dismissCooldown", self.DismissCooldown).Seconds("acceptCooldown", self.AcceptCooldown);
    }
};

/// The live settings of some offer, of which a base class sees only the `Part` that it knows.
template <class Part>
class SettingsPart
{
public:
    Event<>& OnUpdate;

    template <std::derived_from<Part> Whole>
    explicit SettingsPart(SettingsSource<Whole>& source)
        : OnUpdate(source.OnUpdate), read([&source] { return source.Value(); })
    {
    }

    std::shared_ptr<const Part> operator->() const { return read(); }

private:
    std::function<std::shared_ptr<const Part>()> read;
};

using ICyclicOfferSettings = SettingsPart<CyclicOfferSettings>;

}
