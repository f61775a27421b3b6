/*
 * Plays a lesson in three substeps: finding a mascot, visiting the sticker album and tapping the
 * badge. The lesson gives its substeps their surroundings, then runs the one whose number is
 * saved. A substep reports back through two callbacks, one that saves the next number and one that
 * disposes it and moves on. Speeches and the changes to the HUD that go with them are run through
 * the companion manager in the lesson's name, so they wait while somebody else is speaking.
 */
#include "city/venues/attraction.h"
#include "engine/canvas/canvas_group.h"
#include "events/cards/album_views.h"
#include "events/cards/card_collection_model.h"
#include "events/cards/collectible_card_manager.h"
#include "events/mascot/find_tobbin_manager.h"
#include "events/mascot/find_tobbin_model.h"
#include "events/mascot/tobbin_controllers.h"
#include "events/mascot/tobbin_model.h"
#include "events/mascot/tobbin_views.h"
#include "progression/tutorial/tutorial_model.h"
#include "progression/tutorial/tutorial_pointers.h"
#include "progression/tutorial/tutorial_step.h"
#include "services/analytics/analytics_manager.h"
#include "ui/closeables/close_button.h"
#include "ui/hud/hud_buttons.h"
#include "ui/hud/persistent_ui.h"
#include "ui/reveals/item_earned_manager.h"
#include "ui/ui_manager.h"
#include "ui/widgets/button_behaviour_ui.h"

namespace Fennowick
{

/// A third of the mascot's lesson. The companion is held in the lesson's name, so that nobody cuts in between two.
class BaseTobbinTutorialSubstep : public TutorialActor
{
public:
    // Must come before Run, since the substeps work through these handles.
    void Setup(TutorialStep& owner, ITutorialWorld& world, TutorialModel& tutorial,
               TutorialCompanionManager& companionManager)
    {
        lesson = owner;
        World = world;
        Tutorial = tutorial;
        CompanionManager = companionManager;
    }

    /// `whenSetAsEnded` saves the progress, which may be before there is nothing left to show.
    void Run(Action whenSetAsEnded, Action whenEnded)
    {
        setAsEnded = std::move(whenSetAsEnded);
        onEnd = std::move(whenEnded);
        OnStart();
    }

    using TutorialActor::FallSilent;

    void Dispose()
    {
        FallSilent();
        // Without Setup there is no lesson and no world to clean up, as when the lesson leaves
        // before it has started.
        if (lesson)
            Cleanup();
    }

protected:
    virtual void OnStart() = 0;
    // Must bear being called twice, and on a substep that never ran: a finished substep is
    // disposed at its end, and OnLeave disposes all three again.
    virtual void Cleanup() = 0;
    virtual void EndStepAnalytics() = 0;

    void SetAsEnded()
    {
        // Emptied before it is called, so progress is reported and saved once, even when End
        // follows an earlier SetAsEnded.
        if (const Action save = std::exchange(setAsEnded, {}))
        {
            EndStepAnalytics();
            save();
        }
    }

    void End()
    {
        // Saves for a substep that has not done so itself. It must precede the step onwards, which
        // reads the saved number to choose what runs next.
        SetAsEnded();
        if (const Action next = std::exchange(onEnd, {}))
            next();
    }

    bool OwnsCompanion() const { return CompanionManager->TryGetOwnedInstance(*lesson) != nullptr; }

    // Runs the action at once if the lesson has the companion already, and otherwise when its turn
    // comes. Work that should not begin while another is speaking belongs inside.
    void HoldCompanion(Action action)
    {
        CompanionManager->ScheduleExecution(
            *lesson, [run = Guarded(std::move(action))](TutorialCompanion&) { run(); }, true);
    }

    void SayBig(std::string_view speech, Action onSpeechEnd)
    {
        // The copy is of the view, not of its characters. As the action may wait in the queue, the
        // text must outlive this call, as a literal does.
        HoldCompanion([=, this] {
            // Not null here, because the manager makes the lesson the owner before it runs the
            // action.
            CompanionManager->TryGetOwnedInstance(*lesson)->ShowBig(lesson->StepId(), speech, Guarded(onSpeechEnd));
        });
    }

    OpenCardCollectionButtonView& AlbumButton() const { return *Hud().OpenCardCollectionButtonView; }

    void SetUIsInteractable(bool interactable)
    {
        SetBottomBarInteractable(interactable);
        Hud().LowerBadgeContainer->RequireComponent<CanvasGroup>().Interactable = interactable;
    }

    void SetGameFrozen(bool frozen)
    {
        SetCameraDragActive(!frozen);
        SetEntitiesClickable(!frozen);
        SetUIsInteractable(!frozen);
    }

    Handle<TutorialStep> lesson;

private:
    Action setAsEnded, onEnd;
};

/// Once the third venue stands, the mascot waits in plain sight. Finding him earns the first sticker.
class FirstTobbinTutorialSubstep final : public BaseTobbinTutorialSubstep
{
public:
    static void Describe(auto& fields, auto& self) { fields("tobbinSpawnPivot", self.tobbinSpawnPivot); }

private:
    void EndStepAnalytics() override { AnalyticsManager::Instance().TutorialFirstTobbin(); }

    void OnStart() override
    {
        // In another city the substep neither saves nor ends, so the lesson stays at this point.
        if (World->CityId() != MapId::Map0)
            return;
        AlbumButton().SetLockedState();
        Whenever(AlbumButton().OnPadlockClick, [this] {
            // Asked for in the substep's own name and without a hold, so this remark does not make
            // the lesson his owner. While the lesson has him, it waits in the queue.
            const auto speak = [id = lesson->StepId()](TutorialCompanion& companion) {
                companion.ShowSmall(id, CompanionAnchor::BotLeft, LockedSpeech);
            };
            CompanionManager->ScheduleExecution(*this, speak, false);
        });
        IMapAttractionModel& venue = Venue(FindTobbinModel::REQUIRED_WORKSTATION);
        // A lesson resumed after the venue was built would wait in vain for the event.
        if (venue.IsEntityBuilt())
            StartCoroutine(HandleFeatureEnabled());
        else
            Once(venue.OnAttractionBuilt, [this] { StartCoroutine(HandleFeatureEnabled()); });
    }

    Routine HandleFeatureEnabled()
    {
        // The album's button, which the lesson leads to, is hidden until then.
        while (!Tutorial->IsStepComplete(TutorialStepId::FinalExplanation))
            co_yield NextFrame();
        tutorialTobbin = World->MascotHunt().FindTobbinModel->SpawnUntrackedTobbin(tobbinSpawnPivot->Position());
        // The tap alone pays nothing. The reward is collected by hand once the first speech is
        // over.
        tutorialTobbin->CollectRewardOnInteract = false;
        Once(tutorialTobbin->OnInteract, [this] {
            // The album button and the HUD are left alone until the companion is the lesson's, so
            // the player is not locked out while another speaker finishes.
            HoldCompanion([this] {
                AlbumButton().SetUnlockedState();
                SetUIsInteractable(false);
                SayBig("Main/tobbin_tutorial_1", [this] { OnFirstSpeechEnd(); });
            });
        });
    }

    void OnFirstSpeechEnd()
    {
        // The member is emptied first, so that Cleanup does not destroy a mascot whose reward has
        // been collected.
        std::exchange(tutorialTobbin, nullptr)->CollectReward(true);
        // Saved with two speeches still to come: a lesson broken off from here on resumes at the
        // album and does not bring the mascot back.
        SetAsEnded();
        SayBig("Main/tobbin_tutorial_2", [this] { StartCoroutine(SpeakAfterTheReveal()); });
    }

    Routine SpeakAfterTheReveal()
    {
        // The pause comes before the first look at the reveal, so one that begins within this
        // second is waited for as well.
        co_yield WaitForSeconds(1);
        while (World->UI().ItemEarnedFeedback->IsAnimating())
            co_yield NextFrame();
        SayBig("Main/tobbin_tutorial_3", [this] { End(); });
    }

    void Cleanup() override
    {
        // A mascot that is still held has not been collected, and would be left standing in the
        // city.
        if (const auto mascot = std::exchange(tutorialTobbin, nullptr))
            mascot->Destroy();
        AlbumButton().SetUnlockedState();
    }

    Handle<Node> tobbinSpawnPivot;
    std::shared_ptr<TobbinModel> tutorialTobbin;
};

/// Into the sticker album and out again.
class StickerAlbumTutorialSubstep final : public BaseTobbinTutorialSubstep
{
public:
    static void Describe(auto& fields, auto& self)
    {
        fields("tutorialScreenSpacePointer", self.tutorialScreenSpacePointer);
    }

private:
    void EndStepAnalytics() override { AnalyticsManager::Instance().TutorialOpenAlbum(); }

    void OnStart() override
    {
        // After the first substep the companion is usually still held and this runs at once. A
        // lesson resumed here has to wait for him, and the game is not frozen before he comes.
        HoldCompanion([this] {
            if (auto* badge = FindInHud<FindTobbinBadgeUIView>())
                badge->GetNode().SetActive(false);
            SetGameFrozen(true);
            // Repeated from the first substep, which does not run when the lesson resumes here.
            AlbumButton().SetUnlockedState();
            tutorialScreenSpacePointer->PlacePointer(AlbumButton().GetNode(), CanvasId::FullscreenUIOverlays);
            tutorialScreenSpacePointer->Show();
            Once(World->Cards().Model->OnInteract, [this] {
                tutorialScreenSpacePointer->Hide();
                SayBig("Main/sticker_album_tutorial_1", [this] { OnSpeechEnd(); });
            });
        });
    }

    void OnSpeechEnd()
    {
        // From here on a resumed lesson goes to the badge, even if the album was never closed.
        SetAsEnded();
        auto* album = FindInHud<CollectibleCardCollectionView>();
        // The player may have closed the album during the speech. OnClose would then not come, and
        // the lesson would be stuck.
        if (!album || !album->IsOpen())
            return End();
        // Points at the first close button that also has a ButtonBehaviourUI. If there is none, no
        // pointer appears, but the lesson still goes on when the album closes.
        for (const CloseButton* button : album->GetNode().GetComponentsInChildren<CloseButton>())
            if (button->GetNode().GetComponent<ButtonBehaviourUI>())
            {
                tutorialScreenSpacePointer->PlacePointer(button->GetNode(), CanvasId::PersistentUIOverlays);
                tutorialScreenSpacePointer->Show();
                break;
            }
        Once(album->OnClose, [this] { End(); });
    }

    /// The game stays frozen for the next substep.
    void Cleanup() override { tutorialScreenSpacePointer->Hide(); }

    Handle<TutorialScreenSpacePointer> tutorialScreenSpacePointer;
};

/// The badge that counts the mascots found. Its clean-up frees the game after all three substeps.
class TobbinCountTutorialSubstep final : public BaseTobbinTutorialSubstep
{
public:
    static void Describe(auto& fields, auto& self)
    {
        fields("tutorialScreenSpacePointer", self.tutorialScreenSpacePointer);
    }

private:
    void EndStepAnalytics() override { AnalyticsManager::Instance().TutorialTobbinCount(); }

    void OnStart() override
    {
        HoldCompanion([this] {
            World->MascotHunt().BadgeUIController->Enable();
            // Used without a check, so the badge must be in the HUD once its controller is
            // enabled.
            FindTobbinBadgeUIView& badge = *FindInHud<FindTobbinBadgeUIView>();
            // The album substep may have hidden it.
            badge.GetNode().SetActive(true);
            SetGameFrozen(true);
            SetHardCurrencyShopButtonInteractable(false);
            tutorialScreenSpacePointer->PlacePointer(badge.GetNode(), CanvasId::AdBadges);
            tutorialScreenSpacePointer->Show();
            Once(badge.OnClick, [this] {
                tutorialScreenSpacePointer->Hide();
                // There is no early save here. Progress is saved by End after the second speech,
                // so a lesson broken off between the two repeats this substep.
                SayBig("Main/tobbin_count_tutorial_1",
                       [this] { SayBig("Main/tobbin_count_tutorial_2", [this] { End(); }); });
            });
        });
    }

    void Cleanup() override
    {
        // The substeps freeze the game only inside HoldCompanion. A lesson that never got the
        // companion has frozen nothing, and leaves these switches as they are.
        if (!OwnsCompanion())
            return;
        SetGameFrozen(false);
        SetHardCurrencyShopButtonInteractable(true);
    }

    Handle<TutorialScreenSpacePointer> tutorialScreenSpacePointer;
};

/// Introduces the hunt for the mascot and the sticker album. The saved substep is the next one to run. The lesson never
/// counts as started, and its substeps report for it.
class TobbinTutorialStep final : public DynamicGameContextTutorialStep
{
public:
    static void Describe(auto& fields, auto& self)
    {
        fields("fistTobbin", self.substeps[TOBBIN_INTERACT])("stickerAlbum", self.substeps[STICKER_ALBUM]);
        fields("tobbinCount", self.substeps[TOBBIN_COUNT]);
    }

private:
    // These are the slots of the array and also the numbers that are saved, so renumbering them
    // would change the meaning of progress already stored.
    static constexpr int TOBBIN_INTERACT = 0;
    static constexpr int STICKER_ALBUM = 1;
    static constexpr int TOBBIN_COUNT = 2;

    void EndStepAnalytics() override {}

    void OnStartInGameContext() override
    {
        // All three are set up, including those already done, because leaving the lesson cleans up
        // after each of them.
        for (const auto& substep : substeps)
            substep->Setup(*this, *World, *Tutorial, *CompanionManager);
        EvaluateSubstep();
    }

    void EvaluateSubstep()
    {
        const int index = Substep();
        // The badge substep saves 3 when it is done, so the next look falls outside the range and
        // ends the lesson.
        if (index < TOBBIN_INTERACT || index > TOBBIN_COUNT)
            return End();
        // The number is captured by value: by the time the second callback runs, the saved one has
        // moved on, and it is this substep that must be disposed.
        substeps[index]->Run([this, index] { SetSubstep(index + 1); },
                             [this, index] {
                                 // Disposed before the next one starts, so that its clean-up
                                 // cannot undo what the next sets up.
                                 substeps[index]->Dispose();
                                 EvaluateSubstep();
                             });
    }

    void OnSkip() override
    {
        for (const auto& substep : substeps)
            substep->FallSilent();
        DynamicGameContextTutorialStep::OnSkip();
    }

    void OnLeave() override
    {
        for (const auto& substep : substeps)
            substep->Dispose();
    }

    std::array<Handle<BaseTobbinTutorialSubstep>, 3> substeps;
};

REGISTER_COMPONENT(FirstTobbinTutorialSubstep);
REGISTER_COMPONENT(StickerAlbumTutorialSubstep);
REGISTER_COMPONENT(TobbinCountTutorialSubstep);
REGISTER_COMPONENT(TobbinTutorialStep);

}
