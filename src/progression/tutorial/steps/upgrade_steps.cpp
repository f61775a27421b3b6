/*
 * Walks the player through buying an upgrade, with the shared path in UpgradeTutorialStep and the
 * building, panel and goal supplied by its subclasses. Begin() leads to PointOverBuilding(), a tap
 * on the building to PointOverUpgradeButton(), which locks the panel, and the purchase to
 * Finish(), which points at the close button and ends the step when the panel closes. If the panel
 * closes too early, the path starts again at the building. The listeners in untilPanelCloses
 * belong to one opening of the panel and are dropped on every way out of it.
 */
#include "city/entrance/entrance.h"
#include "city/map/map_model.h"
#include "city/venues/attraction.h"
#include "cityview/entrance/map_entrance_view.h"
#include "cityview/panels/entrance/map_entrance_ui_view.h"
#include "cityview/panels/map_ui_view.h"
#include "cityview/panels/venue/map_attraction_ui_view.h"
#include "cityview/scene/map_settings.h"
#include "cityview/scene/map_view.h"
#include "cityview/venues/map_attraction_view.h"
#include "economy/wallets/player.h"
#include "economy/wallets/wallets_manager.h"
#include "foundation/timers/coroutine_runner.h"
#include "progression/tutorial/tutorial_pointers.h"
#include "progression/tutorial/tutorial_step.h"
#include "services/analytics/analytics_manager.h"
#include "ui/closeables/close_button.h"
#include "ui/widgets/button_click_repeater.h"

namespace Fennowick
{

/// Leads to a building, into its panel, to one upgrade button, and out again.
class UpgradeTutorialStep : public EssentialTutorialStep
{
public:
    static void Describe(auto& fields, auto& self)
    {
        fields("tutorialHandWorldSpace", self.tutorialHandWorldSpace)("tutorialHandScreenSpace",
                                                                      self.tutorialHandScreenSpace);
    }

protected:
    /// Null until the panel has been opened once.
    virtual ColoredFullscreenUI* Panel() const = 0;
    virtual Node& PanelCloseButton() const = 0;
    /// Leaves the building alone tappable, and goes on with `LockPanel` when it has been tapped.
    virtual void PointOverBuilding() = 0;
    /// All but the one that is taught. The panel exists.
    virtual void SetOtherUpgradesLocked(bool locked) = 0;

    // A subclass with a further hand overrides this and calls the base, since every change of
    // stage relies on it to clear the screen.
    virtual void HidePointers()
    {
        tutorialHandWorldSpace->Hide();
        tutorialHandScreenSpace->Hide();
    }

    void Begin(std::string_view firstSpeech)
    {
        // The string_view is captured, not the text, so the key must outlive the callback. String
        // literals do; a temporary string would not.
        HoldCompanion([this, firstSpeech] {
            SetCameraDragActive(false);
            SayBig(firstSpeech, [this] { PointOverBuilding(); });
        });
    }

    void PointAt(Vector3 cameraPosition, Vector3 handPosition)
    {
        CenterCamera(cameraPosition, false);
        // Locks every building, so a caller must make its own building interactable after this
        // call, not before.
        SetEntitiesClickable(false);
        tutorialHandWorldSpace->PlacePointer(handPosition);
        tutorialHandWorldSpace->Show();
    }

    void LockPanel()
    {
        // Drops what is left from an earlier opening. Subclasses therefore add their own listeners
        // after calling LockPanel(), or they would be lost here. The panel must exist by now.
        untilPanelCloses.Clear();
        HidePointers();
        SetPanelLocked(true);
        // The back key or a badge of the HUD can still close it. The player is then led back in.
        untilPanelCloses += When(Panel()->OnClose, [this] {
            untilPanelCloses.Clear();
            // Cancels a hand that is still waiting to be shown, which would otherwise appear over
            // a closed panel. It has to precede WhenCalm(), whose wait is itself a coroutine and
            // would be stopped too.
            StopAllCoroutines();
            HidePointers();
            SetPanelLocked(false);
            WhenCalm([this] { PointOverBuilding(); });
        });
    }

    /// The upgrade has been bought.
    void Finish(std::string_view secondSpeech)
    {
        // From here on, closing the panel must no longer lead the player back to the building, so
        // the close listener goes first.
        untilPanelCloses.Clear();
        StopAllCoroutines();
        Complete();
        HidePointers();
        // Keeps the back key from closing the panel during the speech; PointOverCloseButton()
        // allows it again.
        SetBackButtonInteractable(false);
        SayBig(secondSpeech, [this] { PointOverCloseButton(); });
    }

    Handle<TutorialWorldSpacePointer> tutorialHandWorldSpace;
    Handle<TutorialScreenSpacePointer> tutorialHandScreenSpace;
    Subscriptions untilPanelCloses;

private:
    void SetPanelLocked(bool locked)
    {
        // Set even when there is no panel, so that leaving before the first opening still gives
        // the back key back. The panel's own switches follow only if it exists.
        SetBackButtonInteractable(!locked);
        if (ColoredFullscreenUI* panel = Panel())
        {
            panel->SetTabsInteractable(!locked);
            SetCloseButtonsInteractable(*panel, !locked);
            SetOtherUpgradesLocked(locked);
        }
    }

    void PointOverCloseButton()
    {
        // The panel may have been closed during the speech. Waiting for OnClose would then hang
        // the step, so it ends at once.
        if (!Panel()->IsOpen())
            return End();
        SetBackButtonInteractable(true);
        SetCloseButtonsInteractable(*Panel(), true);
        tutorialHandScreenSpace->PlacePointerOverBackButton(PanelCloseButton(), CanvasId::PersistentUIOverlays);
        tutorialHandScreenSpace->Show();
        Once(Panel()->OnClose, [this] { End(); });
    }

    void OnLeave() override
    {
        // Undoes the locks from any stage. Tabs and the other upgrades stay locked through the
        // closing speech and are released only here.
        SetCameraDragActive(true);
        SetEntitiesClickable(true);
        SetPanelLocked(false);
    }
};

/// Teaches holding the income button, up to the first venue's first bonus level.
class StadiumUpgradeTutorialStep final : public UpgradeTutorialStep
{
public:
    static void Describe(auto& fields, auto& self)
    {
        UpgradeTutorialStep::Describe(fields, self);
        fields("tutorialHandScreenSpaceUpgrade", self.tutorialHandScreenSpaceUpgrade);
    }

private:
    static constexpr int MAX_UPGRADE_LEVEL = 25;
    static constexpr float PanelSlideSeconds = 0.5f;

    void EndStepAnalytics() override { AnalyticsManager::Instance().TutorialStadiumUpgrade(); }

    IMapAttractionModel& FirstAttractionModel() const { return Venue(WorkstationId::Workstation1); }
    MapAttractionUIView* Panel() const override { return FindInHud<MapAttractionUIView>(); }
    Node& PanelCloseButton() const override { return Panel()->CloseButton->GetNode(); }
    MapAttractionCommonUpgradesUIView& Upgrades() const
    {
        // Goes through the open panel to the venue it shows, so it may be used only once the panel
        // exists and has a current view.
        return *Panel()->CommonUpgradesTabContents->CurrentAttractionView;
    }

    void OnStartInGameContext() override
    {
        EssentialTutorialStep::OnStartInGameContext();
        Begin("Main/tutorial_stadiumupgrade_1");
    }

    void HidePointers() override
    {
        UpgradeTutorialStep::HidePointers();
        tutorialHandScreenSpaceUpgrade->Hide();
    }

    void SetOtherUpgradesLocked(bool locked) override
    {
        Upgrades().SetQueueUpgradeButtonLocked(locked);
        Upgrades().SetCapacityUpgradeButtonLocked(locked);
    }

    void PointOverBuilding() override
    {
        MapAttractionView& view = World->CityView().Attraction(WorkstationId::Workstation1);
        PointAt(view.Position(), view.Position());
        view.SetInteractable(true);
        Once(FirstAttractionModel().OnInteraction, [this] { PointOverUpgradeButton(); });
    }

    void PointOverUpgradeButton()
    {
        LockPanel();
        const AttractionUpgradeElementUI& income = *Upgrades().UpgradeIncomeButton;
        TutorialScreenSpacePointer& hand = *tutorialHandScreenSpaceUpgrade;
        // Inactive children are included so that the animation is found while the hand is hidden.
        hand.GetNode()
            .GetComponentInChildren<TutorialStadiumUpgradeAnimation>(Search::IncludeInactive)
            ->Setup(World->Coroutines(), *income.Button);
        hand.PlacePointer(income.Button->GetNode(), CanvasId::PersistentUIOverlays);
        // Waits for the panel to slide in. Capturing the reference is fine after this method
        // returns, because it refers to the pointer component and not to a local object.
        After(PanelSlideSeconds, [&hand] { hand.Show(); });

        // The hand makes way while the button is held and comes back on release.
        untilPanelCloses += When(income.ClickRepeater->OnRepeatClick, [&hand] { hand.Hide(); });
        untilPanelCloses += When(income.ClickRepeater->OnRepeatClickEnd, [this, &hand] {
            // Shown before the goal is checked, because Finish() hides the pointers; the other way
            // round the hand would stay on screen during the speech.
            hand.Show();
            FinishAtGoal();
        });
        untilPanelCloses += When(FirstAttractionModel().OnIncomeUpgrade, [this] {
            // The first purchase frees the back key. If the player then closes the panel short of
            // the goal, the listener from LockPanel() leads back in.
            SetBackButtonInteractable(true);
            FinishAtGoal();
        });
    }

    void FinishAtGoal()
    {
        // Checked after each upgrade and after each release of the button. Level 24 does nothing,
        // level 25 finishes, and the flag keeps a second event from starting the closing speech
        // again.
        if (!finished && FirstAttractionModel().IncomeLevel() >= MAX_UPGRADE_LEVEL)
        {
            finished = true;
            Finish("Main/tutorial_stadiumupgrade_2");
        }
    }

    Handle<TutorialScreenSpacePointer> tutorialHandScreenSpaceUpgrade;
    bool finished = false;
};

/// Has the player speed up the entrance once, and makes sure that there is money for it.
class EntranceUpgradeTutorialStep final : public UpgradeTutorialStep
{
    void EndStepAnalytics() override { AnalyticsManager::Instance().TutorialEntranceUpgrade(); }

    IMapEntranceModel& EntranceModel() const { return World->CityMap().Entrance(); }
    MapEntranceUIView* Panel() const override { return FindInHud<MapEntranceUIView>(); }
    Node& PanelCloseButton() const override { return Panel()->CloseButton->GetNode(); }
    void SetOtherUpgradesLocked(bool locked) override
    {
        Panel()->CommonUpgradesTabContents->SetQueueUpgradeButtonLocked(locked);
    }

    void OnStartInGameContext() override
    {
        EssentialTutorialStep::OnStartInGameContext();
        Begin("Main/tutorial_entranceupgrade_1");
    }

    void PointOverBuilding() override
    {
        MapEntranceView& view = *World->CityView().Entrance;
        const CameraPositionDatabase& positions = MapSettings::Load(MapId::Map0).CameraPositions;
        // The camera goes to a stored position for the entrance while the hand goes to the view's
        // own pivot, unlike the venue, where both use one point.
        PointAt(positions.GetByInterestPoint(InterestPoint::EntranceCentered).Position,
                view.TutorialPointerPivot().Position());
        view.SetInteractable(true);
        Once(EntranceModel().OnInteraction, [this] { PointOverUpgradeButton(); });
    }

    void PointOverUpgradeButton()
    {
        LockPanel();
        // Done at each opening, before the hand points at the button, so that the upgrade can be
        // paid for.
        EnsureSoftCurrencyForCapacityUpgrade();
        tutorialHandScreenSpace->PlacePointer(
            Panel()->CommonUpgradesTabContents->UpgradeRoundTimeButton->Button->GetNode(),
            CanvasId::PersistentUIOverlays);
        tutorialHandScreenSpace->Show();
        // A single purchase is enough here; Finish() drops this listener, so later ones do not
        // repeat the speech.
        untilPanelCloses +=
            When(EntranceModel().OnRoundTimeUpgrade, [this] { Finish("Main/tutorial_entranceupgrade_2"); });
    }

    void EnsureSoftCurrencyForCapacityUpgrade()
    {
        ISoftCurrencyWalletModel& wallet = World->Wallets().GetSoftCurrencyWallet(World->CityId());
        // Pays only what is missing for the round time upgrade. With a cost of 100 and 30 in the
        // wallet it adds 70; with 150 the difference is negative and the maximum makes it 0, so
        // reopening the panel does not pile up money.
        wallet.EarnSilent(std::max(Number(0), EntranceModel().RoundTimeUpgradeCost() - wallet.Current()),
                          CurrencyEarnSource::Tutorial);
    }
};

REGISTER_COMPONENT(StadiumUpgradeTutorialStep);
REGISTER_COMPONENT(EntranceUpgradeTutorialStep);

}
