#pragma once

#include <string_view>

namespace Velmora
{
/// How a region writes numbers. The process's C locale plays no part: every
/// thread starts with the invariant culture. The texts are not owned, so a
/// culture is built from literals.
struct Culture
{
    std::string_view DisplayName = "Invariant Language (Invariant Country)";
    std::string_view DecimalSeparator = ".";
    std::string_view GroupSeparator = ",";

    static constexpr Culture Invariant() { return {}; }

    /// The culture of the calling thread, which may be assigned.
    static Culture& Current()
    {
        thread_local Culture current;
        return current;
    }
};
} // namespace Velmora
