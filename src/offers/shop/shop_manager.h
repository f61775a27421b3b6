#pragma once

#include "offers/shop/shop_model.h"
#include "ui/lazy_view.h"

#include <optional>

namespace Fennowick
{

class CurrencyExchangeManagementModel;
class CurrencyExchangeShopOfferPopupUIController;
class ICurrencyGenerationInfoProvider;
class ISoundEffectsModel;
class OpenShopButtonUIController;
class PersistentUI;
class ShopUIController;
class ShopUIView;
class UIParticles;

/// Builds and owns the shop of a loaded save, in three steps that the session takes in this order. Only this class
/// assigns its members.
class ShopManager final : public Disposable
{
public:
    std::optional<LazyView<ShopUIView>> View;
    Owned<IShopModel> Model;
    Owned<CurrencyExchangeManagementModel> CurrencyExchangeShopOffer;
    Owned<Fennowick::ShopUIController> ShopUIController;

    void CreateViews(PersistentUI& persistentUI);
    void CreateModels(ICurrencyGenerationInfoProvider& production);
    void CreateControllers(ISoundEffectsModel& audioModel, UIParticles& softCurrencyParticles,
                           PersistentUI& persistentUI);

private:
    void WhenDisposed() override;

    Owned<CurrencyExchangeShopOfferPopupUIController> confirmationController;
    Owned<OpenShopButtonUIController> openButtonController;
};

}
