#pragma once

#include "engine/core/math.h"
#include "foundation/collections/range.h"
#include "foundation/prelude.h"

namespace Fennowick
{

class GuestsTransportModel;
class GuestsTransportView;
class IGuestGeneratorModel;
class ISoundEffectsModel;

/// One visit of a bus: it drives in, lets its passengers off and drives away. Then the controller disposes itself;
/// disposing it earlier takes the bus off the road at once.
class GuestsTransportController : public Disposable
{
public:
    Event<GuestsTransportController&> OnDisposed;

    GuestsTransportController(GuestsTransportView& view, Owned<GuestsTransportModel> model,
                              Range<Vector3> disembarkRange, ISoundEffectsModel& soundEffects);

private:
    void WhenDisposed() override;

    Handle<GuestsTransportView> view;
    Owned<GuestsTransportModel> model;
};

namespace GuestsTransportFactory
{
/// Sends a bus on its way.
Owned<GuestsTransportController> Create(int guestCount, IGuestGeneratorModel& generator, Range<Vector3> disembarkRange,
                                        ISoundEffectsModel& soundEffects);
}

}
