/*
 * Turns a request for the shop into the event that opens it.
 */
#pragma once

#include "ui/hud/shop_model_interface.h"

namespace Fennowick
{

class ShopModel final : public IShopModel
{
public:
    void Interact() override { OnInteraction.Raise(); }
};

}
