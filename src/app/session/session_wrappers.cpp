/*
 * Lets models that live as long as the session reach the open city, whichever it is. Each wrapper
 * looks the city up on every call and raises its change event when a new one is ready. The map and
 * management wrappers subscribe to the current session as they are built, so that session must
 * exist by then.
 */
#include "app/session/session_wrappers.h"

#include "app/city/map_manager.h"
#include "app/session/game_context.h"
#include "app/session/game_session.h"
#include "city/management/management_center_model.h"
#include "city/map/map_model.h"
#include "economy/production/currency_generation_info.h"
#include "offers/placements/ad_placements_manager.h"

#include <memory>

namespace Fennowick
{

namespace
{

/// Waiting begins anew with every change of city, so the features that were built with the session hear of a new city
/// before those that listen through a wrapper.
Subscription RaiseWhenEachCityIsReady(const Event<>& event)
{
    // The outer subscription lasts, while the inner one is replaced at every change of city. The
    // inner handler takes a plain pointer to its own subscription, because a shared one would keep
    // itself alive in a circle.
    return GameSession::Current()->OnGameContextChange.Subscribe([&event, wait = std::make_shared<Subscription>()] {
        *wait = GameContext::OnGameContextInitialized.Subscribe([&event, self = wait.get()] {
            // Ends the wait before raising, so each change of city raises the event once.
            self->Unsubscribe();
            event.Raise();
        });
    });
}

MapManager* OpenCity()
{
    const GameContext* context = GameContext::Current();
    return context ? context->MapManager.Get() : nullptr;
}

}

GameSessionMapModelWrapper::GameSessionMapModelWrapper()
{
    subscriptions += RaiseWhenEachCityIsReady(OnMapModelChange);
}

IMapModel* GameSessionMapModelWrapper::Current() const
{
    // Null while no city is open, so callers must test the result.
    return OpenCity() ? OpenCity()->ActiveMap.Get() : nullptr;
}

GameSessionManagementCenterWrapper::GameSessionManagementCenterWrapper()
{
    subscriptions += RaiseWhenEachCityIsReady(OnManagementCenterChange);
}

IManagementCenterModel* GameSessionManagementCenterWrapper::Current() const
{
    return OpenCity() ? OpenCity()->ManagementCenter.Get() : nullptr;
}

AdPlacementsWrapper::AdPlacementsWrapper()
{
    subscriptions += GameContext::OnGameContextInitialized.Subscribe([this] { OnAdPlacementsChange.Raise(); });
}

IAdPlacementsManager* AdPlacementsWrapper::Current() const
{
    const GameContext* city = GameContext::Current();
    return city ? city->AdPlacementsManager.Get() : nullptr;
}

CurrencyGenerationInfoProvider& CurrencyGenerationInfoProvider::Instance()
{
    static CurrencyGenerationInfoProvider instance;
    return instance;
}

ICurrencyGenerationInfo& CurrencyGenerationInfoProvider::CurrencyGenerationInfo() const
{
    // A reference cannot say that there is no city, so this throws where the wrappers return null.
    if (!OpenCity() || !OpenCity()->ActiveMap)
        throw InvalidOperationError("No city is open.");
    return OpenCity()->ActiveMap->CurrencyGenerationInfo();
}

}
