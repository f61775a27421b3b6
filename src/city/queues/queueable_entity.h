#pragma once

#include "foundation/prelude.h"

#include <span>

namespace Fennowick
{

/// What a queue or a line asks of those who stand in it.
class IQueueableEntity
{
public:
    /// Raised at the end of every `FollowPath`.
    Event<IQueueableEntity&> OnQueueDestinationReached;

    /// True from the first arrival at a spot until the entity walks off, also while it moves up.
    virtual bool HasReachedDestination() const = 0;
    virtual void OnEnterQueue() = 0;
    /// The path is copied. The priority is highest at the head of the queue.
    virtual void FollowPath(std::span<const Vector3> path, int queuePriority) = 0;
    /// Places the entity at once and drops its walk.
    virtual void SetPosition(Vector3 position) = 0;
    virtual void OnLeaveQueue() = 0;

protected:
    ~IQueueableEntity() = default;
};

}
