#pragma once

#include "foundation/collections/range.h"
#include "offers/cityboost/city_boost_model.h"
#include "offers/cityboost/city_boost_views.h"
#include "offers/placements/ad_placements_controller.h"

#include <vector>

namespace Fennowick
{

class GuestsTransportController;
class IGuestGeneratorModel;

/// Sends the city boost's buses and counts its time down, also when the boost comes from the save.
class CityBoostController final : public BaseAdPlacementsController
{
public:
    /// `runner` is part of the city's scene, so that no bus sets out for a city that has gone.
    CityBoostController(LazyView<AdPlacementBadgeUIView> badgeView, LazyView<CityBoostPopupUIView> popupView,
                        LazyView<CityBoostTimerUIView> timerView, CityBoostModel& model, ISoundEffectsModel& audioModel,
                        IGuestGeneratorModel& guestGenerator, Range<Vector3> disembarkPositions,
                        ICoroutineRunner& runner);

private:
    void SetupPopup() override;
    void WhenDisposed() override;

    void OnRewardGranted();
    void StartTimer();
    Routine CountDown();
    Routine SendBuses();
    void OnTransportDisposed(const GuestsTransportController& transport);

    CityBoostModel& model;
    IGuestGeneratorModel& guestGenerator;
    Range<Vector3> disembarkPositions;
    LazyView<CityBoostPopupUIView> popupView;
    LazyView<CityBoostTimerUIView> timerView;
    UniqueCoroutine timerRoutine;
    UniqueCoroutine spawnRoutine;
    std::vector<Owned<GuestsTransportController>> activeTransports;
};

}
