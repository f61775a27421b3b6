#pragma once

#include "economy/currency/currency.h"
#include "events/cards/card_factory.h"
#include "events/mascot/find_tobbin_settings.h"
#include "events/mascot/find_tobbin_spawner_data.h"
#include "foundation/providers/date_time_provider.h"

namespace Fennowick
{

class HardCurrencyWallet;
class IMapModelWrapper;
class TobbinModel;

/// Makes mascots, and holds what they pay their rewards with. Those must not be used after it has gone.
struct TobbinModelFactory
{
    const SettingsSource<FindTobbinRewardSettings>& RewardSettings;
    IMapModelWrapper& City;
    CollectibleCardFactory CardFactory;
    CollectibleCardCollectionModel& Collection;
    HardCurrencyWallet& Wallet;
    CollectibleCardDatabase& CardDatabase;
    IDateTimeProvider& Clock;

    std::shared_ptr<TobbinModel> Create(std::shared_ptr<TobbinData> data) const;
};

/// One appearance of the mascot, who pays money and a card when he is found. He is shared, because the hunt goes on
/// to the next one while he is still being tapped.
class TobbinModel : public std::enable_shared_from_this<TobbinModel>
{
public:
    /// He was tapped, and has not paid yet.
    Event<> OnInteract;
    /// He is to leave the city.
    Event<> OnDestroy;
    Event<const CollectibleCardCatalogData&, CollectibleCardCollectionModel&, const AbsoluteCurrency&>
        OnRewardCollected;

    /// The tutorial clears this, and collects the reward when it is ready to.
    bool CollectRewardOnInteract = true;

    TobbinModel(std::shared_ptr<TobbinData> data, const TobbinModelFactory& services)
        : data(std::move(data)), services(services)
    {
    }

    Fennowick::MapId MapId() const { return data->MapId; }
    void SetMapId(Fennowick::MapId value) { data->MapId = value; }
    Vector3 Position() const { return data->Position; }
    void SetPosition(Vector3 value) { data->Position = value; }
    Vector4 Rotation() const { return data->Rotation; }
    DateTime SpawnTimeUTC() const { return data->SpawnTimeUTC; }
    bool IsAvailable() const { return services.Clock.UtcNow() > SpawnTimeUTC(); }
    const CollectibleCardCatalogData* LastCardEarned() const;

    void Destroy() { OnDestroy.Raise(); }
    /// Does nothing once he has paid.
    void Interact();
    /// Pays whenever it is called. The tutorial's reward is always the same card.
    void CollectReward(bool tutorialReward);

private:
    std::shared_ptr<TobbinData> data;
    const TobbinModelFactory& services;
    bool rewardCollected = false;
};

using ITobbinModel = TobbinModel;

}
