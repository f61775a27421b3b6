/*
 * Builds and owns the controllers for the HUD's settings, balances, production and the popup for
 * missing hard currency. Whenever a city opens, the soft balance and the production display move
 * to it together.
 */
#include "ui/hud/persistent_ui_controller.h"

#include "economy/open_city.h"
#include "economy/production/currency_generation_info.h"
#include "ui/hud/balance_controllers.h"
#include "ui/hud/hud_buttons.h"
#include "ui/hud/persistent_ui.h"
#include "ui/popups/not_enough_hard_currency_popup.h"
#include "ui/settings/auth_state.h"
#include "ui/settings/game_settings_model.h"
#include "ui/settings/language_selection_ui.h"
#include "ui/settings/settings_ui_controller.h"

namespace Fennowick
{
namespace
{

// Called from the constructor's initialiser list, so `owner` is still being built: its
// `Disposable` base is ready and can take ownership, but its members must not be used here.
SettingsUIController& CreateSettingsUI(Disposable& owner, PersistentUI& hud, GameSettingsModel& model,
                                       ISoundEffectsModel& sfx, ReviewManager& reviewManager,
                                       IFirebaseAuthStateProvider* signIn)
{
    // Made first, because the settings controller takes it by reference.
    auto& languages =
        owner.Own<LanguageUIController>(model, LanguageSelectionUIViewFactory::CreateLazy(*hud.PopupsContainer), sfx);
    return owner.Own<SettingsUIController>(model, hud.SettingsButtonUIView,
                                           SettingsUIViewFactory::CreateLazy(*hud.FullScreenUIContainer), sfx, signIn,
                                           languages, RemoteDeveloperSettings::Instance(), reviewManager);
}

}

PersistentUIController::PersistentUIController(PersistentUI& view, GameSettingsModel& gameSettingsModel,
                                               ISoundEffectsModel& sfxModel, IWalletsProvider& walletsProvider,
                                               MapId activeMapId, IShopModel& shopModel, ReviewManager& reviewManager,
                                               IFirebaseAuthStateProvider* signIn, IOpenCity& city,
                                               ICurrencyGenerationInfoProvider& production)
    : SettingsUI(CreateSettingsUI(*this, view, gameSettingsModel, sfxModel, reviewManager, signIn)),
      softCurrencyUI(Own<SoftCurrencyWalletUIController>(activeMapId, walletsProvider, view.SoftCurrencyUIView)),
      productionUI(Own<ProductionUIController>(view.ProductionUIView)), production(production)
{
    HardCurrencyWallet& hardWallet = walletsProvider.HardCurrencyWallet();
    // This controller and the popup's are owned but not kept in members, as nothing here calls
    // them after construction.
    Own<HardCurrencyWalletUIController>(hardWallet, view.HardCurrencyUIView, shopModel);
    Own<NotEnoughHardCurrencyPopupUIController>(
        hardWallet, NotEnoughHardCurrencyPopupUIViewFactory::CreateLazy(*view.PopupsContainer), shopModel);
    // Until this first fires, the soft balance shows the wallet of `activeMapId`, and the
    // production controller has not been given a city.
    subscriptions += city.OnCityOpened().Subscribe([this] { UpdateCurrencyGenerationInfo(); });
}

void PersistentUIController::UpdateCurrencyGenerationInfo()
{
    // The provider is asked when the event arrives, so it must already return the newly opened
    // city by then. Taking the map from that same object keeps the balance and the production on
    // one city.
    ICurrencyGenerationInfo& city = production.CurrencyGenerationInfo();
    softCurrencyUI.ChangeActiveWallet(city.MapId());
    productionUI.UpdateCurrencyGenerationInfo(city);
}

}
