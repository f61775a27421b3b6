#pragma once

#include "offers/exchange/currency_exchange_settings.h"

#include <vector>

namespace Fennowick
{

class ICurrencyGenerationInfoProvider;

/// One of the shop's trades.
class CurrencyExchangeModel
{
public:
    explicit CurrencyExchangeModel(const CurrencyExchangeData& data) : data(data) {}

    int Id() const { return data.Id; }
    AbsoluteCurrency GetPrice(ICurrencyGenerationInfo& info) const { return data.Price(info); }
    AbsoluteCurrency GetPayout(ICurrencyGenerationInfo& info) const { return data.Payout(info); }
    /// The seconds of production that it pays.
    float ProductionTime() const
    {
        return data.PayoutType == CurrencyType::Soft ? static_cast<float>(data.PayoutAmount) : 0;
    }

private:
    CurrencyExchangeData data;
};

/// A trade's texts, as they were when the shop opened. It refers to nothing, so it outlasts the city and the settings.
struct CurrencyExchangeViewModel
{
    CurrencyExchangeViewModel(const CurrencyExchangeModel& model, ICurrencyGenerationInfo& info);

    int Id;
    std::string PriceText, ProductionTimeText, PayoutText;
};

/// The shop's trades, which follow the remote settings.
class CurrencyExchangeManagementModel final : public Disposable
{
public:
    /// A trade awaits confirmation, with its price and its payout.
    Event<const AbsoluteCurrency&, const AbsoluteCurrency&> OnExchangeClick;
    Event<> OnExchangeComplete;

    CurrencyExchangeManagementModel(ICurrencyExchangeSettings& settings, ICurrencyGenerationInfoProvider& city);

    const std::vector<CurrencyExchangeModel>& Models() const { return models; }
    ICurrencyGenerationInfo& CurrencyGeneration() const;

    /// An id that has left the settings since the shop opened is ignored.
    void PromptExchangeCurrency(int id);
    /// A refused price changes nothing.
    void ExchangeCurrency(const AbsoluteCurrency& price, const AbsoluteCurrency& payout);

private:
    void UpdateModels();

    ICurrencyExchangeSettings& settings;
    ICurrencyGenerationInfoProvider& city;
    std::vector<CurrencyExchangeModel> models;
};

}
