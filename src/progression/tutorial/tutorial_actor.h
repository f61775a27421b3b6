#pragma once

#include "economy/ids/workstation_id.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "progression/tutorial/companion/companion_manager.h"
#include "progression/tutorial/tutorial_world.h"

#include <list>

namespace Fennowick
{

class CloseableUIManager;
class IMapAttractionModel;
class PersistentUI;
class TutorialModel;

/// What a step and a substep have in common: a way to the city and the HUD, the switches that keep the player on one
/// path, and listeners and callbacks that fall silent once it has left. That matters, because it usually leaves from
/// inside one of its own handlers, and because a speech may outlive it.
///
/// It can leave before its city is ready and while the session ends. The switches then pass over what is not there.
class TutorialActor : public Component
{
protected:
    using Action = std::function<void()>;

    static constexpr float CameraMoveSeconds = 0.5f;
    static constexpr std::string_view LockedSpeech = "Main/tutorial_helper_locked_generic";

    /// What the actor reaches outside the tutorial.
    Handle<ITutorialWorld> World;
    Handle<TutorialModel> Tutorial;
    Handle<TutorialCompanionManager> CompanionManager;

    /// The action, unless this has fallen silent by then.
    Action Guarded(Action action);
    /// For a listener that is dropped before the end, by assigning to the subscription.
    template <class... Args>
    Subscription When(Event<Args...>& event, Action action)
    {
        return event.Subscribe(Guarded(std::move(action)));
    }
    template <class... Args>
    void Whenever(Event<Args...>& event, Action action)
    {
        listeners.push_back(When(event, std::move(action)));
    }
    template <class... Args>
    void Once(Event<Args...>& event, Action action)
    {
        Subscription& listener = listeners.emplace_back();
        listener = When(event, [&listener, action = std::move(action)] {
            listener = {};
            action();
        });
    }
    /// Ends the listeners, the callbacks, the routines and the requests for the companion.
    void FallSilent();

    /// False while the city loads, and once the session is ending.
    bool ReadyCity() const;
    /// These are for when the city is ready.
    IMapAttractionModel& Venue(WorkstationId id) const;
    CameraDrag& ActiveCamera() const;
    PersistentUI& Hud() const;
    CloseableUIManager& Closeables() const;

    /// A view of the HUD, shown or not; null until it has been made.
    template <class View>
    View* FindInHud() const
    {
        return HudNode().GetComponentInChildren<View>(Search::IncludeInactive);
    }

    void After(float seconds, Action action);
    /// Runs the action once the city is ready, no flight or build is playing, and no panel is open.
    void WhenCalm(Action action);

    void CenterCamera(Vector3 position, bool enableDragOnEnd);
    /// Switching it on also holds for a move of this actor's that is still under way.
    void SetCameraDragActive(bool active);
    /// The venues, the entrance and the management centre.
    void SetEntitiesClickable(bool clickable);
    void SetBackButtonInteractable(bool interactable);
    void SetHardCurrencyShopButtonInteractable(bool active);
    /// The five feature buttons along the bottom.
    void SetBottomBarInteractable(bool interactable);
    static void SetCloseButtonsInteractable(const Component& panel, bool interactable);

private:
    Node& HudNode() const;
    Routine AwaitCalm(Action action);

    std::list<Subscription> listeners;
    Vector3 cameraTarget{0};
    double cameraArrival = -1;
    bool silent = false;
};

}
