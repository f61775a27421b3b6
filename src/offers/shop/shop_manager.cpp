/*
 * Assembles the shop and takes it apart. The views step only stores a lazy handle, the models step
 * makes what the controllers refer to, and the controllers step needs both: it dereferences the
 * models and reads the stored handle, which throws if it was never set.
 */
#include "offers/shop/shop_manager.h"

#include "economy/production/currency_generation_info.h"
#include "offers/offer_view_factory.h"
#include "offers/shop/currency_exchange_management_model.h"
#include "offers/shop/iap_shop_view_factory.h"
#include "offers/shop/shop_controllers.h"
#include "ui/hud/persistent_ui.h"

namespace Fennowick
{

void ShopManager::CreateViews(PersistentUI& persistentUI)
{
    View = IAPShopViewFactory::LazyCreateShopUI(*persistentUI.FullScreenUIContainer);
}

void ShopManager::CreateModels(ICurrencyGenerationInfoProvider& production)
{
    Model = MakeOwned<ShopModel>();
    CurrencyExchangeShopOffer =
        MakeOwned<CurrencyExchangeManagementModel>(RemoteCurrencyExchangeSettings::Instance(), production);
}

void ShopManager::CreateControllers(ISoundEffectsModel& audioModel, UIParticles& softCurrencyParticles,
                                    PersistentUI& persistentUI)
{
    // This controller is the subscriber without which a click on a trade does nothing.
    confirmationController = MakeOwned<CurrencyExchangeShopOfferPopupUIController>(
        *CurrencyExchangeShopOffer,
        OfferViewFactory::LazyCreateCurrencyExchangeOfferPopup(*persistentUI.PopupsContainer), audioModel,
        softCurrencyParticles);
    // The class name is qualified because the member of the same name hides it here.
    ShopUIController =
        MakeOwned<Fennowick::ShopUIController>(*Model, *CurrencyExchangeShopOffer, View.value(), audioModel);
    openButtonController = MakeOwned<OpenShopButtonUIController>(*Model, *persistentUI.OpenShopButton);
}

void ShopManager::WhenDisposed()
{
    // The controllers go before the models because they hold plain references to them.
    ShopUIController.Reset();
    openButtonController.Reset();
    confirmationController.Reset();
    CurrencyExchangeShopOffer.Reset();
    Model.Reset();
}

}
