#pragma once

#include "economy/ids/workstation_id.h"
#include "ui/lazy_view.h"

namespace Fennowick
{
class EpicUpgradeConfirmationUI;
class EpicUpgradeUIView;
class IEpicUpgradeManagerModel;
class ISoundEffectsModel;
class ITutorialStepStateProvider;
struct EpicUpgradeViewModel;

/// Opens the confirmation popup for one upgrade and reports the player's yes.
class EpicUpgradesConfirmationUIController final : public Disposable
{
public:
    EpicUpgradesConfirmationUIController(ISoundEffectsModel& sounds, LazyView<EpicUpgradeConfirmationUI> view);

    /// With the upgrade's id.
    Event<int> OnConfirmationClick;

    void Setup(const EpicUpgradeViewModel& upgrade);
    void Enable();
    void Disable();

private:
    ISoundEffectsModel& sounds;
    LazyView<EpicUpgradeConfirmationUI> view;
    int upgradeId = 0;
};

/// Fills a panel's list with the epic upgrades of one venue or of the entrance, and buys them after confirmation.
/// The buttons wait for the shop lesson. From then on they react even without enough hard currency, so that the
/// wallet's refusal can tell the player where to get more.
class EpicUpgradeUIController final : public Disposable
{
public:
    EpicUpgradeUIController(IEpicUpgradeManagerModel& model, ISoundEffectsModel& sounds,
                            LazyView<EpicUpgradeConfirmationUI> popup, ITutorialStepStateProvider& tutorial);

    bool IsUnlocked() const;
    void SetView(EpicUpgradeUIView& list);
    /// May be called again without disabling.
    void Enable(WorkstationId id);
    void Disable();

private:
    void SyncView();
    void HandleUpgradeClick(int id);
    void HandleConfirmationClick(int id);

    IEpicUpgradeManagerModel& model;
    ITutorialStepStateProvider& tutorial;
    EpicUpgradesConfirmationUIController& popupController;
    Handle<EpicUpgradeUIView> view;
    WorkstationId workstationId = WorkstationId::Invalid;
};

namespace EpicUpgradeControllerFactory
{
/// With the current session's popup and tutorial.
/// `popups` is where its confirmation is made.
Owned<EpicUpgradeUIController> CreateUI(IEpicUpgradeManagerModel& model, ISoundEffectsModel& sounds,
                                        Handle<Node> popups, ITutorialStepStateProvider& tutorial);
}
}
