#include "cityview/entities/mesh_evolution.h"

#include "foundation/collections/enumerable_extensions.h"

namespace Fennowick
{

void MeshEvolutionController::Initialize()
{
    AddListeners();
    EvaluateMesh();
}

void MeshEvolutionController::EvaluateOn(Event<>& event)
{
    subscriptions += event.Subscribe([this] { EvaluateMesh(); });
}

void MeshEvolutionController::EvaluateMesh()
{
    if (view && view->Evolution() && previousIndex != CurrentIndex())
        RefreshMesh();
}

void MeshEvolutionController::RefreshMesh()
{
    previousIndex = CurrentIndex();
    const std::string path = EnumerableExtensions::ElementAtOrLast(Looks(), previousIndex);
    // Loads finish in the order requested, so the look that was asked for last is the one that stays.
    subscriptions += Resources::LoadTemplateAsync(path)->OnCompleted.Subscribe([this, path] {
        if (view && !IsDisposed())
            view->ReplaceMesh(Template(path).Instantiate(&view->Transform()));
    });
}

}
