/*
 * Supplies the words and pictures of currency and inventory rewards at the moment a view asks for
 * them. A currency reward formats the amount it carries, while an inventory reward carries only an
 * id and resolves its name through the catalog and its sprite through the item database.
 */
#include "ui/reveals/earnable_item.h"

#include "economy/catalog/catalog_model.h"
#include "economy/catalog/inventory_item_database.h"
#include "engine/resources/localization.h"
#include "foundation/localization/localized_text.h"

namespace Fennowick
{

std::string EarnedItemCurrency::Title() const
{
    return Localization::Translate("Generic/generic_congratulations");
}

std::string EarnedItemCurrency::Description() const
{
    switch (currency.Type)
    {
    case CurrencyType::Hard:
        return LocalizedText("Main/item_earned_hard_currency").Format(currency.ToFormattedString());
    case CurrencyType::Soft:
        return LocalizedText("Main/item_earned_soft_currency")
            .Format(currency.ToFormattedString(), currency.EmojiName());
    }
    // Reached by a currency type without a case above. The throw leaves the view's `Show` before
    // its node is activated, and the reward queue moves on.
    throw NotSupportedError("There is no reveal for this kind of currency.");
}

std::string EarnedItemInventoryItem::Title() const
{
    return Localization::Translate("Generic/generic_you_got");
}

std::string EarnedItemInventoryItem::Description() const
{
    return Localization::Translate(catalog.GetItem(itemId).Name);
}

Sprite EarnedItemInventoryItem::Sprite() const
{
    return InventoryItemDatabase::Instance()->GetById(itemId).Sprite;
}

}
