/*
 * Ties the mascot and the hunt to what the player sees. A tap on the figure goes to its model, and
 * the model's reward event comes back to two controllers: one makes the figure cheer, the other
 * runs the timed sequence of amount, reveals and progress message. The badge redraws itself from
 * the hunt's model at each change. Views may go before their controllers do, so handles are tested
 * before use where that can happen.
 */
#include "events/mascot/tobbin_controllers.h"

#include "economy/ids/tutorial_step_state_provider.h"
#include "engine/resources/resources.h"
#include "events/cards/card_reveal.h"
#include "events/mascot/tobbin_views.h"
#include "foundation/localization/localized_text.h"
#include "foundation/timers/coroutine_runner.h"
#include "ui/audio/sound_effects_model.h"
#include "ui/hud/hud_buttons.h"
#include "ui/reveals/earn_item_feedback.h"

namespace Fennowick
{

namespace
{

// With 5 to find and 3 found, `left` is 2 and `someLeft` is shown; at 0, or below if more were
// found than the maximum, it is `allFound`. Both texts are formatted with the number.
void TellProgress(TobbinMessageView& message, const FindTobbinModel& hunt, const char* someLeft, const char* allFound)
{
    const int left = hunt.MaxTobbinsPerCycle() - hunt.FoundTobbinsInCycle();
    message.SetDescription(LocalizedText(left > 0 ? someLeft : allFound).Format(left));
    message.Open();
}

}

TobbinController::TobbinController(std::shared_ptr<TobbinModel> tobbin, TobbinView& figure, ISoundEffectsModel& sounds)
    : model(std::move(tobbin)), view(figure)
{
    subscriptions += view->OnClick.Subscribe([this] { model->Interact(); });
    subscriptions += model->OnDestroy.Subscribe([this] { DestroyView(); });
    subscriptions += model->OnRewardCollected.Subscribe([this, &sounds] {
        if (!view)
            return;
        // The two lines below still use the figure, so this call must start the cheer and leave
        // the destruction for later.
        view->PlayCheerAnimationAndDestroy();
        sounds.PlayEarnSoftCurrency(*view->AudioSource);
        view->Interactable = false;
    });
    view->GetNode().SetPosition(model->Position());
}

// Reached from the model's `OnDestroy` and from disposal, so the figure may already be gone.
void TobbinController::DestroyView()
{
    if (view)
        view->GetNode().Destroy();
}

TobbinUIController::TobbinUIController(TobbinModel& model, TobbinView& tobbinView,
                                       LazyView<TobbinFoundDialogBoxUIView> dialog, const FindTobbinModel& hunt,
                                       IEarnItemFeedback& reveals, OpenCardCollectionButtonView& albumButton,
                                       const ITutorialStepStateProvider& tutorial)
    : tobbinView(tobbinView), dialog(std::move(dialog)), hunt(hunt), reveals(reveals), albumButton(albumButton),
      tutorial(tutorial)
{
    subscriptions += model.OnRewardCollected.Subscribe([this](const auto& card, auto& collection, const auto& money) {
        HandleRewardCollected(card, collection, money);
    });
}

void TobbinUIController::HandleRewardCollected(const CollectibleCardCatalogData& card,
                                               CollectibleCardCollectionModel& collection,
                                               const AbsoluteCurrency& money)
{
    if (!label)
        label = Resources::Instantiate<TobbinUIView>("TobbinUIView");
    if (tobbinView)
        label->GetNode().SetPosition(tobbinView->UIPivot->Position());
    label->SetCurrencyText(money);

    holdsAlbumButton = true;
    albumButton->SetInteractable(false);
    albumButton->SetGlow(true);
    albumButton->SetIconActive(false);
    // `card` and `collection` go in as pointers and are read only after the first wait, so both
    // must outlive this call; the money is passed by value.
    label->StartCoroutine(Present(&card, &collection, CurrencyInfo::FromAbsoluteCurrency(money)));
}

Routine TobbinUIController::Present(const CollectibleCardCatalogData* card, CollectibleCardCollectionModel* collection,
                                    CurrencyInfo money)
{
    co_yield WaitForSeconds(SHOW_TOBBIN_FOUND_UI_DELAY);
    // Counted from the end of the first wait, so the amount goes about 3.8 + 1.3 = 5.1 seconds
    // after the reward, while the reveals carry on.
    BehaviourExtensions::DelayCall(*label, TEXT_DURATION, [this] { label->HideCurrencyText(); });
    reveals.Show(std::make_shared<EarnedItemCollectibleCard>(*card, *collection));
    reveals.Show(money);
    while (reveals.IsAnimating())
        co_yield NextFrame();

    ReleaseAlbumButton();
    if (tutorial.IsStepComplete(TutorialStepId::TobbinTutorialStep))
        TellProgress(*dialog.Value(), hunt, "Main/tobbin_dialog", "Main/tobbin_dialog_congrats");
}

// Called at the end of the reveals and again on disposal. Clearing the flag as it is read means
// that the second call does nothing, and that a controller which never locked the button doesn't
// unlock it.
void TobbinUIController::ReleaseAlbumButton()
{
    if (std::exchange(holdsAlbumButton, false) && albumButton)
        albumButton->SetInteractable(true);
}

void TobbinUIController::WhenDisposed()
{
    ReleaseAlbumButton();
    if (TobbinFoundDialogBoxUIView* message = Existing(dialog))
        message->GetNode().Destroy();
    if (label)
        label->Dispose();
}

TobbinBadgeUIController::TobbinBadgeUIController(FindTobbinModel& model, LazyView<FindTobbinBadgeUIView> view,
                                                 LazyView<FindTobbinPopupUIView> popupView)
    : model(model), view(std::move(view)), popupView(std::move(popupView))
{
    for (Event<>* change : {&model.OnTobbinActiveChange, &model.OnNewCycleStarted, &model.OnFeatureEnabled})
        subscriptions += change->Subscribe([this] { Sync(); });
    // Catches a hunt that was already open before the subscriptions were made.
    Sync();
}

void TobbinBadgeUIController::Sync()
{
    if (model.IsFeatureAvailable())
        Enable();
}

void TobbinBadgeUIController::Enable()
{
    // Must come before any other use of `view.Value()`, which creates the badge: after that the
    // test fails and taps would never be heard. It also keeps repeated calls from subscribing
    // twice.
    if (!view.IsValueCreated())
        subscriptions += view.Value()->OnClick.Subscribe([this] { HandleClick(); });
    view.Value()->SetAvailable(model.IsTobbinActive());
    view.Value()->SetProgress(model.FoundTobbinsInCycle(), model.MaxTobbinsPerCycle());
}

void TobbinBadgeUIController::HandleClick()
{
    if (model.IsFeatureAvailable())
        TellProgress(*popupView.Value(), model, "Main/counter_popup", "Main/counter_popup_congrats");
}

}
