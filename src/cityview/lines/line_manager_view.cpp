/*
 * Connects a venue's queue and exit line to the shared marker and path texture each time its mesh
 * is replaced, and updates the table of queue lengths.
 */
#include "cityview/lines/line_manager_view.h"

#include "engine/resources/content_check.h"

namespace Fennowick
{

REGISTER_COMPONENT(LineManagerView);
REGISTER_TABLE(QueueDataCollection, QueueDataCollection::Path);

void LineManagerView::WhenCreated()
{
    // Made under this node, not the mesh, so that one marker serves every look in turn.
    lineEnd = lineEndTemplate.Instantiate(&GetNode());
    lineEnd->SetActive(false);
}

void LineManagerView::HandleMeshChange(Node& mesh)
{
    queueView = mesh.GetComponentInChildren<Fennowick::QueueView>();
    if (queueView)
    {
        queueView->Setup(*lineEnd);
        queueView->SetPathTexture(queuePathTexture);
    }
    exitLineView = mesh.GetComponentInChildren<Fennowick::ExitLineView>();
    if (exitLineView)
        exitLineView->SetPathTexture(queuePathTexture);
}

void QueueDataCollection::SetQueueData(const std::string& referencePath, QueueData data)
{
    const QueueData* previous = TryGetQueueData(referencePath);
    if (previous && previous->Length == data.Length)
        return;
    // Logged before the write: `previous` points into the dictionary and would read the new length
    // afterwards.
    Log::Info("previous: {} now: {}", previous ? fmt::format("{}", previous->Length) : "", data.Length);
    QueueDataDictionary[referencePath] = data;
    Log::Info("queue dirty {}", referencePath);
}

}
