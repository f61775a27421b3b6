#pragma once

#include "foundation/prelude.h"
#include "offers/placements/ad_source.h"

namespace Fennowick
{

/// An offer that is paid by watching an advertisement, and whose first uses may be free.
class IAdPlacementModel
{
public:
    virtual ~IAdPlacementModel() = default;

    /// `UseCount` has already grown.
    Event<> OnRewardGranted;

    virtual AdSource Id() const = 0;
    /// Over the whole life of the save, however each use was paid.
    virtual int UseCount() const = 0;
    virtual void AcceptOffer() = 0;
};

class IAdPlacementsManager : public Disposable
{
public:
    /// A city has the investor, the city boost and the production multiplier; any other source throws.
    virtual IAdPlacementModel& GetPlacementModel(AdSource source) const = 0;
};

/// The open city's placements, for those who are older than they are.
class IAdPlacementsWrapper : public Disposable
{
public:
    /// A newly opened city has been initialised.
    Event<> OnAdPlacementsChange;

    /// Null until the open city has built them.
    virtual IAdPlacementsManager* Current() const = 0;
};

}
