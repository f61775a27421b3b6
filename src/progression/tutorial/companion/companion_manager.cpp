/*
 * Lends the one companion to callers, who are told apart by object identity. A request runs at
 * once if he is free or already the caller's, and otherwise joins a queue. Each release raises
 * OnInstanceAvailable, to which the manager itself listens in order to run the next request. A
 * request that holds him stops this chain until its caller frees him.
 */
#include "progression/tutorial/companion/companion_manager.h"

namespace Fennowick
{

TutorialCompanionManager::TutorialCompanionManager(Owned<TutorialCompanion> companion) : companion(std::move(companion))
{
    subscriptions += OnInstanceAvailable.Subscribe([this] { ExecuteFromQueue(); });
}

TutorialCompanion* TutorialCompanionManager::TryGetInstance(const Object& caller)
{
    // The present owner may ask again and gets him without a warning.
    if (const Object* current = owner.Get(); current && current != &caller)
    {
        Log::Warning("Failed to get instance. Currently in use by: {}", ShortTypeName(typeid(*current)));
        return nullptr;
    }
    owner = caller;
    companion->SetOwner(&caller);
    return companion.Get();
}

TutorialCompanion* TutorialCompanionManager::TryGetOwnedInstance(const Object& caller) const
{
    return owner.Get() == &caller ? companion.Get() : nullptr;
}

void TutorialCompanionManager::Explain(const Object& caller, const std::string& speech, bool angry)
{
    // The speech is captured by copy, since the action may run long after this call has returned.
    const auto speak = [speech, angry](TutorialCompanion& companion) {
        companion.ShowCustomSmall(CompanionAnchor::MidRight, speech, angry);
    };
    ScheduleExecution(caller, speak, false);
}

TutorialCompanionManager::Ticket TutorialCompanionManager::ScheduleExecution(const Object& caller, Action action,
                                                                             bool holdInstance)
{
    // Tickets start at 1, so 0 never names the first request.
    const TutorialCompanionAction request{caller, std::move(action), holdInstance, ++lastTicket};
    if (TryGetInstance(caller))
        Execute(request);
    else
        executionQueue.push_back(request);
    return request.Id;
}

void TutorialCompanionManager::UnscheduleExecution(const Object& caller, Ticket ticket)
{
    // Both must match, so a caller cannot withdraw another's request with its ticket.
    std::erase_if(executionQueue,
                  [&](const auto& request) { return request.Caller.Get() == &caller && request.Id == ticket; });
}

void TutorialCompanionManager::UnscheduleAll(const Object& caller)
{
    std::erase_if(executionQueue, [&](const auto& request) { return request.Caller.Get() == &caller; });
}

void TutorialCompanionManager::FreeInstance(const Object& caller)
{
    if (owner.Get() != &caller)
        return;
    // Ownership is cleared before the event, or the next in the queue would be refused.
    owner = nullptr;
    companion->SetOwner(nullptr);
    OnInstanceAvailable.Raise();
}

void TutorialCompanionManager::Execute(const TutorialCompanionAction& request)
{
    request.Action(*companion);
    if (!request.HoldInstance)
        FreeInstance(*request.Caller);
}

void TutorialCompanionManager::ExecuteFromQueue()
{
    // The guests' requests may have outlived their city.
    std::erase_if(executionQueue, [](const auto& request) { return !request.Caller; });
    if (executionQueue.empty() || !TryGetInstance(*executionQueue.front().Caller))
        return;
    // Taken off the queue before it runs: a request that does not hold him frees him at its end,
    // which enters this method again and would otherwise find the same request in front.
    const TutorialCompanionAction request = std::move(executionQueue.front());
    executionQueue.pop_front();
    Execute(request);
}

}
