/*
 * Turns the sun's two angles into a direction; the last enabled Sun listed wins.
 */
#include "engine/render/sun.h"

namespace Engine
{

REGISTER_COMPONENT(Sun);

Vector3 Daylight::ToSun() const
{
    return FromEuler({-Height, Bearing, 0}) * Vector3(0, 0, 1);
}

Daylight Sun::Current()
{
    return AllEnabled().empty() ? Daylight() : static_cast<const Daylight&>(*AllEnabled().back());
}

}
