#pragma once

#include "economy/currency/currency.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "ui/closeables/closeable_ui.h"

#include <functional>
#include <string>

// Ready-made popups for a title, a text and a button or two. Every action may be empty.
namespace Fennowick
{

using PopupAction = std::function<void()>;

/// What they share: the two labels, and by default a life that ends with the first close.
class TextPopup : public OverlayedCloseableUI
{
public:
    Handle<Text> Title, Body;
    bool DestroyOnClose = true;

    static void Describe(auto& fields, auto& self)
    {
        OverlayedCloseableUI::Describe(fields, self);
        fields("title", self.Title)("body", self.Body)("destroyOnClose", self.DestroyOnClose);
    }

    void OnClosed() override;

protected:
    void SetTexts(std::string title, std::string body);
};

class SimplePopup : public TextPopup
{
public:
    /// Opens it too.
    void Setup(std::string title, std::string body, PopupAction onClose);
    void OnClosed() override;

private:
    PopupAction closeAction;
};

class AlertPopup : public TextPopup
{
public:
    static void Describe(auto& fields, auto& self)
    {
        TextPopup::Describe(fields, self);
        fields("confirmButton", self.confirmButton);
    }

    /// Opens it too.
    void Setup(std::string title, std::string body, PopupAction onConfirm, std::string confirmText,
               bool disableBackButton);
    void Confirm();
    void OnClosed() override;

protected:
    void WhenCreated() override;

private:
    Handle<Button> confirmButton;
    PopupAction confirmAction;
    bool disablesBackButton = false;
};

/// The back key and the overlay close it without running either action.
class ConfirmationPopup : public TextPopup
{
public:
    static void Describe(auto& fields, auto& self)
    {
        TextPopup::Describe(fields, self);
        fields("cancelButton", self.cancelButton)("confirmButton", self.confirmButton)("closeButton", self.closeButton);
    }

    /// Does not open it.
    void Setup(std::string title, std::string body, PopupAction onCancel, PopupAction onConfirm, std::string cancelText,
               std::string confirmText);
    void Confirm();
    void Cancel();

protected:
    void WhenCreated() override;

private:
    Handle<Button> cancelButton, confirmButton, closeButton;
    PopupAction cancelAction, confirmAction;
};

/// The base of a confirmation that names a thing and its price. It is kept for reuse.
class DetailedConfirmationPopup : public ConfirmationPopup
{
public:
    static constexpr const char* YellowText = "<color=#FFF000>{0}</color>";

    static void Describe(auto& fields, auto& self)
    {
        ConfirmationPopup::Describe(fields, self);
        fields("elementNameText", self.elementNameText)("currencyButton", self.currencyButton);
    }

    using ConfirmationPopup::Setup;
    virtual void Setup(const std::string& elementName, PopupAction onConfirm, const AbsoluteCurrency& confirmCost) = 0;
    virtual void SetupCurrency(const AbsoluteCurrency&) {}

protected:
    void WhenCreated() override;

    Handle<Text> elementNameText;
    Handle<Button> currencyButton;
};

/// Opens such a confirmation; if the price cannot be paid, confirming only closes it.
class DetailedConfirmationPopupUI : public Component
{
public:
    static void Describe(auto& fields, auto& self) { fields("confirmationPopup", self.confirmationPopup); }

    void Setup(const std::string& elementName, PopupAction onConfirm, const AbsoluteCurrency& confirmCost);

private:
    Handle<DetailedConfirmationPopup> confirmationPopup;
};

/// Announces a reward. Nothing but its own button takes it away.
class RewardedInfoModal : public TextPopup
{
public:
    static void Describe(auto& fields, auto& self)
    {
        TextPopup::Describe(fields, self);
        fields("reward", self.reward)("currencyIcon", self.currencyIcon)("button", self.button);
    }

    /// Opens it too.
    void Setup(std::string title, std::string text, std::string hardCurrencyReward, PopupAction onClick,
               Sprite currencySprite);
    void OnClick();
    bool CanClose() const override { return false; }

protected:
    void WhenCreated() override;

private:
    Handle<Text> reward;
    Handle<Image> currencyIcon;
    Handle<Button> button;
    PopupAction clickCallback;
};

/// Makes and opens those popups in a canvas of their own, which outlives scenes and takes the given sorting order.
namespace PopupManager
{

SimplePopup& DisplayDialog(std::string title, std::string body, int sortingOrder, PopupAction onClose = {});
/// The back key is off while it shows.
AlertPopup& DisplayAlert(std::string title, std::string body, PopupAction onConfirm, std::string confirmText,
                         int sortingOrder);
ConfirmationPopup& DisplayConfirmation(std::string title, std::string body, PopupAction onCancel, PopupAction onConfirm,
                                       std::string cancelText, std::string confirmText, int sortingOrder);

}
}
