#pragma once

#include "cityview/entities/mesh_replaceable.h"
#include "cityview/lines/line_views.h"
#include "engine/scene/template.h"

namespace Fennowick
{

/// Holds a venue's queue and exit line, whose look grows with the queue.
class LineManagerView : public BaseMeshReplaceable
{
public:
    static void Describe(auto& fields, auto& self)
    {
        BaseMeshReplaceable::Describe(fields, self);
        fields("lineEndTemplate", self.lineEndTemplate)("queuePathTexture", self.queuePathTexture);
    }

    /// Those of the present look; null if it has none.
    Fennowick::QueueView* QueueView() const { return queueView.Get(); }
    Fennowick::ExitLineView* ExitLineView() const { return exitLineView.Get(); }

private:
    void WhenCreated() override;
    void HandleMeshChange(Node& mesh) override;

    Template lineEndTemplate;
    Sprite queuePathTexture;
    Handle<Node> lineEnd;
    Handle<Fennowick::QueueView> queueView;
    Handle<Fennowick::ExitLineView> exitLineView;
};

struct QueueData
{
    float Length = 0;

    static void Describe(auto& fields, auto& self) { fields("length", self.Length); }
};

/// The queue length of each line look, so that one can be chosen without loading them all.
struct QueueDataCollection
{
    static constexpr const char* Path = "QueueDataCollection";

    OrderedMap<std::string, QueueData> QueueDataDictionary;

    static void Describe(auto& fields, auto& self) { fields("queueDataDictionary", self.QueueDataDictionary); }

    /// Null if the look is not listed.
    const QueueData* TryGetQueueData(const std::string& referencePath) const
    {
        return QueueDataDictionary.Find(referencePath);
    }

    /// For tools that measure the looks. It logs what it changes.
    void SetQueueData(const std::string& referencePath, QueueData data);
    void Clear() { QueueDataDictionary.clear(); }
};

}
