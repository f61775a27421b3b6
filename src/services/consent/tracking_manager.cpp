/*
 * Connects the consent model to its explanatory popup. The model's `OnPopupShow` makes the
 * controller fill and show the view; a click there passes the request back to the model and closes
 * the popup. The manager keeps one model throughout, while view and controller are made and
 * released with each session.
 */
#include "services/consent/tracking_manager.h"

#include "foundation/text/format.h"
#include "ui/audio/sound_effects_model.h"

namespace Velmora::ATT
{
AppTrackingTransparencyPopupText::AppTrackingTransparencyPopupText(const std::string& gameName,
                                                                   const std::array<std::string, 4>& parts)
    : FullText(fmt::format("{}\n\n{}\n\n{}\n\n{}", Format(parts[0], gameName), parts[1], parts[2], parts[3]))
{
}

AppTrackingTransparencyController::AppTrackingTransparencyController(IAppTrackingTransparencyModel& model,
                                                                     LazyTrackingView view, IPopupSoundEffect& sfx,
                                                                     AppTrackingTransparencyPopupText popupText)
    : model(model), view(std::move(view)), sfx(sfx), popupText(std::move(popupText))
{
    // `this->` matters: the parameter of the same name has already been moved from.
    if (this->view.IsValueCreated())
        ListenToView();
    subscriptions += model.OnPopupShow.Subscribe([this] { Enable(); });
}

void AppTrackingTransparencyController::ListenToView()
{
    // `Value()` makes the popup if there is none yet, so calling this for a view not yet needed
    // would defeat the lazy creation.
    subscriptions += view.Value()->OnClick.Subscribe([this] {
        model.ForceAskForPermission();
        view.Value()->Close();
    });
    subscriptions += view.Value()->ClosedEvent().Subscribe([this] { Disable(); });
}

void AppTrackingTransparencyController::Enable()
{
    // This check must precede the other uses of `Value()`. Once the popup exists the check passes
    // over `ListenToView`, and a new popup would get no handlers; on later openings it prevents
    // double ones.
    if (!view.IsValueCreated())
        ListenToView();
    view.Value()->SetText(popupText.FullText);
    view.Value()->SetActive(true);
    sfx.PlayPopup();
}

void AppTrackingTransparencyController::Disable()
{
    sfx.PlayPopup();
}

AppTrackingTransparencyManager::AppTrackingTransparencyManager(
    PopupTextSource popupText, IAppTrackingTransparencySettings& settings, IAppTrackingTransparencyAnalytics& analytics,
    std::unique_ptr<IAppTrackingTransparencyViewFactory> viewFactory)
    : popupText(std::move(popupText)), viewFactory(std::move(viewFactory))
{
    // `Model` is declared before `versionValidator`, so it is made in the body, when the validator
    // that its constructor calls already exists.
    Model = MakeOwned<AppTrackingTransparencyModel>(settings, analytics, versionValidator);
}

void AppTrackingTransparencyManager::InitializeView(IPopupSoundEffect& popupSoundEffect, Handle<Node> popups)
{
    View = viewFactory->LazyCreatePopup(std::move(popups));
    Controller = MakeOwned<AppTrackingTransparencyController>(*Model, *View, popupSoundEffect, popupText());
}

void AppTrackingTransparencyManager::ReleaseView()
{
    // The controller goes first because it listens to the view.
    Controller.Reset();
    View.reset();
}

void AppTrackingTransparencyManager::WhenDisposed()
{
    // The model stays in its place: other services hold it until the process ends.
    Model->Dispose();
    ReleaseView();
}
}
