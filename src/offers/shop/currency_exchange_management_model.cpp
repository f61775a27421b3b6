/*
 * Turns the remote exchange settings into the shop's trades, prices them from the city's
 * production and carries them out. A trade takes two steps: the prompt hands a price and a payout
 * to whoever confirms it, and the exchange then gets those amounts back rather than an id. The
 * list is rebuilt at each settings update, so a trade is looked up by id at every prompt.
 */
#include "offers/shop/currency_exchange_management_model.h"

#include "economy/production/currency_generation_info.h"
#include "foundation/formatters/time_formatter.h"

#include <algorithm>

namespace Fennowick
{

CurrencyExchangeViewModel::CurrencyExchangeViewModel(const CurrencyExchangeModel& model, ICurrencyGenerationInfo& info)
    : Id(model.Id()), PriceText(model.GetPrice(info).ToEmojiString()),
      ProductionTimeText(TimeFormatter::FormatSingleUnit(model.ProductionTime(), TimeFormatterUnit::Hours)),
      PayoutText(model.GetPayout(info).ToEmojiString())
{
}

CurrencyExchangeManagementModel::CurrencyExchangeManagementModel(ICurrencyExchangeSettings& settings,
                                                                 ICurrencyGenerationInfoProvider& city)
    : settings(settings), city(city)
{
    UpdateModels();
    subscriptions += settings.OnUpdate.Subscribe([this] { UpdateModels(); });
}

ICurrencyGenerationInfo& CurrencyExchangeManagementModel::CurrencyGeneration() const
{
    return city.CurrencyGenerationInfo();
}

void CurrencyExchangeManagementModel::PromptExchangeCurrency(int id)
{
    // The amounts are computed here and last only as long as the event, so a listener that needs
    // them later has to copy them.
    const auto trade = std::ranges::find(models, id, &CurrencyExchangeModel::Id);
    if (trade != models.end() && OnExchangeClick.HasSubscribers())
        OnExchangeClick.Raise(trade->GetPrice(CurrencyGeneration()), trade->GetPayout(CurrencyGeneration()));
}

void CurrencyExchangeManagementModel::ExchangeCurrency(const AbsoluteCurrency& price, const AbsoluteCurrency& payout)
{
    // The price goes first: the payout and the completion event both depend on its having been
    // spent.
    if (!price.Spend())
        return;
    payout.Earn(CurrencyEarnSource::CurrencyExchange);
    OnExchangeComplete.Raise();
}

void CurrencyExchangeManagementModel::UpdateModels()
{
    const auto current = settings.Value();
    // The entries are replaced wholesale, so references into Models() do not survive an update.
    models.clear();
    for (const CurrencyExchangeData& option : current->ExchangeOptions)
        models.emplace_back(option);
}

}
