/*
 * Gathers the seats anew from each look that a grandstand receives.
 */
#include "cityview/venues/grandstand_view.h"

namespace Fennowick
{

REGISTER_COMPONENT(SeatingsView);
REGISTER_COMPONENT(GrandstandView);

void SeatingsView::Initialize()
{
    const auto found = GetNode().GetComponentsInChildren<GrandstandSeat>();
    seats.assign(found.begin(), found.end());
}

void GrandstandView::HandleMeshChange(Node& mesh)
{
    // A look without seats empties the handle, so `Seatings()` never offers the previous look's.
    seatings = mesh.GetComponent<SeatingsView>();
    if (seatings)
        seatings->Initialize();
}

}
