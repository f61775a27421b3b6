#pragma once

#include "economy/ids/map_id.h"
#include "foundation/prelude.h"

namespace Fennowick
{

class GameSettingsModel;
class ICurrencyGenerationInfoProvider;
class IFirebaseAuthStateProvider;
class IOpenCity;
class IShopModel;
class ISoundEffectsModel;
class IWalletsProvider;
class PersistentUI;
class ProductionUIController;
class ReviewManager;
class SettingsUIController;
class SoftCurrencyWalletUIController;

/// Owns the controllers of the HUD itself, and turns them to each city as it opens.
class PersistentUIController : public Disposable
{
public:
    SettingsUIController& SettingsUI;

    /// Without a backend (`signIn` null) the player shows as signed out.
    PersistentUIController(PersistentUI& view, GameSettingsModel& gameSettingsModel, ISoundEffectsModel& sfxModel,
                           IWalletsProvider& walletsProvider, MapId activeMapId, IShopModel& shopModel,
                           ReviewManager& reviewManager, IFirebaseAuthStateProvider* signIn, IOpenCity& city,
                           ICurrencyGenerationInfoProvider& production);

    void UpdateCurrencyGenerationInfo();

private:
    SoftCurrencyWalletUIController& softCurrencyUI;
    ProductionUIController& productionUI;
    ICurrencyGenerationInfoProvider& production;
};

}
