#pragma once

#include "city/guests/guest.h"

namespace Fennowick
{

class GuestView;
class GuestViewFactory;
class IGuestGeneratorModel;

/// Binds one guest to a view from the pool until the guest leaves. Walking moves the view's node directly, so this only
/// places, seats, hides and animates it.
class GuestController : public Disposable
{
public:
    GuestController(IGuestModel& model, GuestView& view);

private:
    void WhenDisposed() override;
    void TakeSeat(const GrandstandSeat* seat);
    void SetState(GuestState state);

    IGuestModel& model;
    Handle<GuestView> view;
};

/// Gives every new guest of a city its controller.
class GuestGeneratorController : public Disposable
{
public:
    GuestGeneratorController(IGuestGeneratorModel& model, GuestViewFactory& guestFactory);
};

}
