/*
 * Deals out seats by removing random ones from `availableSeats`, a working copy of `seats` that
 * SetSeats and Clear fill up again. Reserve comes before Reposition for each visitor, as the
 * reservation remembers whether a seat was given.
 */
#include "city/venues/grandstand_model.h"

#include "engine/scene/node.h"
#include "foundation/collections/list_extensions.h"

#include <algorithm>

namespace Fennowick
{

REGISTER_COMPONENT(GrandstandSeat);

Vector3 GrandstandSeat::Position() const
{
    return GetNode().Position();
}

Quaternion GrandstandSeat::Rotation() const
{
    return GetNode().Rotation();
}

void GrandstandModel::SetSeats(GrandstandSeats newSeats)
{
    seats = std::move(newSeats);
    availableSeats = seats;
    // With three reservations and two new seats, the third visitor is told null and stays
    // unseated, so a later Reposition can still try for it.
    for (Reservation& reservation : reservations)
        if (reservation.Entity)
        {
            const GrandstandSeat* seat = PopRandomAvailableSeat();
            reservation.Seated = seat != nullptr;
            reservation.Entity->OnGrandstandReposition(seat);
        }
}

void GrandstandModel::Reserve(IAttractionEntity& entity)
{
    reservations.push_back({entity});
}

void GrandstandModel::Reposition(IAttractionEntity& entity)
{
    // A new look that arrives while a round is being seated has seated everyone already.
    const auto reservation =
        std::ranges::find_if(reservations, [&](const Reservation& r) { return r.Entity.Get() == &entity; });
    if (reservation != reservations.end() && reservation->Seated)
        return;

    const GrandstandSeat* seat = PopRandomAvailableSeat();
    if (!seat)
        return;
    if (reservation != reservations.end())
        reservation->Seated = true;
    entity.OnGrandstandReposition(seat);
}

void GrandstandModel::Clear()
{
    for (const Reservation& reservation : reservations)
        if (reservation.Entity)
            reservation.Entity->OnGrandstandReposition(nullptr);
    reservations.clear();
    availableSeats = seats;
}

const GrandstandSeat* GrandstandModel::PopRandomAvailableSeat()
{
    // Null either when no seat is left or when the drawn seat's handle is empty; callers treat
    // both as having no seat.
    return availableSeats.empty() ? nullptr : IListExtensions::RemoveRandom(availableSeats).Get();
}

}
