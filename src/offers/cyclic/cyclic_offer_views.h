#pragma once

#include "ui/closeables/closeable_ui.h"
#include "ui/widgets/button_behaviour_ui.h"

namespace Fennowick
{

/// The badge at the side of the HUD that announces a periodic offer.
class AdPlacementBadgeUIView : public Component
{
public:
    Event<> OnClick;

    static void Describe(auto& fields, auto& self) { fields("button", self.button); }

    void Show() { GetNode().SetActive(true); }
    void Hide() { GetNode().SetActive(false); }
    void Dispose() { GetNode().Destroy(); }

protected:
    void WhenCreated() override;

private:
    Handle<ButtonBehaviourUI> button;
};

/// The popup of a periodic offer. It closes alone, so that the not-enough popup of a refused price stays above it.
class IBaseCyclicOfferPopupUIView : public OverlayedCloseableUI
{
public:
    Event<> OnOfferAccept;
    /// It is closing, and its accept button has not been used.
    Event<> OnOfferDismiss;

    bool EnableOverlayClose() const override { return false; }
    void OnClosed() override;
    virtual void Dispose() = 0;

protected:
    IBaseCyclicOfferPopupUIView() { CloseEverythingOnTop = false; }

    void AcceptOffer();

private:
    bool accepted = false;
};

}
