#pragma once

#include "foundation/util/lazy.h"
#include "services/consent/tracking_model.h"

#include <array>

namespace Velmora::ATT
{
class IPopupSoundEffect;

struct AppTrackingTransparencyPopupText
{
    /// Four paragraphs, the first with the game's name in place of `{0}`.
    std::string FullText;

    AppTrackingTransparencyPopupText(const std::string& gameName, const std::array<std::string, 4>& parts);
};

/// The popup that explains tracking before a phone's own prompt.
class IAppTrackingTransparencyView
{
public:
    virtual ~IAppTrackingTransparencyView() = default;

    Event<> OnClick;

    virtual Event<>& ClosedEvent() = 0;
    virtual void SetActive(bool active) = 0;
    virtual void SetText(const std::string& text) = 0;
    virtual void Close() = 0;
};
using LazyTrackingView = LazyWrapper<Handle<IAppTrackingTransparencyView>>;

class IAppTrackingTransparencyViewFactory
{
public:
    virtual ~IAppTrackingTransparencyViewFactory() = default;

    /// The popup is made in `popups` when it is first needed.
    virtual LazyTrackingView LazyCreatePopup(Handle<Node> popups) const = 0;
};

/// Opens the popup when the model asks for it, and goes on to the phone's prompt when its button is tapped.
class AppTrackingTransparencyController final : public Disposable
{
public:
    AppTrackingTransparencyController(IAppTrackingTransparencyModel& model, LazyTrackingView view,
                                      IPopupSoundEffect& sfx, AppTrackingTransparencyPopupText popupText);

    void Enable();
    void Disable();

private:
    void ListenToView();

    IAppTrackingTransparencyModel& model;
    LazyTrackingView view;
    IPopupSoundEffect& sfx;
    AppTrackingTransparencyPopupText popupText;
};

/// The consent of the whole process. Its popup belongs to the interface, so every game session gives it a new one.
class AppTrackingTransparencyManager final : public Disposable
{
public:
    /// Asked once for each session, by when the player's language is known.
    using PopupTextSource = std::function<AppTrackingTransparencyPopupText()>;

    Owned<AppTrackingTransparencyModel> Model;
    /// Both are empty until `InitializeView`.
    Owned<AppTrackingTransparencyController> Controller;
    std::optional<LazyTrackingView> View;

    AppTrackingTransparencyManager(PopupTextSource popupText, IAppTrackingTransparencySettings& settings,
                                   IAppTrackingTransparencyAnalytics& analytics,
                                   std::unique_ptr<IAppTrackingTransparencyViewFactory> viewFactory);

    /// `popups` is the session's container of popups.
    void InitializeView(IPopupSoundEffect& popupSoundEffect, Handle<Node> popups);
    /// For the session that ends, whose sounds and interface the controller must not outlive.
    void ReleaseView();

private:
    void WhenDisposed() override;

    PopupTextSource popupText;
    AppTrackingTransparencyVersionValidator versionValidator;
    std::unique_ptr<IAppTrackingTransparencyViewFactory> viewFactory;
};
} // namespace Velmora::ATT

namespace Fennowick::AppTrackingTransparencyManagerFactory
{
Owned<ATT::AppTrackingTransparencyManager> Create();
}
