/*
 * Turns reactions reported by the model into pooled bubbles that trail their guests until they
 * have played out. OnGuestReaction shows the bubble, files it under a fresh id and starts Follow,
 * which moves it frame by frame. Every ending passes through Remove, whether Follow runs out or
 * the controller is disposed. A tap leaves the record alone: the view closes itself, and Follow
 * then finds it complete.
 */
#include "cityview/guests/guest_reaction_controller.h"

#include "city/guests/guest_reaction_model.h"
#include "city/management/management_center.h"
#include "cityview/guests/guest_reaction_speaker.h"
#include "cityview/guests/guest_reaction_view.h"
#include "cityview/guests/reaction_speech_database.h"
#include "foundation/pools/object_pool_manager.h"

namespace Fennowick
{
namespace
{

GuestReactionView& TakeBubble()
{
    ObjectPool& pool =
        ObjectPoolManager::Instance().GetOrCreatePool("GuestReactionViewPool", Template("GuestReactionView"));
    return pool.GetElement<GuestReactionView>();
}

}

GuestReactionControllerUI::GuestReactionControllerUI(MapGuestReactionModel& model, ICoroutineRunner& runner,
                                                     IManagementCenterModel& managementCenter,
                                                     IGuestReactionSpeaker& speaker)
    : runner(runner), managementCenter(managementCenter), speaker(speaker)
{
    subscriptions += model.OnGuestReaction.Subscribe(
        [this](IGuestModel& guest, GuestReaction reaction) { OnGuestReaction(guest, reaction); });
    subscriptions += model.OnDisposed.Subscribe([this] { Dispose(); });
}

void GuestReactionControllerUI::WhenDisposed()
{
    // Remove erases from the map, so each round starts again from the first entry rather than
    // stepping an iterator.
    while (!activeReactions.empty())
        Remove(activeReactions.begin()->first);
}

void GuestReactionControllerUI::OnGuestReaction(IGuestModel& guest, GuestReaction reaction)
{
    if (std::ssize(activeReactions) >= GuestReactionSettings::MAX_REACTIONS)
        return;
    GuestReactionView& view = TakeBubble();
    view.Show(reaction);

    const int id = reactions++;
    activeReactions[id] = {view, {}, view.OnClick.Subscribe([this, reaction] { OnViewClick(reaction); })};
    const RoutineHandle following = runner.StartCoroutine(Follow(id, view, guest));
    // Should Follow reach its end before StartCoroutine returns, as for a guest already inside an
    // attraction, Remove has erased the record. Find leaves it gone, where operator[] would add it
    // anew.
    if (ActiveReaction* active = activeReactions.Find(id))
        active->Following = following;
}

Routine GuestReactionControllerUI::Follow(int id, Handle<GuestReactionView> view, Handle<IGuestModel> guest)
{
    while (view && !view->AnimationComplete() && guest && !guest->InsideAttraction())
    {
        view->GetNode().SetPosition(guest->Position());
        co_yield NextFrame();
    }
    Remove(id);
}

void GuestReactionControllerUI::Remove(int id)
{
    // Moved out before the erase, because the routine and the view are still needed. An id may
    // come here only once, and Stop keeps Follow from coming back with it.
    const ActiveReaction ended = std::move(activeReactions.at(id));
    activeReactions.erase(id);
    ended.Following.Stop();
    if (ended.View)
        ended.View->Despawn();
}

void GuestReactionControllerUI::OnViewClick(GuestReaction reaction)
{
    const MapId map = managementCenter.CurrentMap();
    const std::string speech =
        ReactionSpeechDatabase::Instance().Pick(reaction, map, managementCenter.GetAttractionsBuilt(map));
    const bool angry = reaction != GuestReaction::Happy && reaction != GuestReaction::Neutral;
    speaker.Explain(*this, speech, angry);
}

}
