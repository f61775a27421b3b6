/*
 * Fills, opens and closes popups built from a title, a text and a few actions. The `PopupManager`
 * functions instantiate a template in one shared canvas and call the popup's `Setup`, which stores
 * the actions. A button or the close itself later runs one of them, before the popup is destroyed.
 * `TextPopup::OnClosed` is the common end, where `DestroyOnClose` decides whether the node goes or
 * is kept for another opening.
 */
#include "ui/popups/generic_popups.h"

#include "engine/canvas/canvas.h"
#include "engine/resources/resources.h"
#include "ui/ui_manager.h"

namespace Fennowick
{

REGISTER_COMPONENT(SimplePopup);
REGISTER_COMPONENT(AlertPopup);
REGISTER_COMPONENT(ConfirmationPopup);
REGISTER_COMPONENT(DetailedConfirmationPopupUI);
REGISTER_COMPONENT(RewardedInfoModal);

namespace
{

/// By value: an action may set its popup up anew.
void Run(PopupAction action)
{
    if (action)
        action();
}

// Inactive children are searched too, since a popup may be labelled before it shows. The button
// needs a text somewhere below it.
void Label(const Button& button, std::string text)
{
    button.GetNode().GetComponentInChildren<Text>(Search::IncludeInactive)->SetText(std::move(text));
}

// The flag belongs to the UI manager and not to one popup, so whoever turns it off has to turn it
// on again. Without a manager this does nothing.
void SetHandleBackButton(bool handled)
{
    if (const UIManager* ui = UIManager::Current())
        ui->Closeables->HandleBackButton = handled;
}

// The canvas is made on first use, and again if it has been destroyed. The latest caller's order
// applies to the whole canvas, so popups already open in it move along.
Node& PopupContainer(int sortingOrder)
{
    static Handle<Canvas> container;
    if (!container)
    {
        container = Resources::Instantiate<Canvas>("Popups/PopupManager");
        container->GetNode().KeepAcrossScenes();
    }
    container->SortingOrder = sortingOrder;
    return container->GetNode();
}

}

void TextPopup::SetTexts(std::string title, std::string body)
{
    Title->SetText(std::move(title));
    Body->SetText(std::move(body));
}

void TextPopup::OnClosed()
{
    // The base finishes its part of the closing before the node is given up.
    OverlayedCloseableUI::OnClosed();
    if (DestroyOnClose)
        GetNode().Destroy();
}

void SimplePopup::Setup(std::string title, std::string body, PopupAction onClose)
{
    SetTexts(std::move(title), std::move(body));
    closeAction = std::move(onClose);
    Open();
}

// The action hangs on the close itself and not on a button, so it runs whichever way the popup was
// closed. It comes before the base call, which may destroy the popup.
void SimplePopup::OnClosed()
{
    Run(closeAction);
    TextPopup::OnClosed();
}

void AlertPopup::WhenCreated()
{
    TextPopup::WhenCreated();
    subscriptions += confirmButton->OnClick.Subscribe([this] { Confirm(); });
}

void AlertPopup::Setup(std::string title, std::string body, PopupAction onConfirm, std::string confirmText,
                       bool disableBackButton)
{
    SetTexts(std::move(title), std::move(body));
    confirmAction = std::move(onConfirm);
    Label(*confirmButton, std::move(confirmText));
    // Remembered so that `OnClosed` turns the back key on again only if this popup had turned it
    // off.
    disablesBackButton = disableBackButton;
    if (disableBackButton)
        SetHandleBackButton(false);
    Open();
}

void AlertPopup::Confirm()
{
    Run(confirmAction);
    Close();
}

void AlertPopup::OnClosed()
{
    TextPopup::OnClosed();
    if (disablesBackButton)
        SetHandleBackButton(true);
}

void ConfirmationPopup::WhenCreated()
{
    TextPopup::WhenCreated();
    subscriptions += confirmButton->OnClick.Subscribe([this] { Confirm(); });
    // The close button is a second way to cancel. Both are optional here, but `Setup` labels the
    // cancel button and needs it.
    for (const Handle<Button>& button : {cancelButton, closeButton})
    {
        if (button)
            subscriptions += button->OnClick.Subscribe([this] { Cancel(); });
    }
}

void ConfirmationPopup::Setup(std::string title, std::string body, PopupAction onCancel, PopupAction onConfirm,
                              std::string cancelText, std::string confirmText)
{
    SetTexts(std::move(title), std::move(body));
    cancelAction = std::move(onCancel);
    confirmAction = std::move(onConfirm);
    Label(*cancelButton, std::move(cancelText));
    Label(*confirmButton, std::move(confirmText));
}

void ConfirmationPopup::Confirm()
{
    Run(confirmAction);
    Close();
}

void ConfirmationPopup::Cancel()
{
    Run(cancelAction);
    Close();
}

void DetailedConfirmationPopup::WhenCreated()
{
    ConfirmationPopup::WhenCreated();
    // With this off, `TextPopup::OnClosed` leaves the node standing, and the handle in
    // `DetailedConfirmationPopupUI` can open it again.
    DestroyOnClose = false;
}

void DetailedConfirmationPopupUI::Setup(const std::string& elementName, PopupAction onConfirm,
                                        const AbsoluteCurrency& confirmCost)
{
    GetNode().SetActive(true);
    // The caller's action is replaced, so it never runs for a price that cannot be paid. The check
    // is made once, here: a balance that changes while the popup shows does not bring the action
    // back.
    if (!confirmCost.CanSpend())
        onConfirm = [popup = confirmationPopup] { popup->Close(); };
    confirmationPopup->Open();
    confirmationPopup->Setup(elementName, std::move(onConfirm), confirmCost);
}

void RewardedInfoModal::WhenCreated()
{
    TextPopup::WhenCreated();
    subscriptions += button->OnClick.Subscribe([this] { OnClick(); });
}

void RewardedInfoModal::Setup(std::string title, std::string text, std::string hardCurrencyReward, PopupAction onClick,
                              Sprite currencySprite)
{
    SetTexts(std::move(title), std::move(text));
    reward->SetText(std::move(hardCurrencyReward));
    currencyIcon->SetSprite(currencySprite);
    clickCallback = std::move(onClick);
    Open();
}

// The callback runs while the modal still stands. The node is then destroyed directly and not
// through `Close`, so `DestroyOnClose` has no say.
void RewardedInfoModal::OnClick()
{
    Run(clickCallback);
    // Its end takes it off the stack and lifts the overlay, and leaves alone whatever the callback has opened.
    CloseEverythingOnTop = false;
    GetNode().Destroy();
}

// By default the popup destroys itself at its first close, and the returned reference ends with
// it.
SimplePopup& PopupManager::DisplayDialog(std::string title, std::string body, int sortingOrder, PopupAction onClose)
{
    auto& popup = Resources::Instantiate<SimplePopup>("Popups/SimplePopup", &PopupContainer(sortingOrder));
    popup.Setup(std::move(title), std::move(body), std::move(onClose));
    return popup;
}

AlertPopup& PopupManager::DisplayAlert(std::string title, std::string body, PopupAction onConfirm,
                                       std::string confirmText, int sortingOrder)
{
    auto& popup = Resources::Instantiate<AlertPopup>("Popups/AlertPopup", &PopupContainer(sortingOrder));
    popup.Setup(std::move(title), std::move(body), std::move(onConfirm), std::move(confirmText), true);
    return popup;
}

ConfirmationPopup& PopupManager::DisplayConfirmation(std::string title, std::string body, PopupAction onCancel,
                                                     PopupAction onConfirm, std::string cancelText,
                                                     std::string confirmText, int sortingOrder)
{
    auto& popup = Resources::Instantiate<ConfirmationPopup>("Popups/ConfirmationPopup", &PopupContainer(sortingOrder));
    popup.Setup(std::move(title), std::move(body), std::move(onCancel), std::move(onConfirm), std::move(cancelText),
                std::move(confirmText));
    // This `Setup` does not open the popup, unlike those of the dialog and the alert, so it is
    // opened here once texts and actions are in place.
    popup.Open();
    return popup;
}

}
