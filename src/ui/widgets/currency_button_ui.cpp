#include "ui/widgets/currency_button_ui.h"

#include "foundation/text/string_extensions.h"
#include "ui/widgets/colored_button_ui.h"

namespace Fennowick
{

REGISTER_COMPONENT(CurrencyButtonUI);

void CurrencyButtonUI::Setup(std::string defaultEmojiName, bool isInteractable)
{
    defaultEmoji = std::move(defaultEmojiName);
    SetInteractable(isInteractable);
}

void CurrencyButtonUI::SetPrice(const CurrencyInfo& price)
{
    currentPrice = price;
    ShowPrice();
}

void CurrencyButtonUI::SetInteractable(bool value)
{
    // Only the flag: a price shows that it is out of reach by its own colours, never by the dimming of other buttons.
    Button::SetInteractable(value); // NOLINT(bugprone-parent-virtual-call)
    const bool isHard = currentPrice.Type == CurrencyType::Hard;
    currentEmoji = isHard && !value ? "HardLocked" : defaultEmoji;

    const ButtonColors color = !value ? ButtonColors::Gray : isHard ? ButtonColors::Yellow : ButtonColors::Green;
    const ButtonColorDatabaseEntry& entry = ButtonColorDatabase::Instance()->GetButtonColor(color);
    background->SetTint(entry.BackgroundColor);
    outline->SetTint(entry.OutlineColor);
    for (const Handle<Text>& label : texts)
        entry.Dress(*label);
    ShowPrice();
}

void CurrencyButtonUI::ShowPrice()
{
    // Composed in place: the panel asks again on every change of the wallet, and the price mostly reads the same.
    priceBuffer.clear();
    StringExtensions::AppendEmojiTag(priceBuffer, currentEmoji.empty() ? currentPrice.EmojiName() : currentEmoji);
    priceBuffer += currentPrice.Value.ToNiceString(false, "0.00");
    if (priceShown && priceBuffer == priceText->GetText())
        return;
    priceShown = true;
    priceText->SetText(priceBuffer);
}

}
