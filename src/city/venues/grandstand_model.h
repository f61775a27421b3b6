#pragma once

#include "city/guests/guest.h"
#include "engine/scene/component.h"

#include <vector>

namespace Fennowick
{

/// One seat, placed in a grandstand's look. It dies with that look.
class GrandstandSeat : public Component
{
public:
    Vector3 Position() const;
    Quaternion Rotation() const;
};

using GrandstandSeats = std::vector<Handle<GrandstandSeat>>;

/// Gives the visitors of a round random seats. Those beyond the number of seats watch without one.
class GrandstandModel
{
public:
    /// Seats everyone who has a reservation anew.
    void SetSeats(GrandstandSeats newSeats);
    void Reserve(IAttractionEntity& entity);
    /// Gives the visitor a free seat, if there is one.
    void Reposition(IAttractionEntity& entity);
    /// Takes every seat and reservation back.
    void Clear();

private:
    const GrandstandSeat* PopRandomAvailableSeat();

    struct Reservation
    {
        Handle<IAttractionEntity> Entity;
        bool Seated = false;
    };

    std::vector<Reservation> reservations;
    GrandstandSeats seats;
    GrandstandSeats availableSeats;
};

}
