/*
 * Leads the player to the second venue and the second city, and greets them on arrival there. The
 * two buying steps share MilestoneTutorialStep: game events call Evaluate, which ends the step if
 * the purchase has been made, or asks for the companion once it is affordable and no other screen
 * is in the way. When the companion is granted, the conditions are tested again and Lead takes
 * over. From then on, opening and closing the panel moves the player forward or back until the
 * event of the purchase arrives. The greeting needs no purchase and depends on the current city
 * alone.
 */
#include "city/management/management_center_model.h"
#include "city/venues/attraction.h"
#include "cityview/panels/cities/city_management_ui_view.h"
#include "cityview/panels/management/management_center_ui_view.h"
#include "cityview/panels/management/management_center_view.h"
#include "cityview/scene/map_view.h"
#include "economy/idle/idle_reward_manager.h"
#include "economy/wallets/player.h"
#include "economy/wallets/wallets_manager.h"
#include "progression/tutorial/tutorial_model.h"
#include "progression/tutorial/tutorial_pointers.h"
#include "progression/tutorial/tutorial_step.h"
#include "services/analytics/analytics_manager.h"
#include "ui/closeables/closeable_ui_manager.h"
#include "ui/hud/hud_buttons.h"
#include "ui/hud/persistent_ui.h"

namespace Fennowick
{

/// Waits in the background until the player can afford something new, and then leads through buying it.
class MilestoneTutorialStep : public GameContextTutorialStep
{
protected:
    /// Whether the purchase can be paid for now.
    virtual bool IsAffordable() const = 0;
    /// Whether it has been made, with or without guidance.
    virtual bool IsReached() const = 0;
    /// The panel in which it is made; null until that has been opened once.
    virtual ColoredFullscreenUI* Panel() const = 0;
    /// The step owns the companion by now.
    virtual void Lead() = 0;

    ManagementCenterModel& ManagementCenter() const { return World->ManagementCenter(); }
    bool IsPanelOpen() const { return Panel() && Panel()->IsOpen(); }

    /// To be called whenever something may have changed.
    void Evaluate()
    {
        // False from the request for the companion onwards, so that further events, such as each
        // change of the wallet, do not queue more requests. It stays false once Lead has been
        // called.
        if (!waiting || !ReadyCity())
            return;
        // Tested before IsDue, since a player who has bought without guidance may no longer have
        // the money that IsDue asks for.
        if (IsReached())
            return End();
        if (!IsDue())
            return;
        waiting = false;
        HoldCompanion([this] {
            // Another guide may have had the floor for a long time.
            if (ReadyCity() && !IsReached() && IsDue())
                return Lead();
            // The money was spent or a screen was opened in the meantime. Waiting is restored
            // before the companion is freed, so that an Evaluate set off by the release is not
            // turned away. If the purchase has been made, the next Evaluate ends the step.
            waiting = true;
            FreeCompanion();
        });
    }

    /// So that the welcome-back popup does not cut in.
    void PayIdleRewardSilently() { World->IdleReward().ApplyIdleReward(IdleRewardSource::None, true); }

    void OnLeave() override
    {
        // A step that never led has locked nothing, and must not undo the locks of a lesson.
        if (!OwnsCompanion())
            return;
        SetBackButtonInteractable(true);
        SetEntitiesClickable(true);
        SetCameraDragActive(true);
    }

private:
    // An open screen holds the lesson back, unless it is the very panel in which the purchase is
    // made; the lesson then begins inside it.
    bool IsDue() const { return IsAffordable() && (IsPanelOpen() || !Closeables().AnyCloseableOpen()); }

    bool waiting = true;
};

/// Leads through the management centre to the second venue.
class BuildSecondStadiumTutorialStep final : public MilestoneTutorialStep
{
public:
    static void Describe(auto& fields, auto& self)
    {
        fields("worldPointer", self.worldPointer)("screenPointer", self.screenPointer);
    }

private:
    void EndStepAnalytics() override { AnalyticsManager::Instance().TutorialSecondStadiumBuilt(); }

    IMapAttractionModel& Attraction() const { return Venue(WorkstationId::Workstation2); }
    ISoftCurrencyWalletModel& Wallet() const { return World->Wallets().GetSoftCurrencyWallet(World->CityId()); }
    // An exact match is enough: with a cost of 100, a balance of 100 qualifies and 99 does not.
    bool IsAffordable() const override { return Wallet().Current() >= Attraction().BuildCost(); }
    bool IsReached() const override { return Attraction().IsEntityBuilt(); }
    ManagementCenterUIView* Panel() const override { return FindInHud<ManagementCenterUIView>(); }

    void OnStartInGameContext() override
    {
        // IsDue depends on the balance and on the open screens, so a change in either leads to a
        // new evaluation.
        Whenever(Wallet().OnChange, [this] { Evaluate(); });
        Whenever(Closeables().OnClosed, [this] { Evaluate(); });
        SetHardCurrencyShopButtonInteractable(false);
        // Comes last because it can end the step at once. OnLeave must then find the shop button
        // already switched off, or the line above would switch it off for good.
        Evaluate();
    }

    void Lead() override
    {
        Once(World->IdleReward().OnIdleRewardReady, [this] { PayIdleRewardSilently(); });
        // Subscribed before the first speech, so the purchase is noticed at whatever point of the
        // guidance it is made.
        Once(Attraction().OnAttractionBuilt, [this] { OnAttractionBuilt(); });
        SayBig("Main/tutorial_buildsecondstadium_1",
               [this] { IsPanelOpen() ? OnManagementCenterClick() : ShowManagementCenter(); });
    }

    void ShowManagementCenter()
    {
        ManagementCenterView& building = *World->CityView().ManagementCenter;
        SetEntitiesClickable(false);
        // Follows the general lock, which covers the management centre too.
        building.SetInteractable(true);
        CenterCamera(building.Position(), false);
        worldPointer->PlacePointer(building.TutorialPointerPivot->Position());
        worldPointer->Show();
        nextMove = When(ManagementCenter().OnManagementCenterInteraction, [this] { OnManagementCenterClick(); });
    }

    void OnManagementCenterClick()
    {
        worldPointer->Hide();
        SetPanelLocked(true);
        // The panel lists other entries as well, so the row is found by the id of the venue this
        // lesson is about.
        for (const auto& row : Panel()->BuildTab->UnlockableUIs)
            if (row->VisualEntity.Id == Attraction().Id())
                screenPointer->PlacePointer(row->ActiveState->Button->GetNode(), CanvasId::PersistentUIOverlays);
        screenPointer->Show();
        // Another screen of the HUD can take the panel's place.
        nextMove = When(Panel()->OnClose, [this] {
            SetPanelLocked(false);
            // Two ways back are prepared. If the player reopens the panel unasked,
            // StopAllCoroutines drops the pending return to the building and the guidance resumes
            // in the panel. Otherwise ShowManagementCenter runs once things are calm and puts its
            // own handler in nextMove.
            nextMove = When(ManagementCenter().OnManagementCenterInteraction, [this] {
                StopAllCoroutines();
                OnManagementCenterClick();
            });
            WhenCalm([this] { ShowManagementCenter(); });
        });
    }

    void OnAttractionBuilt()
    {
        // Must precede the closing of the panel below, whose OnClose would otherwise send the
        // player back to the management centre for a venue that already stands.
        nextMove = {};
        StopAllCoroutines();
        // The goal is reached with the building, so leaving during the closing words does not
        // bring the lesson back.
        Complete();
        worldPointer->Hide();
        screenPointer->Hide();
        SetPanelLocked(false);
        if (IsPanelOpen())
            Panel()->Close();
        SayBig("Main/tutorial_buildsecondstadium_2", [this] { End(); });
    }

    void SetPanelLocked(bool locked)
    {
        SetBackButtonInteractable(!locked);
        if (ManagementCenterUIView* panel = Panel())
        {
            SetCloseButtonsInteractable(*panel, !locked);
            panel->SetTabsInteractable(!locked);
            panel->BuildTab->ScrollList->SetEnabled(!locked);
        }
    }

    void OnLeave() override
    {
        MilestoneTutorialStep::OnLeave();
        // Switched off at the start, before the companion was held, and therefore restored without
        // asking who owns it. The panel is locked only during the guidance, hence the test below.
        SetHardCurrencyShopButtonInteractable(true);
        if (OwnsCompanion())
            SetPanelLocked(false);
    }

    Handle<TutorialWorldSpacePointer> worldPointer;
    Handle<TutorialScreenSpacePointer> screenPointer;
    Subscription nextMove;
};

/// Leads through the cities screen to the second city, and ends when that has opened.
class FirstPrestigeTutorialStep final : public MilestoneTutorialStep
{
public:
    static void Describe(auto& fields, auto& self)
    {
        fields("screenPointer", self.screenPointer)("raycastBlocker", self.raycastBlocker);
    }

private:
    void EndStepAnalytics() override { AnalyticsManager::Instance().TutorialSecondCityBuilt(); }

    bool IsAffordable() const override { return ManagementCenter().NewMapAvailable(); }
    bool IsReached() const override { return ManagementCenter().HighestAvailableMap() > MapId::Map0; }
    CityManagementUIView* Panel() const override { return FindInHud<CityManagementUIView>(); }

    void OnStartInGameContext() override
    {
        Whenever(Closeables().OnClosed, [this] { OnNewMapAvailable(); });
        Whenever(CompanionManager->OnInstanceAvailable, [this] { After(0, [this] { OnNewMapAvailable(); }); });
        InEveryCity([this] {
            // Opening the second city makes this true, so the step ends when it is started again
            // or when the next city is ready.
            if (IsReached())
                return End();
            Whenever(ManagementCenter().OnNewMapAvailable, [this] { OnNewMapAvailable(); });
            OnNewMapAvailable();
        });
    }

    void OnNewMapAvailable()
    {
        if (!ReadyCity() || !IsAffordable())
            return;
        // That step keeps a padlock on the cities button and has its own speech for the first tap,
        // both of which would get in the way here. It is skipped as soon as a map is affordable,
        // even if Evaluate then has to wait for an open screen.
        Tutorial->SkipStep(TutorialStepId::CityManagementUnlock);
        Evaluate();
    }

    void Lead() override
    {
        SetEntitiesClickable(false);
        SetCameraDragActive(false);
        SetBackButtonInteractable(false);
        SetHardCurrencyShopButtonInteractable(false);
        World->CityView().ManagementCenter->CityAvailableNotification->GetNode().SetActive(false);
        Whenever(World->IdleReward().OnIdleRewardReady, [this] { PayIdleRewardSilently(); });
        Whenever(ManagementCenter().OnCityManagementInteraction, [this] { OnCityManagementUIOpen(); });
        // OnCityManagementUIOpen switches the previews off; they come back with the unlock prompt.
        Once(ManagementCenter().OnNewMapUnlockPrompt, [this] { SetPreviewCityButtonInteractable(true); });
        Once(ManagementCenter().OnNewMapUnlock, [this] {
            // The screen may close as a result of the unlocking, and that must not point the
            // player at the cities button again.
            screenClosed = {};
            screenPointer->Hide();
        });
        SayBig("Main/tutorial_firstprestige_1",
               [this] { IsPanelOpen() ? OnCityManagementUIOpen() : PointOverCitiesButton(); });
    }

    void PointOverCitiesButton()
    {
        // The blocker covers all but the bottom bar.
        raycastBlocker->SetActive(true);
        SetBottomBarInteractable(false);
        // Has to follow the line above, which switches off the whole bar, this button included.
        Hud().OpenCityManagementButton->SetInteractable(true);
        screenPointer->PlacePointer(Hud().OpenCityManagementButton->GetNode(), CanvasId::PersistentUIOverlays);
        screenPointer->Show();
    }

    void OnCityManagementUIOpen()
    {
        CityManagementUIView& screen = *Panel();
        raycastBlocker->SetActive(false);
        // A preview could not be left once the close buttons are off.
        if (screen.CityPreviewUI->IsOpen())
            screen.CityPreviewUI->Close();
        // Scrolling is reset while it still works, because SetScreenLocked turns it off and the
        // row to be pointed at should be in view.
        screen.ResetScroll();
        SetScreenLocked(true);
        for (const auto& row : screen.CityUIs)
            if (row->MapData.Id == MapId::Map1)
                screenPointer->PlacePointer(row->Look<CitySelectionElementUIStateUnlocked>().CurrencyButton->GetNode(),
                                            CanvasId::PersistentUIOverlays);
        screenPointer->Show();
        // Replaces the subscription from an earlier opening, so one closing is handled once.
        // Leaving without the purchase brings the pointer back to the cities button.
        screenClosed = When(screen.OnClose, [this] {
            if (ReadyCity() && !IsReached())
                PointOverCitiesButton();
        });
    }

    void SetPreviewCityButtonInteractable(bool active)
    {
        for (const auto& row : Panel()->CityUIs)
        {
            // Both looks of a row are set, whichever is on show, so the setting still holds when a
            // row changes from locked to unlocked.
            row->Look<CitySelectionElementUIStateUnlocked>().SetPreviewInteractable(active);
            row->Look<CitySelectionElementUIStateLocked>().SetPreviewInteractable(active);
        }
    }

    void SetScreenLocked(bool locked)
    {
        Panel()->Scroll->SetEnabled(!locked);
        SetCloseButtonsInteractable(*Panel(), !locked);
        // The preview can be closed in either state, since it may be opened during the lesson. The
        // call comes after the one for the whole screen, so that it has the last word on any
        // button the two share.
        SetCloseButtonsInteractable(*Panel()->CityPreviewUI, true);
        SetPreviewCityButtonInteractable(!locked);
    }

    void OnLeave() override
    {
        MilestoneTutorialStep::OnLeave();
        if (!OwnsCompanion())
            return;
        SetHardCurrencyShopButtonInteractable(true);
        SetBottomBarInteractable(true);
        // The step may be left before the screen has been opened even once, and then there is
        // nothing to unlock.
        if (Panel())
            SetScreenLocked(false);
    }

    Handle<TutorialScreenSpacePointer> screenPointer;
    Handle<Node> raycastBlocker;
    Subscription screenClosed;
};

/// The greeting in the second city, after the flight over it.
class PrestigeCompletedTutorialStep final : public GameContextTutorialStep
{
    void EndStepAnalytics() override { AnalyticsManager::Instance().TutorialSecondCityVisited(); }

    void OnStartInGameContext() override
    {
        InEveryCity([this] {
            // In any other city the step just stays in wait, and the check is repeated when the
            // next one is ready.
            if (World->CityId() != MapId::Map1)
                return;
            // A player who arrives by the flight hears the greeting when it is over; one who loads
            // straight into the city hears it at once.
            if (World->IsFlightPlaying())
                Once(World->OnFlightComplete(), [this] { ShowSpeech(); });
            else
                ShowSpeech();
        });
    }

    void ShowSpeech()
    {
        SayBig("Main/tutorial_prestigecompleted_1", [this] { End(); });
    }
};

REGISTER_COMPONENT(BuildSecondStadiumTutorialStep);
REGISTER_COMPONENT(FirstPrestigeTutorialStep);
REGISTER_COMPONENT(PrestigeCompletedTutorialStep);

}
