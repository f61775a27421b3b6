/*
 * Runs what the player sees of a city boost: the popup's figures, the countdown and the buses. A
 * granted reward starts two independent coroutines, SendBuses on the city's runner and CountDown
 * on the timer view. The controller owns the buses on the road and drops each one when it reports
 * its disposal.
 */
#include "offers/cityboost/city_boost_controller.h"

#include "cityview/transport/guests_transport_controller.h"

namespace Fennowick
{

CityBoostController::CityBoostController(LazyView<AdPlacementBadgeUIView> badgeView,
                                         LazyView<CityBoostPopupUIView> popupView,
                                         LazyView<CityBoostTimerUIView> timerView, CityBoostModel& model,
                                         ISoundEffectsModel& audioModel, IGuestGeneratorModel& guestGenerator,
                                         Range<Vector3> disembarkPositions, ICoroutineRunner& runner)
    : BaseAdPlacementsController(std::move(badgeView), popupView, model, audioModel), model(model),
      guestGenerator(guestGenerator), disembarkPositions(disembarkPositions), popupView(popupView),
      timerView(std::move(timerView)), spawnRoutine(runner)
{
    subscriptions += model.OnRewardGranted.Subscribe([this] { OnRewardGranted(); });
    // A boost that is already running gets its countdown back but no buses, as those set out only
    // on a new reward.
    if (model.IsActive())
        StartTimer();
}

void CityBoostController::SetupPopup()
{
    BaseAdPlacementsController::SetupPopup();
    popupView.Value()->Setup(model.Duration(), model.SpeedMultiplier(), model.GuestMultiplier());
}

void CityBoostController::WhenDisposed()
{
    BaseAdPlacementsController::WhenDisposed();
    spawnRoutine.Stop();
    timerRoutine.Stop();
    // Existing looks without creating, so a timer that was never shown is not built just to be
    // disposed.
    if (CityBoostTimerUIView* timer = Existing(timerView))
        timer->Dispose();

    // Out of the list first: each bus reports its end, and would remove itself in mid-loop.
    for (auto buses = std::exchange(activeTransports, {}); !buses.empty();)
        buses.pop_back();
}

void CityBoostController::OnRewardGranted()
{
    spawnRoutine.Start(SendBuses());
    StartTimer();
}

void CityBoostController::StartTimer()
{
    // Value creates the timer view if need be; the view has to exist first, because the countdown
    // runs on it.
    timerRoutine.SetRunner(*timerView.Value());
    timerView.Value()->ShowTimer();
    timerRoutine.Start(CountDown());
}

Routine CityBoostController::CountDown()
{
    // The test comes last, so the text is set at least once before the timer can be hidden.
    do
    {
        timerView.Value()->SetTimerText(model.DurationLeft());
        co_yield Yielder::WaitHalfSecond;
    } while (model.IsActive());
    timerView.Value()->HideTimer();
}

Routine CityBoostController::SendBuses()
{
    // The interval is read once for the whole run, while the count is read again before each bus.
    const Wait interval = WaitForSeconds(model.GuestTransportInterval());
    for (int sent = 0; sent < model.TransportCount(); ++sent)
    {
        activeTransports.push_back(
            GuestsTransportFactory::Create(model.GuestsPerTransport(), guestGenerator, disembarkPositions, audioModel));
        subscriptions += activeTransports.back()->OnDisposed.Subscribe(
            [this](const GuestsTransportController& bus) { OnTransportDisposed(bus); });
        // The wait follows the bus, so the first leaves at once: four buses at an interval of 5
        // set out at 0, 5, 10 and 15 seconds.
        co_yield interval;
    }
}

void CityBoostController::OnTransportDisposed(const GuestsTransportController& transport)
{
    // During WhenDisposed the list is already empty, so nothing matches here.
    std::erase_if(activeTransports, [&transport](const auto& bus) { return bus.Get() == &transport; });
}

}
