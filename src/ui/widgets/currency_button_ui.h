#pragma once

#include "economy/currency/currency_info.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "ui/widgets/button_behaviour_ui.h"

#include <string>
#include <vector>

namespace Fennowick
{

/// A button that shows a price: green for soft currency, yellow for hard, grey while it cannot be paid.
class CurrencyButtonUI : public ButtonBehaviourUI
{
public:
    static void Describe(auto& fields, auto& self)
    {
        ButtonBehaviourUI::Describe(fields, self);
        fields("background", self.background)("outline", self.outline)("texts", self.texts)("priceText",
                                                                                            self.priceText);
    }

    /// Call it after `SetPrice`: the colour follows the price's currency.
    void Setup(std::string defaultEmojiName, bool isInteractable);
    void SetPrice(const CurrencyInfo& price);
    void SetInteractable(bool value) override;

private:
    void ShowPrice();

    Handle<Image> background, outline;
    std::vector<Handle<Text>> texts;
    Handle<Text> priceText;
    std::string defaultEmoji;
    std::string currentEmoji;
    CurrencyInfo currentPrice;
    std::string priceBuffer;
    bool priceShown = false;
};

}
