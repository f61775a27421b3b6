/*
 * Chooses which look a venue's building, grandstand and line should wear. Each controller turns
 * the model's state into an index in CurrentIndex and names in AddListeners the events that call
 * for a new evaluation. The line also depends on a table that loads asynchronously, so its
 * evaluation is held back until then.
 */
#include "cityview/venues/venue_evolution.h"

#include "city/venues/attraction.h"
#include "cityview/lines/line_manager_view.h"

namespace Fennowick
{
namespace
{
constexpr float SEATINGS_PER_LEVEL = 3;
}

int AttractionEvolutionController::CurrentIndex() const
{
    // The added one keeps look 0 for the unbuilt venue: bonus index 0 gives look 1.
    return model.IsEntityBuilt() ? model.BonusLevelInterval().BonusIndex + 1 : 0;
}

void AttractionEvolutionController::AddListeners()
{
    EvaluateOn(model.OnBonusLevelReached);
}

int GrandstandEvolutionController::CurrentIndex() const
{
    const auto seats = static_cast<float>(model.IsEntityBuilt() ? model.CurrentCapacity() : 0);
    // Rounds up, so a started group of three counts: 6 seats give look 2, and 7 seats give look 3.
    return static_cast<int>(std::ceil(seats / SEATINGS_PER_LEVEL));
}

void GrandstandEvolutionController::AddListeners()
{
    EvaluateOn(model.OnCapacityUpgrade);
    EvaluateOn(model.OnAttractionBuilt);
}

LineEvolutionController::LineEvolutionController(IMapAttractionModel& model, BaseMeshReplaceable& view,
                                                 float queueSpacing)
    : MeshEvolutionController(view), model(model), queueSpacing(queueSpacing)
{
    subscriptions += Resources::LoadTableAsync(QueueDataCollection::Path)->OnCompleted.Subscribe([this] {
        // The table is stored before evaluating, since EvaluateMesh does nothing while the pointer
        // is null.
        dataCollection = Resources::LoadTable<QueueDataCollection>(QueueDataCollection::Path);
        EvaluateMesh();
    });
}

void LineEvolutionController::EvaluateMesh()
{
    if (dataCollection)
        MeshEvolutionController::EvaluateMesh();
}

int LineEvolutionController::CurrentIndex() const
{
    if (!model.IsEntityBuilt())
        return 0;
    // With a spacing of 0.5, 12 guests need a length of 6; among lengths 4, 6 and 9 the second is
    // taken.
    const float needed = queueSpacing * static_cast<float>(model.CurrentQueueSize());
    for (int index = 0; const std::string& path : Looks())
    {
        if (const QueueData* data = dataCollection->TryGetQueueData(path); data && data->Length >= needed)
            return index;
        // Looks without an entry in the table are passed over but still counted, so the index
        // stays a position in Looks().
        ++index;
    }
    // The queue has been paid for by now: it wears the longest line rather than none, and its last guests wait at
    // the line's end.
    Log::Error("No queue mesh is big enough for {} guests", model.CurrentQueueSize());
    return static_cast<int>(Looks().size()) - 1;
}

void LineEvolutionController::AddListeners()
{
    EvaluateOn(model.OnQueueUpgrade);
    EvaluateOn(model.OnAttractionBuilt);
}

}
