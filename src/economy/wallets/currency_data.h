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
};
} // namespace Fennowick
