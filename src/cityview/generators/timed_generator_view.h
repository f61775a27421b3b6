#pragma once

#include "city/generators/timed_generator_id.h"
#include "cityview/effects/currency_particle.h"
#include "engine/audio/audio_source.h"
#include "engine/canvas/text.h"
#include "engine/render/sprite_renderer.h"
#include "ui/world/world_clickable.h"

namespace Fennowick
{

/// The stall that fills up with money. A bubble over it shows when it is ready to be tapped.
class TimedGeneratorView : public Component
{
public:
    static void Describe(auto& fields, auto& self)
    {
        fields("audioSource", self.audioSource)("uiPivot", self.uiPivot)("particles", self.particles);
        fields("clickable", self.clickable)("notification", self.notification)("currencyIcon", self.currencyIcon);
    }

    /// Pairs it with its model; new for every view.
    TimedGeneratorId Id() const { return id; }
    Node& UIPivot() const { return *uiPivot; }
    Engine::AudioSource& AudioSource() const { return *audioSource; }
    WorldClickable& Clickable() const { return *clickable; }
    Node& Notification() const { return *notification; }

    void SetCurrencyTexture(const Sprite& texture);
    void PlayParticles() { particles->Play(); }
    void Dispose() { GetNode().Destroy(); }

private:
    TimedGeneratorId id = TimedGeneratorId::New();
    Handle<Engine::AudioSource> audioSource;
    Handle<Node> uiPivot;
    Handle<CurrencyParticle> particles;
    Handle<WorldClickable> clickable;
    Handle<Node> notification;
    Handle<SpriteRenderer> currencyIcon;
};

/// The amount that floats over the stall after a tap.
class TimedGeneratorUIView : public Component
{
public:
    static void Describe(auto& fields, auto& self) { fields("rewardText", self.rewardText); }

    /// Shows the text for two seconds.
    void OnRewarded(std::string reward);

private:
    Handle<Text> rewardText;
};

}
