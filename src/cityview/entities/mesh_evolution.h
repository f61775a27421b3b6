#pragma once

#include "cityview/entities/mesh_replaceable.h"
#include "engine/resources/resources.h"

namespace Fennowick
{

/// Keeps a view's look in step with a model: a subclass says which look is wanted, and when to ask again. Looks are
/// loaded asynchronously, and a load that is pending at disposal is abandoned.
class MeshEvolutionController : public Disposable
{
public:
    explicit MeshEvolutionController(BaseMeshReplaceable& view) : view(view) {}

    void Initialize();
    /// Loads the wanted look, unless it is the one that was asked for last.
    virtual void EvaluateMesh();

protected:
    /// An index past the end stands for the last look.
    virtual int CurrentIndex() const = 0;
    virtual void AddListeners() {}

    void EvaluateOn(Event<>& event);
    const std::vector<std::string>& Looks() const { return view->Evolution()->GetAssetPaths(); }

private:
    void RefreshMesh();

    Handle<BaseMeshReplaceable> view;
    int previousIndex = -1;
};

}
