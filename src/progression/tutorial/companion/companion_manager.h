#pragma once

#include "cityview/guests/guest_reaction_speaker.h"
#include "progression/tutorial/companion/companion.h"

#include <deque>

namespace Fennowick
{

/// There is one Ovric and many would-be speakers: the main step, every lesson, and the guests. This hands him to one at
/// a time, and serves those who wait in the order in which they asked.
class TutorialCompanionManager : public Disposable, public IGuestReactionSpeaker
{
public:
    using Action = std::function<void(TutorialCompanion&)>;
    /// Names one request.
    using Ticket = int;

    /// Whenever he is released.
    Event<> OnInstanceAvailable;

    explicit TutorialCompanionManager(Owned<TutorialCompanion> companion);

    void Initialize(ISoundEffectsModel& sfxModel) { companion->Initialize(sfxModel); }
    bool InUse() const { return static_cast<bool>(owner); }

    /// Makes the caller his owner. Null, with a warning, while he is another's.
    TutorialCompanion* TryGetInstance(const Object& caller);
    /// Null unless he is the caller's already.
    TutorialCompanion* TryGetOwnedInstance(const Object& caller) const;
    /// Runs the action now if it can, and otherwise in its turn. With `holdInstance` he stays the caller's until freed.
    Ticket ScheduleExecution(const Object& caller, Action action, bool holdInstance);
    void UnscheduleExecution(const Object& caller, Ticket ticket);
    /// A short word at his middle right, in its turn.
    void Explain(const Object& caller, const std::string& speech, bool angry) override;
    void UnscheduleAll(const Object& caller);
    /// Does nothing unless he is the caller's.
    void FreeInstance(const Object& caller);
    /// Forgets everyone who waits, so that nobody starts to speak while the session ends.
    void ClearQueue() { executionQueue.clear(); }

private:
    struct TutorialCompanionAction
    {
        Handle<const Object> Caller;
        TutorialCompanionManager::Action Action;
        bool HoldInstance = false;
        Ticket Id = 0;
    };

    void WhenDisposed() override { companion->Dispose(); }

    void Execute(const TutorialCompanionAction& request);
    void ExecuteFromQueue();

    Owned<TutorialCompanion> companion;
    Handle<const Object> owner;
    std::deque<TutorialCompanionAction> executionQueue;
    Ticket lastTicket = 0;
};

}
