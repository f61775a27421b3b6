#pragma once

namespace Fennowick
{
struct CurrencyInfo;

/// Shows the player an amount that a reward has paid. The interface's queue of reveals is the one the game uses.
class IRewardReveal
{
public:
    virtual ~IRewardReveal() = default;

    virtual void Show(const CurrencyInfo& currency) = 0;
};

} // namespace Fennowick
