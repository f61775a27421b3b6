/*
 * Declares the controller that maps running ids to bubbles, each with the routine that moves it
 * and the subscription to its taps.
 */
#pragma once

#include "city/guests/guest.h"

namespace Fennowick
{

class GuestReactionView;
class IGuestReactionSpeaker;
class IManagementCenterModel;
class MapGuestReactionModel;

/// Keeps a bubble over each guest who reacts, five at most. A tap on one has the companion explain it.
class GuestReactionControllerUI : public Disposable
{
public:
    GuestReactionControllerUI(MapGuestReactionModel& model, ICoroutineRunner& runner,
                              IManagementCenterModel& managementCenter, IGuestReactionSpeaker& speaker);

private:
    struct ActiveReaction
    {
        Handle<GuestReactionView> View;
        // Empty until StartCoroutine has returned, since the record is filed before Follow starts.
        RoutineHandle Following;
        Subscription Click;
    };

    void WhenDisposed() override;
    void OnGuestReaction(IGuestModel& guest, GuestReaction reaction);
    void OnViewClick(GuestReaction reaction);
    Routine Follow(int id, Handle<GuestReactionView> view, Handle<IGuestModel> guest);
    void Remove(int id);

    ICoroutineRunner& runner;
    IManagementCenterModel& managementCenter;
    IGuestReactionSpeaker& speaker;
    OrderedMap<int, ActiveReaction> activeReactions;
    // The next id to give out. It only counts up, so a late Follow cannot remove a newer bubble.
    int reactions = 0;
};

}
