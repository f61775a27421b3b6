#pragma once

namespace Fennowick
{
/// The saved state of one wallet.
template <class T>
struct CurrencyData
{
    T TotalEarned{};
    T Current{};

    static void Describe(auto& fields, auto& self) { fields("totalEarned", self.TotalEarned)("current", self.Current); }

    /// A debt would swallow what the player earns or buys next.
    static void Mend(auto& mending, CurrencyData& self)
    {
        mending.NotNegative("totalEarned", self.TotalEarned).NotNegative("current", self.Current);
    }
};
} // namespace Fennowick
