#pragma once

#include "foundation/prelude.h"

namespace Fennowick
{

/// The way into the shop, for everything that leads there.
class IShopModel
{
public:
    virtual ~IShopModel() = default;

    Event<> OnInteraction;

    /// Opens the shop.
    virtual void Interact() = 0;
};

}
