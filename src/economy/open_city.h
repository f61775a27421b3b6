#pragma once

#include "economy/ids/map_id.h"
#include "foundation/prelude.h"

namespace Fennowick
{

/// The open city, as the features that wait for one see it: whether one has finished opening, and when the next one
/// has. The session implements it, since cities come and go inside it.
class IOpenCity
{
public:
    virtual ~IOpenCity() = default;

    /// Raised each time a city has finished opening.
    virtual Event<>& OnCityOpened() = 0;
    /// A city is open and has finished opening.
    virtual bool IsCityOpen() const = 0;
    /// The city that is open or opening. Throws while the save is still loading.
    virtual MapId ActiveMapId() const = 0;
};

}
