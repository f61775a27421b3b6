/*
 * Fills the cards and popups of the cloud save choice and passes their clicks on. A card raises
 * its own event, while the confirmation popup runs the callbacks that `Setup` stored last. The
 * factory functions at the end create each popup as a lazy view under the parent they are given.
 */
#include "account/cloudsave/cloud_save_views.h"

#include "economy/currency/currency_info.h"

namespace Fennowick
{

REGISTER_COMPONENT(CloudSaveInfoUIView);
REGISTER_COMPONENT(CloudSaveUIView);
REGISTER_COMPONENT(CloudSaveConfirmationUIView);

void CloudSaveInfoUIView::WhenCreated()
{
    subscriptions += button->OnClick.Subscribe([this] { OnClick.Raise(); });
}

void CloudSaveInfoUIView::SetDate(DateTime value)
{
    date->SetText(value.ToString(Localization::Translate("Generic/short_date_pattern")));
    time->SetText(value.ToString(Localization::Translate("Generic/short_time_pattern")));
}

void CloudSaveInfoUIView::SetCurrency(const CurrencyInfo& amount)
{
    currency->SetText(amount.ToFormattedString());
    currencyIcon->SetSprite(amount.Icon());
}

void CloudSaveConfirmationUIView::WhenCreated()
{
    OverlayedCloseableUI::WhenCreated();
    // The callback is looked up at the moment of the click, so a later `Setup` changes what both
    // buttons do without subscribing again. `Setup` has to come before the first click, since
    // calling an empty std::function throws.
    subscriptions += confirmButton->OnClick.Subscribe([this] { confirmCallback(); });
    subscriptions += cancelButton->OnClick.Subscribe([this] { cancelCallback(); });
}

void CloudSaveConfirmationUIView::Setup(const std::string& description, std::function<void()> onConfirm,
                                        std::function<void()> onCancel)
{
    confirmCallback = std::move(onConfirm);
    cancelCallback = std::move(onCancel);
    descriptionText->SetText(description);
}

LazyView<CloudSaveUIView> CloudSaveUIViewFactory::CreateLazy(Handle<Node> parent)
{
    return CreateLazyView<CloudSaveUIView>("CloudSaveUIView", parent);
}

LazyView<CloudSaveConfirmationUIView> CloudSaveUIViewFactory::CreateConfirmationLazy(Handle<Node> parent)
{
    return CreateLazyView<CloudSaveConfirmationUIView>("CloudSaveConfirmationUIView", parent);
}

}
