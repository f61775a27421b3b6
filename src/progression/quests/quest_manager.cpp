/*
 * Assembles the quest feature for one city: factories, model, lazily created screen and the two
 * controllers that connect them. Construction only wires the parts; quests are first built in
 * Initialize. Disposal closes the screen and then releases the model before its controllers.
 */
#include "progression/quests/quest_manager.h"

#include "progression/quests/open_quests_button_ui_controller.h"
#include "progression/quests/quest_factories.h"
#include "progression/quests/quest_manager_model.h"
#include "progression/quests/quest_progress_data.h"
#include "progression/quests/quest_ui_controller.h"
#include "services/analytics/analytics_manager.h"
#include "ui/audio/audio_model.h"
#include "ui/audio/sound_effects_model.h"
#include "ui/hud/hud_buttons.h"
#include "ui/hud/persistent_ui.h"
#include "ui/reveals/item_earned_manager.h"
#include "ui/ui_manager.h"

namespace Fennowick
{

QuestManager::QuestManager(MapId mapId, QuestProgressData& data, const QuestSources& sources, IWalletsProvider& wallets,
                           UIManager& ui, ISoundEffectsModel& sfx, ITutorialStepStateProvider& tutorial)
    : Trackers(sources), Requirements(sources.ManagementCenter), Quests(wallets, Trackers, Requirements),
      Model(MakeOwned<QuestManagerModel>(mapId, data, RemoteQuestSettings::Instance(), Quests,
                                         AnalyticsManager::Instance())),
      View(QuestViewFactory::LazyCreateQuestUI(ui.PersistentUIView->FullScreenUIContainer))
{
    // Both controllers take the model by reference, so it has to exist before them.
    UIController = MakeOwned<QuestUIController>(*Model, View, sfx, *ui.ItemEarnedFeedback);
    OpenQuestsButtonController =
        MakeOwned<OpenQuestsButtonUIController>(*Model, *ui.PersistentUIView->OpenQuestsButton, tutorial);
}

void QuestManager::Initialize()
{
    // Kept apart from the constructor because building quests reads the city's buildings and
    // placements.
    Model->Initialize();
}

void QuestManager::WhenDisposed()
{
    // The screen outlives the city, and must not stay up with its quests.
    if (QuestUIView* screen = Existing(View); screen && screen->IsOpen())
        screen->Close();
    // Releasing the model first lets its OnDisposed go out while both controllers still exist.
    Model.Reset();
    UIController.Reset();
    OpenQuestsButtonController.Reset();
}

}
