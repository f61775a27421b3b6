#pragma once

#include "cityview/entities/mesh_evolution.h"

// The three looks of a venue that grow. Look 0 of each is that of the unbuilt venue.
namespace Fennowick
{

class IMapAttractionModel;
struct QueueDataCollection;

/// One look further for each bonus level. Building changes nothing here: the build animation brings the first look.
class AttractionEvolutionController final : public MeshEvolutionController
{
public:
    AttractionEvolutionController(IMapAttractionModel& model, BaseMeshReplaceable& view)
        : MeshEvolutionController(view), model(model)
    {
    }

private:
    int CurrentIndex() const override;
    void AddListeners() override;

    IMapAttractionModel& model;
};

/// One look further for every three seats.
class GrandstandEvolutionController final : public MeshEvolutionController
{
public:
    GrandstandEvolutionController(IMapAttractionModel& model, BaseMeshReplaceable& view)
        : MeshEvolutionController(view), model(model)
    {
    }

private:
    int CurrentIndex() const override;
    void AddListeners() override;

    IMapAttractionModel& model;
};

/// The first look that is long enough for the queue.
class LineEvolutionController final : public MeshEvolutionController
{
public:
    LineEvolutionController(IMapAttractionModel& model, BaseMeshReplaceable& view, float queueSpacing);

    /// Does nothing until the table of lengths has loaded.
    void EvaluateMesh() override;

private:
    int CurrentIndex() const override;
    void AddListeners() override;

    IMapAttractionModel& model;
    float queueSpacing;
    const QueueDataCollection* dataCollection = nullptr;
};

}
