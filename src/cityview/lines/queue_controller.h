#pragma once

#include "foundation/prelude.h"

namespace Fennowick
{

class MapAttractionModel;
class QueueView;

/// Fits a venue's drawn queue to its capacity: how much of it is painted, and where the end marker stands.
class QueueController : public Disposable
{
public:
    QueueController(MapAttractionModel& model, QueueView& view);

private:
    void OnCapacityUpgrade();
    void CalculateQueueEndPosition(float usedLength);

    MapAttractionModel& model;
    Handle<QueueView> view;
};

}
