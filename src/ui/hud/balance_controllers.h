#pragma once

#include "economy/production/currency_generation_info.h"
#include "foundation/localization/localized_text.h"
#include "ui/hud/balance_views.h"

namespace Fennowick
{

class IShopModel;

/// Keeps one city's soft balance on the HUD.
class SoftCurrencyWalletUIController : public Disposable
{
public:
    SoftCurrencyWalletUIController(MapId mapId, ISoftCurrencyWalletProvider& provider, Handle<SoftCurrencyUIView> view);

    void ChangeActiveWallet(MapId mapId);

private:
    ISoftCurrencyWalletProvider& provider;
    Handle<SoftCurrencyUIView> view;
};

/// Keeps the hard balance on the HUD, and opens the shop when it is tapped.
class HardCurrencyWalletUIController : public Disposable
{
public:
    HardCurrencyWalletUIController(HardCurrencyWallet& wallet, Handle<HardCurrencyUIView> view, IShopModel& shopModel);
};

/// Keeps a city's production on the HUD, by the minute. It shows nothing until it is given a city.
class ProductionUIController : public Disposable
{
public:
    explicit ProductionUIController(Handle<ProductionUIView> view) : view(view) {}

    void UpdateCurrencyGenerationInfo(ICurrencyGenerationInfo& model);

private:
    void UpdateProduction(MapId mapId, Number currentProductionPerSecond);

    LocalizedText perMinuteText{"Generic/time_format_minute"};
    Handle<ProductionUIView> view;
};

}
