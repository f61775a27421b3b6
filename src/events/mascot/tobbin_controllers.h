#pragma once

#include "events/mascot/find_tobbin_model.h"
#include "ui/lazy_view.h"

namespace Fennowick
{

class FindTobbinBadgeUIView;
class FindTobbinPopupUIView;
class IEarnItemFeedback;
class ISoundEffectsModel;
class OpenCardCollectionButtonView;
class TobbinFoundDialogBoxUIView;
class TobbinUIView;
class TobbinView;

/// Stands one mascot in the city, passes on the tap, and lets him celebrate.
class TobbinController : public Disposable
{
public:
    TobbinController(std::shared_ptr<TobbinModel> model, TobbinView& view, ISoundEffectsModel& sounds);

private:
    void WhenDisposed() override { DestroyView(); }
    void DestroyView();

    std::shared_ptr<TobbinModel> model;
    Handle<TobbinView> view;
};

/// Shows what one mascot has paid: the amount over his head, the two reveals, and then how many are left to find.
/// The album stays shut meanwhile, so that it cannot give the card away.
class TobbinUIController : public Disposable
{
public:
    // Seconds.
    static constexpr float SHOW_TOBBIN_FOUND_UI_DELAY = 3.8f;
    static constexpr float TEXT_DURATION = 1.3f;

    TobbinUIController(TobbinModel& model, TobbinView& tobbinView, LazyView<TobbinFoundDialogBoxUIView> dialog,
                       const FindTobbinModel& hunt, IEarnItemFeedback& reveals,
                       OpenCardCollectionButtonView& albumButton, const ITutorialStepStateProvider& tutorial);

private:
    void WhenDisposed() override;
    void HandleRewardCollected(const CollectibleCardCatalogData& card, CollectibleCardCollectionModel& collection,
                               const AbsoluteCurrency& money);
    Routine Present(const CollectibleCardCatalogData* card, CollectibleCardCollectionModel* collection,
                    CurrencyInfo money);
    void ReleaseAlbumButton();

    Handle<TobbinView> tobbinView;
    Handle<TobbinUIView> label;
    LazyView<TobbinFoundDialogBoxUIView> dialog;
    const FindTobbinModel& hunt;
    IEarnItemFeedback& reveals;
    Handle<OpenCardCollectionButtonView> albumButton;
    const ITutorialStepStateProvider& tutorial;
    bool holdsAlbumButton = false;
};

/// The hunt's badge in the HUD, which does not exist before the hunt opens, and the popup behind it.
class TobbinBadgeUIController : public Disposable
{
public:
    TobbinBadgeUIController(FindTobbinModel& model, LazyView<FindTobbinBadgeUIView> view,
                            LazyView<FindTobbinPopupUIView> popupView);

    void Sync();
    /// Shows the badge even before the hunt is open, for the tutorial; it opens nothing then.
    void Enable();

private:
    void HandleClick();

    const FindTobbinModel& model;
    LazyView<FindTobbinBadgeUIView> view;
    LazyView<FindTobbinPopupUIView> popupView;
};

}
