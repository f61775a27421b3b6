#pragma once

#include "economy/ids/currency_type.h"
#include "economy/ids/map_id.h"
#include "engine/scene/template.h"
#include "foundation/prelude.h"

#include <optional>
#include <vector>

namespace Engine
{
class Camera;
class Sprite;
}

namespace Fennowick
{

class IOpenCity;
class ISoundEffectsModel;
class PersistentUI;
struct WidgetServices;

/// A burst of small icons that fly across the screen to one place.
class UIParticles : public Component
{
public:
    static constexpr int MaximumParticles = 80;
    /// The size of the burst for an offer or a reward.
    static constexpr int FixedAmount = 40;

    Event<> OnParticleReachedDestination;
    /// It was disabled, and the icons in flight are gone.
    Event<> OnParticleStop;

    static void Describe(auto& fields, auto& self)
    {
        fields("sprite", self.sprite)("destination", self.destination)("shineOnDie", self.shineOnDie)("shineTime",
                                                                                                      self.shineTime);
        fields("safeBorderRange", self.safeBorderRange)("randomOriginPoint", self.randomOriginPoint);
        fields("randomOriginRotation", self.randomOriginRotation)("scaleVariance", self.scaleVariance);
        fields("creationTimeSpan", self.creationTimeSpan)("speed", self.speed)("acceleration", self.acceleration);
    }

    /// Starts from a place in the city, or from all over the screen. Gives the number of icons, also when it is
    /// inactive and shows none.
    virtual int CreateAndPlay(int amount, std::optional<Vector3> origin = {});

protected:
    void WhenCreated() override;
    void WhenDisabled() override;

    virtual Handle<Node> Destination() { return destination; }
    /// Gives a new icon its look.
    virtual void Dress(Node&) {}
    virtual void PlaySoundOnParticleDestroy() {}

    /// May be absent.
    Handle<Node> shineOnDie;

private:
    Routine Burst(int amount, std::optional<Vector3> origin);
    Routine Fly(Handle<Node> target, std::optional<Vector3> origin);
    Routine Shine(Handle<Node> target);
    Node& CreateIcon(std::optional<Vector3> origin);
    float SpeedFactorAt(float share) const;

    Template sprite;
    Handle<Node> destination;
    float shineTime = 0.1f;
    // Pairs are the least and the most, in canvas units.
    Vector2 safeBorderRange{0};
    Vector2 randomOriginPoint{0};
    Vector3 randomOriginRotation{0};
    float scaleVariance = 0;
    /// Seconds over which the icons of a burst set out.
    float creationTimeSpan = 0;
    /// Canvas units a second, times `acceleration`: factors above 0, spread evenly over the way.
    float speed = 1000;
    std::vector<float> acceleration{1};
    std::vector<Handle<Node>> particles;
};

/// Coins or gems that fly to their balance in the HUD and chink as they land.
class CurrencyParticles : public UIParticles
{
public:
    /// The interface that shows the balances, with its sounds and its open city. Until then, and where it has none,
    /// the icons fly nowhere in particular and land without a sound.
    void Connect(const WidgetServices& services, Handle<PersistentUI> balances);

protected:
    void Dress(Node& icon) override;
    void PlaySoundOnParticleDestroy() override;

    virtual std::pair<MapId, CurrencyType> Currency() const = 0;
    /// The wallet's pivot. Each new coin takes the shine there and puts out the one still showing.
    Handle<Node> AimAt(Handle<Node> pivot);

    ISoundEffectsModel* sounds = nullptr;
    IOpenCity* city = nullptr;
    Handle<PersistentUI> hud;
};

/// They show the coin of the city that is open when they set out.
class SoftCurrencyParticles final : public CurrencyParticles
{
    Handle<Node> Destination() override;
    std::pair<MapId, CurrencyType> Currency() const override;
};

class HardCurrencyParticles final : public CurrencyParticles
{
    Handle<Node> Destination() override;
    std::pair<MapId, CurrencyType> Currency() const override { return {MapId::Invalid, CurrencyType::Hard}; }
};

/// The canvas on which the session's two bursts play.
class UIParticlesManager : public Component
{
public:
    Handle<SoftCurrencyParticles> SoftCurrency;
    Handle<HardCurrencyParticles> HardCurrency;

    static void Describe(auto& fields, auto& self)
    {
        fields("softCurrency", self.SoftCurrency)("hardCurrency", self.HardCurrency);
    }

    void SetCamera(Camera& camera);
    /// Hands both bursts what `CurrencyParticles::Connect` says.
    void Connect(const WidgetServices& services, Handle<PersistentUI> balances);
};

}
