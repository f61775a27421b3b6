/*
 * Looks up a colour scheme by its key and applies it to a button's background, outline and label.
 * The label's edge is derived from the outline colour, so an entry needs only three colours.
 */
#include "ui/widgets/colored_button_ui.h"

#include <algorithm>

namespace Fennowick
{

REGISTER_DATABASE(ButtonColorDatabase);
REGISTER_COMPONENT(ColoredButtonUI);

void ButtonColorDatabaseEntry::Dress(Text& label) const
{
    label.SetTint(FontColor);
    TextStyle style = label.Style();
    // Darker than the button's own edge, or a white price is hard to read on grey and yellow.
    constexpr float shade = 0.6f;
    // Outline and shadow get the same darkened colour and each keeps its own alpha. A channel of
    // 0.5 becomes 0.3.
    for (Color* edge : {&style.Outline, &style.Shadow})
        *edge = {OutlineColor.R * shade, OutlineColor.G * shade, OutlineColor.B * shade, edge->A};
    label.SetStyle(style);
}

const ButtonColorDatabaseEntry& ButtonColorDatabase::GetButtonColor(ButtonColors color) const
{
    const auto found = std::ranges::find(Entries, color, &ButtonColorDatabaseEntry::Key);
    if (found == Entries.end())
        throw InvalidOperationError("Sequence contains no matching element");
    return *found;
}

void ColoredButtonUI::SetButtonColor(ButtonColors color)
{
    const ButtonColorDatabaseEntry& entry = ButtonColorDatabase::Instance()->GetButtonColor(color);
    background->SetTint(entry.BackgroundColor);
    outline->SetTint(entry.OutlineColor);
    entry.Dress(*text);
}

ButtonBehaviourUI& ColoredButtonUI::Button() const
{
    auto& button = GetNode().RequireComponent<ButtonBehaviourUI>();
    // Set on every access, so a value loaded with the button does not bring the dimming back.
    button.SetAlpha = false;
    return button;
}

}
