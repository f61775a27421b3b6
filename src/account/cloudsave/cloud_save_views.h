/*
 * Declares the views with which the player settles a conflict between two saves: a popup with two
 * cards, and a second popup that confirms the choice. Each view pairs its handles with names in
 * `Describe`, and the popups call the base's `Describe` first so that its fields are listed too.
 * The views decide nothing themselves; a click goes out as an event or a callback, and the values
 * on show come in through setters.
 */
#pragma once

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "foundation/time/date_time.h"
#include "ui/closeables/closeable_ui.h"
#include "ui/lazy_view.h"

namespace Fennowick
{

struct CurrencyInfo;

/// The card that describes one of the two saves. All of it is a button.
class CloudSaveInfoUIView : public Component
{
public:
    // Carries no argument, so a listener knows which save was picked only by the card it
    // subscribed to.
    Event<> OnClick;

    static void Describe(auto& fields, auto& self)
    {
        fields("date", self.date)("time", self.time)("currencyIcon", self.currencyIcon)("currency", self.currency);
        fields("cities", self.cities)("attractions", self.attractions)("button", self.button);
    }

    /// In the forms of the game's language.
    void SetDate(DateTime value);
    void SetCurrency(const CurrencyInfo& amount);
    // Plain digits without grouping: 1200 reads "1200".
    void SetUnlockedCityCount(int count) { cities->SetText(std::to_string(count)); }
    void SetTotalAttractionsCount(int count) { attractions->SetText(std::to_string(count)); }

private:
    void WhenCreated() override;

    Handle<Text> date, time, currency, cities, attractions;
    Handle<Image> currencyIcon;
    Handle<Button> button;
};

/// The popup with the two cards. Only a choice closes it.
class CloudSaveUIView : public OverlayedCloseableUI
{
public:
    Handle<CloudSaveInfoUIView> CloudSaveInfo;
    Handle<CloudSaveInfoUIView> LocalSaveInfo;

    CloudSaveUIView() { CloseEverythingOnTop = false; }

    static void Describe(auto& fields, auto& self)
    {
        OverlayedCloseableUI::Describe(fields, self);
        fields("cloudSaveInfo", self.CloudSaveInfo)("localSaveInfo", self.LocalSaveInfo);
    }

    bool EnableOverlayClose() const override { return false; }
};

/// Says what the choice will replace, and asks once more.
class CloudSaveConfirmationUIView : public OverlayedCloseableUI
{
public:
    static void Describe(auto& fields, auto& self)
    {
        OverlayedCloseableUI::Describe(fields, self);
        fields("descriptionText", self.descriptionText)("confirmButton", self.confirmButton)("cancelButton",
                                                                                             self.cancelButton);
    }

    bool EnableOverlayClose() const override { return false; }
    void Setup(const std::string& description, std::function<void()> onConfirm, std::function<void()> onCancel);

private:
    void WhenCreated() override;

    Handle<Text> descriptionText;
    Handle<Button> confirmButton, cancelButton;
    // Held until the next `Setup` or the end of the popup, so whatever they capture by reference
    // has to last as long.
    std::function<void()> confirmCallback, cancelCallback;
};

namespace CloudSaveUIViewFactory
{

LazyView<CloudSaveUIView> CreateLazy(Handle<Node> parent);
LazyView<CloudSaveConfirmationUIView> CreateConfirmationLazy(Handle<Node> parent);

}
}
