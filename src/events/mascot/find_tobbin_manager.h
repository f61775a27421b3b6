#pragma once

#include "events/cards/card_interfaces.h"
#include "foundation/prelude.h"

namespace Fennowick
{

class FindTobbinModel;
class IAnalytics;
class IEarnItemFeedback;
class IManagementCenterWrapper;
class IMapModelWrapper;
class ISoundEffectsModel;
class ITutorialStepStateProvider;
class OpenCardCollectionButtonView;
struct TobbinHuntServices;
class TobbinBadgeUIController;
class TobbinModel;
struct FindTobbinSpawnerData;

/// Builds the mascot hunt of one loaded save, and stands the mascot who is out in each city that opens.
class FindTobbinManager : public Disposable
{
public:
    Owned<Fennowick::FindTobbinModel> FindTobbinModel;
    /// From `Initialize` on.
    Owned<TobbinBadgeUIController> BadgeUIController;

    FindTobbinManager(FindTobbinSpawnerData& data, ISoundEffectsModel& soundEffects,
                      IManagementCenterWrapper& managementCenter, IMapModelWrapper& modelWrapper,
                      CollectibleCardDatabase& cardDatabase, IEarnItemFeedback& reveals, IAnalytics& analytics,
                      OpenCardCollectionButtonView& albumButton, ITutorialStepStateProvider& tutorial,
                      const TobbinHuntServices& hunt);

    void Initialize();

private:
    void WhenDisposed() override;
    void Show(const std::shared_ptr<TobbinModel>& tobbin);
    void HandleCityChange();

    ISoundEffectsModel& soundEffects;
    IManagementCenterWrapper& managementCenter;
    IEarnItemFeedback& reveals;
    Handle<OpenCardCollectionButtonView> albumButton;
    ITutorialStepStateProvider& tutorial;
    /// Those of every mascot shown in this city: one may still be revealing his reward when the next appears.
    std::vector<Owned<Disposable>> controllers;
};

}
