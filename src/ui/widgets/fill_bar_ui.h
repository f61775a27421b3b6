/*
 * Declares a progress bar and a variant with text. Callers report progress as a ratio or as a
 * current value and a goal; both ways end in the ratio overload, which calls the virtual state
 * methods. Derived bars extend those methods rather than repeat the slider logic.
 */
#pragma once

#include "engine/canvas/image.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/text.h"
#include "foundation/prelude.h"

#include <optional>
#include <string>

namespace Fennowick
{

/// What changes when a bar is complete.
enum class FillBarType
{
    // Numbering starts at 1, so a zero value names no type.
    SpriteSwap = 1,
    ColorSwap,
};
DESCRIBE_ENUM(FillBarType, SpriteSwap, ColorSwap)

/// A progress bar that can glow and change its look once it is full.
class ContinuousFillBarUI : public Component
{
public:
    FillBarType Type = FillBarType::ColorSwap;

    static void Describe(auto& fields, auto& self)
    {
        fields("slider", self.slider)("glow", self.glow)("fillRect", self.fillRect)("type", self.Type);
        fields("defaultColor", self.defaultColor)("completeColor", self.completeColor)("changeStates",
                                                                                       self.changeStates);
        fields("progressBarDefault", self.progressBarDefault)("progressBarComplete", self.progressBarComplete);
    }

    void UpdateSlider(float ratio);
    // A goal of 0 is allowed: 0 of 0 becomes NaN and shows an empty bar, while 5 of 0 becomes
    // infinity and fills it.
    virtual void UpdateSlider(float current, float goal) { UpdateSlider(current / goal); }
    bool IsComplete() const { return isComplete; }

    // Changes the look only. Called directly, it leaves the slider and IsComplete as they are, and
    // the next update chooses the look again.
    virtual void SetAsComplete();
    virtual void SetAsInProgress();

    void UpdateSliderSprite(Sprite sprite) { fillRect->SetSprite(sprite); }
    void UpdateSliderColor(Color color) { fillRect->SetTint(color); }
    void UpdateGlowColor(Color color);
    // Stored only; it shows when the state is next applied, and only for a bar of type SpriteSwap.
    void OverrideDefaultSprite(Sprite sprite) { defaultSpriteOverride = sprite; }
    void OverrideCompleteSprite(Sprite sprite) { completeSpriteOverride = sprite; }

private:
    void ShowState(Color color, Sprite sprite);

    Handle<Slider> slider;
    Handle<Image> glow, fillRect;
    Color defaultColor, completeColor;
    // The overrides are not described as fields, so they are set from code. One that is not set
    // gives way to the described sprite.
    Sprite progressBarDefault, progressBarComplete, defaultSpriteOverride, completeSpriteOverride;
    bool changeStates = false;
    bool isComplete = false;
};

/// A bar that also reads "3/10".
class TextContinuousFillBarUI : public ContinuousFillBarUI
{
public:
    static void Describe(auto& fields, auto& self)
    {
        // Describe is static, so the fields of the base are added only through this call.
        ContinuousFillBarUI::Describe(fields, self);
        fields("progressText", self.progressText);
        fields("fontDefaultMaterial", self.fontDefaultMaterial)("fontCompleteMaterial", self.fontCompleteMaterial);
    }

    using ContinuousFillBarUI::UpdateSlider;
    // Declaring this overload hides the base's ratio overload, which is why the using declaration
    // above is needed.
    void UpdateSlider(float current, float goal) override;
    // The text lasts until the next update with a current value and a goal, which writes over it.
    void OverrideText(std::string text) { progressText->SetText(std::move(text)); }

    void SetAsComplete() override;
    void SetAsInProgress() override;

private:
    Handle<Text> progressText;
    // A style that is not set leaves the text's style untouched in that state.
    std::optional<TextStyle> fontDefaultMaterial, fontCompleteMaterial;
};

}
