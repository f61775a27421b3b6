/*
 * Fills the shop's sections and passes clicks upwards: a trade's button raises its row's event,
 * and the section raises its own with the same id. Rows are made on demand and reused, so the
 * trade behind a row can change while its subscriptions stay.
 */
#include "offers/shop/shop_categories.h"

#include "offers/shop/currency_exchange_management_model.h"

#include <algorithm>

namespace Fennowick
{

REGISTER_COMPONENT(CurrencyExchangeUIView);
REGISTER_COMPONENT(CurrencyExchangeCategory);
REGISTER_COMPONENT(FreeHardCurrencyIAPView);
REGISTER_COMPONENT(TutorialHardCurrencyIAPCategory);

void CurrencyExchangeUIView::WhenCreated()
{
    // The id is read at the click, so a reused row reports the trade it shows now.
    subscriptions += button->OnDelayedClick.Subscribe([this] { OnClick.Raise(productId); });
}

void CurrencyExchangeUIView::Setup(const CurrencyExchangeViewModel& product)
{
    productId = product.Id;
    price->SetText(product.PriceText);
    time->SetText(product.ProductionTimeText);
    reward->SetText(product.PayoutText);
}

void CurrencyExchangeCategory::Setup(const std::vector<CurrencyExchangeViewModel>& products)
{
    // With 2 rows and 3 products one row is added; a later call with 1 product keeps all 3 rows
    // and hides the last two.
    while (rows.size() < products.size())
        AddRow();
    for (size_t index = 0; index < rows.size(); ++index)
    {
        if (index < products.size())
            rows[index]->Setup(products[index]);
        rows[index]->GetNode().SetActive(index < products.size());
    }
    categoryHeader->SetActive(!rows.empty());
}

void CurrencyExchangeCategory::AddRow()
{
    auto& row = rowTemplate.Instantiate<CurrencyExchangeUIView>(&*productsContainer);
    // The new row is not in the list yet, so the list's size is its index: with 3 pictures, the
    // fourth row finds size 3 and is given none.
    if (rows.size() < pictures.size())
        row.SetPicture(pictures[rows.size()]);
    // Subscribed here, once for the row's life; Setup runs again for the same rows and would
    // multiply the clicks.
    subscriptions += row.OnClick.Subscribe([this](int id) { OnClick.Raise(id); });
    rows.emplace_back(row);
}

void FreeHardCurrencyIAPView::WhenCreated()
{
    subscriptions += button->OnDelayedClick.Subscribe([this] { OnClick.Raise(); });
}

void TutorialHardCurrencyIAPCategory::WhenCreated()
{
    for (const auto& item : FreeHardCurrencyIAP)
        subscriptions += item->OnClick.Subscribe([this] { OnClick.Raise(); });
}

void TutorialHardCurrencyIAPCategory::SetRewardText(const std::string& text)
{
    for (const auto& item : FreeHardCurrencyIAP)
        item->Setup(text);
}

bool TutorialHardCurrencyIAPCategory::Interactable() const
{
    // An empty list counts as interactable.
    return std::ranges::all_of(FreeHardCurrencyIAP, [](const auto& item) { return item->Interactable(); });
}

void TutorialHardCurrencyIAPCategory::SetInteractable(bool value)
{
    for (const auto& item : FreeHardCurrencyIAP)
        item->SetInteractable(value);
}

}
