#pragma once

#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/canvas/text.h"
#include "ui/closeables/closeable_ui.h"
#include "ui/widgets/button_behaviour_ui.h"
#include "ui/widgets/interactable.h"
#include "ui/world/world_clickable.h"

namespace Fennowick
{

struct AbsoluteCurrency;

/// The mascot in the city.
class TobbinView : public WorldClickable
{
public:
    static constexpr const char* CHEER_ANIMATION = "Tobbin_celebration";

    /// Where his reward is written.
    Handle<Node> UIPivot;
    Handle<Engine::AudioSource> AudioSource;

    static void Describe(auto& fields, auto& self)
    {
        WorldClickable::Describe(fields, self);
        fields("uiPivot", self.UIPivot)("audioSource", self.AudioSource)("animation", self.animation);
    }

    void PlayCheerAnimationAndDestroy() { StartCoroutine(Cheer()); }

private:
    Routine Cheer();

    Handle<Animation> animation;
};

/// The amount that floats over a mascot who has been found.
class TobbinUIView : public Component
{
public:
    static void Describe(auto& fields, auto& self) { fields("currencyText", self.currencyText); }

    void SetCurrencyText(const AbsoluteCurrency& reward);
    void HideCurrencyText() { currencyText->GetNode().SetActive(false); }
    void Dispose() { GetNode().Destroy(); }

private:
    Handle<Text> currencyText;
};

/// A few words from the mascot. Only its button and the back key close it.
class TobbinMessageView : public OverlayedCloseableUI
{
public:
    static void Describe(auto& fields, auto& self)
    {
        OverlayedCloseableUI::Describe(fields, self);
        fields("description", self.description)("button", self.button);
    }

    bool EnableOverlayClose() const override { return false; }
    void SetDescription(std::string text) { description->SetText(std::move(text)); }

private:
    void WhenCreated() override;

    Handle<Text> description;
    Handle<ButtonBehaviourUI> button;
};

/// After a find and its reveals.
class TobbinFoundDialogBoxUIView : public TobbinMessageView
{
};

/// After a tap on the badge.
class FindTobbinPopupUIView : public TobbinMessageView
{
};

/// The HUD's badge: the finds of this cycle, and whether a mascot is out.
class FindTobbinBadgeUIView : public Component, public IInteractable
{
public:
    Event<> OnClick;

    static void Describe(auto& fields, auto& self)
    {
        fields("button", self.button)("available", self.available)("unavailable", self.unavailable);
        fields("label", self.label);
    }

    bool Interactable() const override { return button->Interactable(); }
    void SetInteractable(bool value) override { button->SetInteractable(value); }
    void SetProgress(int current, int max) { label->SetText(fmt::format("{}/{}", current, max)); }
    void SetAvailable(bool isOut);

private:
    void WhenCreated() override;

    Handle<ButtonBehaviourUI> button;
    Handle<Node> available, unavailable;
    Handle<Text> label;
};

}
