#pragma once

#include "city/venues/grandstand_model.h"
#include "cityview/entities/mesh_replaceable.h"

namespace Fennowick
{

/// The seats of a grandstand's look. It sits on the look's top node.
class SeatingsView : public Component
{
public:
    void Initialize();
    const GrandstandSeats& Seats() const { return seats; }

private:
    GrandstandSeats seats;
};

/// Holds a venue's grandstand, whose look grows with the number of seats.
class GrandstandView : public BaseMeshReplaceable
{
public:
    /// Null if the present look has none.
    SeatingsView* Seatings() const { return seatings.Get(); }

private:
    void HandleMeshChange(Node& mesh) override;

    Handle<SeatingsView> seatings;
};

}
