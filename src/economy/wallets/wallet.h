#pragma once

#include "economy/ids/currency_type.h"
#include "economy/wallets/currency_data.h"
#include "foundation/number/number.h"

#include <optional>
#include <string>

namespace Fennowick
{
/// Where in the city money was earned or spent, for those who show it.
using CurrencyPosition = std::optional<Vector3>;

/// A balance that earns, refuses what it cannot pay and announces every change.
/// The silent forms keep the same books, but raise their own events, which no
/// effect listens to.
template <class TCurrency>
class ICurrencyWallet
{
public:
    virtual ~ICurrencyWallet() = default;

    /// With the new balance, before the earn or spend event.
    Event<TCurrency> OnChange;
    Event<TCurrency, CurrencyEarnSource, CurrencyPosition> OnEarn, OnEarnSilent;
    Event<TCurrency, CurrencyPosition> OnSpend, OnSpendSilent;
    Event<> OnSpendFail;

    virtual TCurrency TotalEarned() const = 0;
    virtual TCurrency Current() const = 0;
    virtual Fennowick::CurrencyType CurrencyType() const = 0;
    virtual void Earn(TCurrency value, CurrencyEarnSource source, CurrencyPosition position = {}) = 0;
    virtual void EarnSilent(TCurrency value, CurrencyEarnSource source, CurrencyPosition position = {}) = 0;
    /// False when the wallet refused; nothing has changed then.
    virtual bool Spend(TCurrency price, CurrencyPosition position = {}) = 0;
    virtual bool SpendSilent(TCurrency price, CurrencyPosition position = {}) = 0;
    virtual bool CanSpend(TCurrency price) const = 0;
    virtual void ResetWallet() = 0;
};

/// One city's money.
class ISoftCurrencyWalletModel : public ICurrencyWallet<Number>
{
};

/// The bookkeeping that both kinds of wallet share. It works on the saved
/// record itself.
template <class TCurrency, class Interface = ICurrencyWallet<TCurrency>>
class BaseCurrencyWallet : public Interface
{
public:
    explicit BaseCurrencyWallet(CurrencyData<TCurrency>& model) : model(model) {}

    TCurrency TotalEarned() const override { return model.TotalEarned; }
    TCurrency Current() const override { return model.Current; }

    void Earn(TCurrency value, CurrencyEarnSource source, CurrencyPosition position = {}) override
    {
        if (Deposit(value))
            this->OnEarn.Raise(value, source, position);
    }

    void EarnSilent(TCurrency value, CurrencyEarnSource source, CurrencyPosition position = {}) override
    {
        if (Deposit(value))
            this->OnEarnSilent.Raise(value, source, position);
    }

    bool Spend(TCurrency price, CurrencyPosition position = {}) override { return Pay(price, position, this->OnSpend); }
    bool SpendSilent(TCurrency price, CurrencyPosition position = {}) override
    {
        return Pay(price, position, this->OnSpendSilent);
    }

    void ResetWallet() override
    {
        model = {};
        this->OnChange.Raise(model.Current);
    }

protected:
    enum class Payment
    {
        Refused,
        Free,
        Paid,
    };

    /// Books an earning; false when there is nothing to announce.
    virtual bool Add(TCurrency value) = 0;
    virtual Payment Subtract(TCurrency price) = 0;

    CurrencyData<TCurrency>& model;

private:
    bool Deposit(TCurrency value)
    {
        if (!Add(value))
            return false;
        this->OnChange.Raise(model.Current);
        return true;
    }

    bool Pay(TCurrency price, CurrencyPosition position, Event<TCurrency, CurrencyPosition>& spent)
    {
        const Payment payment = Subtract(price);
        if (payment == Payment::Refused)
            this->OnSpendFail.Raise();
        if (payment == Payment::Paid)
        {
            this->OnChange.Raise(model.Current);
            spent.Raise(price, position);
        }
        return payment != Payment::Refused;
    }
};

/// The player's premium money. It stops at the limits of its 32 bits instead of
/// wrapping round, never goes below zero, and neither earns nor spends a
/// negative amount.
class HardCurrencyWallet final : public BaseCurrencyWallet<int>
{
public:
    using BaseCurrencyWallet::BaseCurrencyWallet;

    Fennowick::CurrencyType CurrencyType() const override { return Fennowick::CurrencyType::Hard; }
    /// Never a negative price: paying it would mint money.
    bool CanSpend(int price) const override;
    std::string ToString() const;

private:
    bool Add(int value) override;
    Payment Subtract(int price) override;
};

/// One city's money. It compares the three digits that the player sees, so a
/// price that reads the same as the balance can always be paid. A price or an
/// earning that is not a finite amount of at least zero is refused.
class SoftCurrencyWalletModel final : public BaseCurrencyWallet<Number, ISoftCurrencyWalletModel>
{
public:
    using BaseCurrencyWallet::BaseCurrencyWallet;

    Fennowick::CurrencyType CurrencyType() const override { return Fennowick::CurrencyType::Soft; }
    bool CanSpend(Number price) const override;
    std::string ToString() const;

private:
    bool Add(Number value) override;
    Payment Subtract(Number price) override;
};
} // namespace Fennowick
