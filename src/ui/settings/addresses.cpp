/*
 * Registers the address table and turns its absence into a `ContentError` naming the path.
 */
#include "ui/settings/addresses.h"

namespace Fennowick
{

REGISTER_DATABASE(Addresses);

const Addresses& Addresses::Get()
{
    if (!Instance())
        throw ContentError("The table " + ResourcesPath() + " is missing.");
    return *Instance();
}

}
