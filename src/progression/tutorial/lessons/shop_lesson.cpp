/*
 * Takes the player from the locked shop button to a free gift of hard currency, and from there to
 * a venue whose first epic upgrade is bought with it. Control runs along a chain of subscriptions:
 * nextMove holds the reaction expected next, and each stage replaces it, so a player who closes a
 * screen too early is led back to an earlier stage. The substep records what has been reported and
 * paid, which lets a resumed lesson go straight to the venue. Freezes of the shop, HUD, world and
 * panel are made while the companion is held, and OnLeave lifts them by the same test.
 */
#include "city/management/management_center_model.h"
#include "cityview/panels/epic/epic_upgrade_ui_view.h"
#include "cityview/panels/management/management_center_badge.h"
#include "cityview/panels/management/management_center_view.h"
#include "cityview/panels/venue/map_attraction_ui_view.h"
#include "cityview/scene/map_view.h"
#include "cityview/venues/map_attraction_view.h"
#include "economy/currency/currency.h"
#include "economy/epic/epic_upgrade_manager_model.h"
#include "economy/wallets/player.h"
#include "events/calendar/calendar_manager.h"
#include "events/calendar/calendar_model.h"
#include "offers/shop/shop_categories.h"
#include "offers/shop/shop_ui_view.h"
#include "progression/tutorial/tutorial_pointers.h"
#include "progression/tutorial/tutorial_step.h"
#include "services/analytics/analytics_manager.h"
#include "ui/closeables/close_button.h"
#include "ui/hud/hud_buttons.h"
#include "ui/hud/persistent_ui.h"
#include "ui/reveals/item_earned_manager.h"
#include "ui/ui_manager.h"

namespace Fennowick
{

/// A gift in the shop, and the first epic upgrade bought with it. Due when the calendar's first regular schedule
/// begins.
class ShopEpicUpgradeTutorialStep final : public DynamicGameContextTutorialStep
{
public:
    // Nothing in the class assigns the two pointers, so they have to be filled in from outside
    // under these names. The gift's handle is not listed because OfferGift creates it.
    static void Describe(auto& fields, auto& self)
    {
        fields("tutorialHandWorldSpace", self.tutorialHandWorldSpace)("tutorialHandScreenSpace",
                                                                      self.tutorialHandScreenSpace);
    }

private:
    // Substeps only rise, and they mark what must not happen twice. Resumed at 2, the lesson sends
    // neither the schedule-end nor the shop-begin event again; resumed at 3, it also leaves out
    // the gift.
    static constexpr int AFTER_SCHEDULE_END_ANALYTICS = 1;
    static constexpr int AFTER_SHOP_START_ANALYTICS = 2;
    static constexpr int AFTER_REWARD = 3;
    static constexpr int GiftAmount = 25;

    void EndStepAnalytics() override { AnalyticsManager::Instance().ShopEpicEnd(); }

    LockableBottomBarButton& ShopButton() const { return *Hud().OpenShopButton; }
    ShopUIView* Shop() const { return FindInHud<ShopUIView>(); }
    MapAttractionUIView* VenuePanel() const { return FindInHud<MapAttractionUIView>(); }
    // Both the text on the gift and the payment are built here, so the amount shown and the amount
    // earned cannot drift apart.
    AbsoluteCurrency FreeReward() const
    {
        return {World->Wallets(), Number(GiftAmount), CurrencyType::Hard, MapId::Invalid};
    }

    // Null while the panel does not exist or its list is empty. The address points into the
    // panel's own list, so it is looked up at each use instead of being stored.
    EpicUpgradeUIElement* Entry() const
    {
        const MapAttractionUIView* panel = VenuePanel();
        return panel && panel->EpicUpgrades->UpgradeUIs.size() > 0 ? &panel->EpicUpgrades->UpgradeUIs[0] : nullptr;
    }

    void OnStartInGameContext() override
    {
        // With the gift already paid, the shop button is not locked again and the calendar is not
        // waited for.
        if (Substep() == AFTER_REWARD)
            return ResumeAtTheVenue();
        ShopButton().SetLockedState();
        Whenever(ShopButton().OnPadlockClick, [this] {
            const auto speak = [](TutorialCompanion& companion) {
                companion.ShowCustomOvricSmall(CompanionAnchor::BotLeft, LockedSpeech);
            };
            CompanionManager->ScheduleExecution(*this, speak, false);
        });
        InEveryCity([this] {
            CalendarModel& calendar = World->Calendar();
            // Run once by hand as well as on every change, because the regular schedule may
            // already be active when the city becomes ready. The check of stepStarted keeps a
            // later schedule or city from starting the lesson again. Capturing calendar by
            // reference binds to the model itself, not to the local name, so the lambda stays
            // usable after this function has returned, as long as the model lives.
            const auto startIfDue = [this, &calendar] {
                if (!stepStarted && calendar.ActiveSchedule() && !calendar.ActiveSchedule()->IsTutorial())
                    OnStepStart();
            };
            Whenever(calendar.OnActiveScheduleChange, startIfDue);
            startIfDue();
        });
    }

    void OnStepStart()
    {
        StartStep();
        ShopButton().SetUnlockedState();
        if (Substep() < AFTER_SCHEDULE_END_ANALYTICS)
        {
            AnalyticsManager::Instance().FirstSportsEventEnd();
            SetSubstep(AFTER_SCHEDULE_END_ANALYTICS);
        }
        // The lesson listens to the shop button of the bottom bar, so this other button is
        // switched off; this step switches it on again no earlier than OnLeave.
        SetHardCurrencyShopButtonInteractable(false);
        InviteToTheShop();
    }

    void InviteToTheShop()
    {
        ShopButton().SetGlowEnabled(true);
        // Cleared in its own handler, so that further taps do not ask for the companion again
        // while the first request is pending.
        nextMove = When(ShopButton().OnClick, [this] {
            nextMove = {};
            ShopButton().SetGlowEnabled(false);
            // The companion may be granted some time after the tap. If the shop has been closed by
            // then, the invitation is simply repeated.
            HoldCompanion([this] { Shop()->IsOpen() ? OfferGift() : StartOver(); });
        });
    }

    /// The shop was closed before the gift could be taken.
    void StartOver()
    {
        // Also reached from InviteToTheShop before any gift was offered, so each call has to cope
        // with a missing gift. Freeing the companion lets other guides speak until the shop button
        // is tapped again.
        giftTapped = {};
        HidePointers();
        RemoveGift();
        SetShopFrozen(false);
        InviteToTheShop();
        FreeCompanion();
    }

    void OfferGift()
    {
        if (Substep() < AFTER_SHOP_START_ANALYTICS)
        {
            AnalyticsManager::Instance().ShopEpicBegin();
            SetSubstep(AFTER_SHOP_START_ANALYTICS);
        }
        tutorialCategory = Resources::Instantiate<TutorialHardCurrencyIAPCategory>("TutorialHardCurrencyIAPCategory",
                                                                                   &Shop()->CategoryContainer());
        // First place in the container, so that ResetScroll brings the gift into view. The scroll
        // is reset before SetShopFrozen switches scrolling off; the other way round, the player
        // could be held at a place where the gift is out of sight.
        tutorialCategory->GetNode().SetSiblingIndex(0);
        tutorialCategory->SetRewardText(FreeReward().ToEmojiString());
        giftTapped = When(tutorialCategory->OnClick, [this] { OnIAPPurchase(); });
        // Closing and tapping compete: whichever comes first decides between StartOver and
        // OnIAPPurchase, and both of those drop the other's subscription.
        nextMove = When(Shop()->OnClose, [this] { StartOver(); });
        Shop()->ResetScroll();
        SetShopFrozen(true);
        SaySmall("Main/tutorial_helper_shop", [this] {
            // The gift may have been taken or removed before this runs. Without the test, the
            // pointer would be pulled back from the close button to a gift that is already spent.
            if (!tutorialCategory || Substep() == AFTER_REWARD)
                return;
            tutorialHandScreenSpace->PlacePointer(
                tutorialCategory->GetNode().GetComponentInChildren<ButtonBehaviourUI>()->GetNode(),
                CanvasId::PersistentUIPopups);
            tutorialHandScreenSpace->Show();
        });
    }

    void OnIAPPurchase()
    {
        // A second tap must not pay the 25 again.
        giftTapped = {};
        const AbsoluteCurrency gift = FreeReward();
        // Set before the payment, so that code reacting to the new balance already finds the gift
        // marked as given, and a resumed step does not offer it anew.
        SetSubstep(AFTER_REWARD);
        gift.Earn(CurrencyEarnSource::Tutorial);
        World->UI().ItemEarnedFeedback->Show(CurrencyInfo::FromAbsoluteCurrency(gift));
        tutorialCategory->SetInteractable(false);

        SetShopFrozen(false);
        tutorialHandScreenSpace->PlacePointerOverBackButton(Shop()->CloseButton().GetNode(),
                                                            CanvasId::PersistentUIOverlays);
        tutorialHandScreenSpace->Show();
        // Replaces the subscription from OfferGift, under which closing the shop would have led to
        // StartOver. The spent gift stays in the list, switched off, until the shop is closed.
        nextMove = When(Shop()->OnClose, [this] {
            RemoveGift();
            ResumeAtTheVenue();
        });
    }

    void ResumeAtTheVenue()
    {
        nextMove = {};
        HidePointers();
        // Calm is awaited twice, because another screen may have come up while the companion was
        // being waited for. The companion is still held when coming from the shop, but not when
        // the lesson resumes at substep 3.
        WhenCalm([this] { HoldCompanion([this] { WhenCalm([this] { HandOverTennisStadium(); }); }); });
    }

    void HandOverTennisStadium()
    {
        SetHudFrozen(true);
        SetWorldFrozen(true);
        MapAttractionView& venue = World->CityView().Attraction(WorkstationId::Workstation1);
        // Has to follow SetWorldFrozen, which makes all entities unclickable, this venue included.
        venue.SetInteractable(true);
        CenterCamera(venue.Position(), false);
        tutorialHandWorldSpace->PlacePointer(venue.Position());
        tutorialHandWorldSpace->Show();
        // SetHudFrozen passes over a badge that does not exist yet, so the freeze is applied again
        // when a new entity becomes available.
        badgeReturned = When(World->ManagementCenter().OnUnlockableEntityAvailable, [this] { SetHudFrozen(true); });
        nextMove = When(venue.OnClick(), [this] { ExplainEpicUpgrades(); });
    }

    void ExplainEpicUpgrades()
    {
        HidePointers();
        SetWorldFrozen(false);
        // Without an entry, or with one at its maximum level, there is nothing to buy and the
        // lesson ends here. Past this test the panel is known to exist, since Entry() found its
        // row there.
        if (!Entry() || Entry()->Upgrade.IsMaxLevel)
            return End();
        SetVenuePanelFrozen(true);
        // The settings can take the panel's place.
        nextMove = When(VenuePanel()->OnClose, [this] {
            // Ends KeepEntryInteractable, which would otherwise go on for as long as the list has
            // an entry. The player is then led to the venue again.
            StopAllCoroutines();
            entryTapped = {};
            SetVenuePanelFrozen(false);
            ResumeAtTheVenue();
        });
        SaySmall("Main/tutorial_helper_epic_upgrades", [this] {
            if (!VenuePanel()->IsOpen())
                return;
            tutorialHandScreenSpace->PlacePointer(Entry()->Button->GetNode(), CanvasId::PersistentUIPopups);
            tutorialHandScreenSpace->Show();
            entryTapped = When(Entry()->OnClick, [this] { BuyEntry(); });
            StartCoroutine(KeepEntryInteractable());
        });
    }

    /// The list switches its entries off at every refresh, for as long as this lesson is not complete.
    Routine KeepEntryInteractable()
    {
        // The entry is fetched anew for each frame, so no pointer into the list is carried across
        // the co_yield. The loop ends by itself once the panel or its entries are gone.
        while (EpicUpgradeUIElement* entry = Entry())
        {
            entry->SetInteractable(true);
            co_yield NextFrame();
        }
    }

    void BuyEntry()
    {
        // The purchase below is made directly, so a confirmation that is on show has no further
        // use.
        if (auto* popup = FindInHud<EpicUpgradeConfirmationUI>())
            popup->Close();
        // Before the purchase, whose refresh of the list then leaves the entries switched on.
        Complete();
        World->EpicUpgrades().BuyUpgrade(Entry()->Upgrade.Id);
        End();
    }

    void HidePointers()
    {
        tutorialHandWorldSpace->Hide();
        tutorialHandScreenSpace->Hide();
    }

    void RemoveGift()
    {
        if (tutorialCategory)
            tutorialCategory->GetNode().Destroy();
    }

    void SetShopFrozen(bool frozen)
    {
        // Set even if the shop does not exist, as the back button does not belong to it.
        SetBackButtonInteractable(!frozen);
        if (ShopUIView* shop = Shop())
        {
            shop->SetScrollActive(!frozen);
            SetCloseButtonsInteractable(*shop, !frozen);
        }
    }

    void SetHudFrozen(bool frozen)
    {
        SetHardCurrencyShopButtonInteractable(!frozen);
        SetBottomBarInteractable(!frozen);
        if (auto* badge = FindInHud<ManagementCenterNotificationBadgeUIView>())
            badge->SetInteractable(!frozen);
    }

    void SetWorldFrozen(bool frozen)
    {
        if (!ReadyCity())
            return;
        SetCameraDragActive(!frozen);
        SetEntitiesClickable(!frozen);
        const ManagementCenterView& building = *World->CityView().ManagementCenter;
        building.Notification->Interactable = !frozen;
        building.CityAvailableNotification->Interactable = !frozen;
    }

    void SetVenuePanelFrozen(bool frozen)
    {
        SetBackButtonInteractable(!frozen);
        MapAttractionUIView* panel = VenuePanel();
        if (!panel)
            return;
        panel->SetTabsInteractable(!frozen);
        SetCloseButtonsInteractable(*panel, !frozen);
        panel->CommonUpgradesTabContents->SelectionUI->GetNode().SetActive(!frozen);
        MapAttractionCommonUpgradesUIView& upgrades = *panel->CommonUpgradesTabContents->CurrentAttractionView;
        upgrades.SetQueueUpgradeButtonLocked(frozen);
        upgrades.SetCapacityUpgradeButtonLocked(frozen);
        upgrades.SetIncomeUpgradeButtonLocked(frozen);
    }

    void OnLeave() override
    {
        ShopButton().SetGlowEnabled(false);
        ShopButton().SetUnlockedState();
        SetHardCurrencyShopButtonInteractable(true);
        RemoveGift();
        if (EpicUpgradeUIElement* entry = Entry())
            entry->SetInteractable(true);
        // The calls above undo what is changed without the companion. The freezes below are made
        // only while holding it, so a step that does not own it would be lifting someone else's.
        if (!OwnsCompanion())
            return;
        SetHudFrozen(false);
        SetWorldFrozen(false);
        SetShopFrozen(false);
        SetVenuePanelFrozen(false);
    }

    Handle<TutorialWorldSpacePointer> tutorialHandWorldSpace;
    Handle<TutorialScreenSpacePointer> tutorialHandScreenSpace;
    Handle<TutorialHardCurrencyIAPCategory> tutorialCategory;
    // Assigning or clearing one of these drops what it held before. The taps have members of their
    // own because they must be heard at the same time as the closing of the screen in nextMove.
    Subscription nextMove, giftTapped, entryTapped, badgeReturned;
};

REGISTER_COMPONENT(ShopEpicUpgradeTutorialStep);

}
