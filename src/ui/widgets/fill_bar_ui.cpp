/*
 * Turns a ratio into a slider position, a completion flag, a glow and a look. Each update ends in
 * SetAsComplete or SetAsInProgress, which choose a colour and a sprite, and ShowState applies the
 * one that the bar's type asks for. The text bar joins in by overriding those two methods.
 */
#include "ui/widgets/fill_bar_ui.h"

#include "foundation/text/format.h"

#include <algorithm>
#include <cmath>

namespace Fennowick
{

REGISTER_COMPONENT(ContinuousFillBarUI);
REGISTER_COMPONENT(TextContinuousFillBarUI);

void ContinuousFillBarUI::UpdateSlider(float ratio)
{
    const float share = std::isnan(ratio) ? 0 : std::clamp(ratio, 0.0f, 1.0f); // 0 of 0 shows an empty bar
    // The share is mapped onto the slider's own range: 0.3 on a slider from 0 to 10 gives 3.
    slider->SetValue(std::lerp(slider->MinValue, slider->MaxValue, share));
    isComplete = ratio >= slider->MaxValue;
    if (glow)
        glow->GetNode().SetActive(isComplete);
    // Virtual calls, so a text bar changes its text style here too.
    isComplete ? SetAsComplete() : SetAsInProgress();
}

void ContinuousFillBarUI::SetAsComplete()
{
    ShowState(completeColor, completeSpriteOverride ? completeSpriteOverride : progressBarComplete);
}

void ContinuousFillBarUI::SetAsInProgress()
{
    ShowState(defaultColor, defaultSpriteOverride ? defaultSpriteOverride : progressBarDefault);
}

void ContinuousFillBarUI::UpdateGlowColor(Color color)
{
    if (glow)
        glow->SetTint(color);
}

void ContinuousFillBarUI::ShowState(Color color, Sprite sprite)
{
    // With changeStates off, the colour and sprite stay, while the glow and the flag still follow
    // the ratio.
    if (changeStates)
        Type == FillBarType::ColorSwap ? UpdateSliderColor(color) : UpdateSliderSprite(sprite);
}

void TextContinuousFillBarUI::UpdateSlider(float current, float goal)
{
    UpdateSlider(current / goal);
    progressText->SetText(Velmora::Format("{0}/{1}", current, goal));
}

void TextContinuousFillBarUI::SetAsComplete()
{
    ContinuousFillBarUI::SetAsComplete();
    if (fontCompleteMaterial)
        progressText->SetStyle(*fontCompleteMaterial);
}

void TextContinuousFillBarUI::SetAsInProgress()
{
    ContinuousFillBarUI::SetAsInProgress();
    if (fontDefaultMaterial)
        progressText->SetStyle(*fontDefaultMaterial);
}

}
