/*
 * Connects wallets and the production rate to their HUD views. Each controller subscribes to its
 * model and then shows the present value once, since the subscription alone reports only later
 * changes. Moving to another city replaces the subscription, so a view follows one city at a time.
 */
#include "ui/hud/balance_controllers.h"

#include "economy/currency/currency_info.h"
#include "ui/hud/shop_model_interface.h"

namespace Fennowick
{
namespace
{

/// A reload may take the view away while a wallet still changes.
void ShowBalance(const Handle<CurrencyUIView>& view, const CurrencyInfo& balance)
{
    if (!view)
        return;
    // Balances change many times a second while their short form mostly stays; the text is composed in place and
    // handed over only when it reads differently.
    static std::string shown;
    // The buffer is shared by the soft and the hard balance, so it still holds the text of
    // whichever was composed last.
    shown.clear();
    balance.AppendEmojiString(shown);
    if (shown != view->GetText())
        view->SetText(shown);
}

}

SoftCurrencyWalletUIController::SoftCurrencyWalletUIController(MapId mapId, ISoftCurrencyWalletProvider& provider,
                                                               Handle<SoftCurrencyUIView> view)
    : provider(provider), view(view)
{
    ChangeActiveWallet(mapId);
}

void SoftCurrencyWalletUIController::ChangeActiveWallet(MapId mapId)
{
    // The city is captured by value, so each subscription formats amounts for the city it was made
    // for.
    const auto show = [this, mapId](Number balance) { ShowBalance(view, {balance, CurrencyType::Soft, mapId}); };
    ISoftCurrencyWalletModel& wallet = provider.GetSoftCurrencyWallet(mapId);
    // Without this, the wallet of the previous city would go on writing its balance into the same
    // view.
    subscriptions.Clear();
    subscriptions += wallet.OnChange.Subscribe(show);
    show(wallet.Current());
}

HardCurrencyWalletUIController::HardCurrencyWalletUIController(HardCurrencyWallet& wallet,
                                                               Handle<HardCurrencyUIView> view, IShopModel& shopModel)
{
    // The hard balance belongs to no city, hence the invalid map.
    const auto show = [view](int balance) { ShowBalance(view, {Number(balance), CurrencyType::Hard, MapId::Invalid}); };
    subscriptions += wallet.OnChange.Subscribe(show);
    // The view must exist at this point, though `ShowBalance` copes with its loss later. The shop
    // model is captured by reference and has to outlive the subscription.
    subscriptions += view->OnClick.Subscribe([&shopModel] { shopModel.Interact(); });
    show(wallet.Current());
}

void ProductionUIController::UpdateCurrencyGenerationInfo(ICurrencyGenerationInfo& model)
{
    const auto show = [this, mapId = model.MapId()](Number perSecond) { UpdateProduction(mapId, perSecond); };
    subscriptions.Clear();
    subscriptions += model.OnProductionChanged.Subscribe(show);
    show(model.GetTotalProductionPerSecond());
}

void ProductionUIController::UpdateProduction(MapId mapId, Number currentProductionPerSecond)
{
    // The model counts by the second and the view by the minute: 2.5 a second becomes 150 before
    // formatting.
    if (view)
        view->SetText(fmt::format("{} {}/{}", CurrencyInfo::GetTimerEmoji(mapId, CurrencyType::Soft),
                                  (currentProductionPerSecond * 60.0).ToNiceString(true, "0.00"),
                                  perMinuteText.Value()));
}

}
