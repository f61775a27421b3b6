#pragma once

#include "economy/ids/workstation_id.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/node.h"
#include "ui/widgets/interactable.h"
#include "ui/world/world_clickable.h"

namespace Fennowick
{
class ManagementCenterModel;

/// The management centre's building in the city, with its two bubbles.
class ManagementCenterView final : public Component, public IInteractable
{
public:
    /// A tap on the building or on its build bubble.
    Event<> OnClick;
    Event<> OnDestroyed;

    Handle<Engine::AudioSource> AudioSource;
    Handle<Node> TutorialPointerPivot;
    /// Up while a venue can be paid for.
    Handle<WorldClickable> Notification;
    /// Invites the player to look at the next city.
    Handle<WorldClickable> CityAvailableNotification;

    static void Describe(auto& fields, auto& self)
    {
        fields("clickable", self.clickable)("audioSource", self.AudioSource);
        fields("tutorialPointerPivot", self.TutorialPointerPivot)("notification", self.Notification);
        fields("cityAvailableNotification", self.CityAvailableNotification);
    }

    Vector3 Position() const { return GetNode().Position(); }
    bool Interactable() const override { return clickable->Interactable; }
    void SetInteractable(bool value) override { clickable->Interactable = value; }
    void SetEntityActive(bool active) { GetNode().SetActive(active); }

private:
    void WhenCreated() override;
    void WhenDestroyed() override { OnDestroyed.Raise(); }

    Handle<WorldClickable> clickable;
};

/// Passes taps on the building to the model, and raises and lowers the bubbles.
class ManagementCenterController final : public Disposable
{
public:
    ManagementCenterController(ManagementCenterModel& model, ManagementCenterView& view);

private:
    void EvaluateNotification();
    void EvaluateNewMapNotification(WorkstationId built);

    ManagementCenterModel& model;
    Handle<ManagementCenterView> view;
};
}
