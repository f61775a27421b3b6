/*
 * Numbers the four card rarities upward from Common, 0, to Legendary, 3, which is also the order
 * in which a std::set keeps them.
 */
#pragma once

#include "engine/core/record.h"

namespace Fennowick
{

enum class CollectibleCardRarity
{
    Common,
    Rare,
    Epic,
    Legendary,
};
DESCRIBE_ENUM(CollectibleCardRarity, Common, Rare, Epic, Legendary)

}
