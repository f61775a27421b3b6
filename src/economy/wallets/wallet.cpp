/*
 * Keeps the books of both wallets: the checks and sums behind earning and spending, whose results
 * tell the base class which events to raise. Spending lowers the balance but leaves the total
 * earned alone.
 */
#include "economy/wallets/wallet.h"

#include "foundation/number/mathn.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fmt/core.h>
#include <limits>

namespace Fennowick
{
namespace
{
// Callers add in 64 bits, since overflow of an int is undefined. A balance of 2147483600 plus 100
// thus stops at 2147483647.
int Saturated(std::int64_t amount)
{
    return static_cast<int>(
        std::clamp<std::int64_t>(amount, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
}

std::string HardCurrencyWallet::ToString() const
{
    return fmt::format("HardCurrencyWallet Current={}", model.Current);
}

bool HardCurrencyWallet::CanSpend(int price) const
{
    return price >= 0 && model.Current >= price;
}

bool HardCurrencyWallet::Add(int value)
{
    // A negative earning would be a spending that nobody asked for, and could take the balance below zero.
    if (value < 0)
        return false;
    model.Current = Saturated(std::int64_t{model.Current} + value);
    model.TotalEarned = Saturated(std::int64_t{model.TotalEarned} + value);
    // Zero is no error, but returning false keeps the base class from announcing it.
    return value != 0;
}

HardCurrencyWallet::Payment HardCurrencyWallet::Subtract(int price)
{
    if (price == 0)
        return Payment::Free;
    if (!CanSpend(price))
        return Payment::Refused;
    model.Current = std::max(0, Saturated(std::int64_t{model.Current} - price));
    return Payment::Paid;
}

bool SoftCurrencyWalletModel::CanSpend(Number price) const
{
    if (!std::isfinite(price.DecimalValue()))
        return false;
    constexpr int digits = Mathn::DefaultComparisonPrecision;
    // A balance of 1.2345 covers a price of 1.2349, as both are cut to the same digits.
    return Mathn::Truncate(model.Current, digits) >= Mathn::Truncate(price, digits);
}

std::string SoftCurrencyWalletModel::ToString() const
{
    return fmt::format("SoftCurrencyWalletModel Current={}", model.Current.ToString());
}

bool SoftCurrencyWalletModel::Add(Number value)
{
    // A faulty remote price list can yield such an income, which would wipe out the whole balance.
    if (!std::isfinite(value.DecimalValue()) || Mathn::IsNegative(value))
        return false;
    model.Current = model.Current + value;
    model.TotalEarned = model.TotalEarned + value;
    // True for zero as well, so unlike the hard wallet this one announces an earning of nothing.
    return true;
}

SoftCurrencyWalletModel::Payment SoftCurrencyWalletModel::Subtract(Number price)
{
    if (!CanSpend(price))
        return Payment::Refused;
    if (Mathn::IsApproximatelyZero(price))
        return Payment::Free;
    // A negative price passes CanSpend, and paying it would raise the balance. One close enough to
    // zero has already returned as free.
    if (Mathn::IsNegative(price))
        return Payment::Refused;
    // A price may exceed the balance beyond the compared digits: 1.2345 - 1.2349 is -0.0004, which
    // becomes zero.
    model.Current = Mathn::Max(Number::Zero, model.Current - price);
    return Payment::Paid;
}
}
