#include "progression/quests/quest_manager.h"

#include "app/save/game_session_data.h"
#include "app/session/game_session.h"
#include "progression/quests/open_quests_button_ui_controller.h"
#include "progression/quests/quest_factories.h"
#include "progression/quests/quest_manager_model.h"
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

QuestManager::QuestManager(MapId mapId, GameSessionData& gameSessionData)
    : Model(MakeOwned<QuestManagerModel>(mapId, gameSessionData.QuestData, RemoteQuestSettings::Instance(),
                                         ActiveQuestFactory::Instance(), AnalyticsManager::Instance())),
      View(QuestViewFactory::LazyCreateQuestUI(UIManager::Current()->PersistentUIView->FullScreenUIContainer))
{
    const GameSession& session = *GameSession::Current();
    const UIManager& ui = *session.UIManager;
    UIController = MakeOwned<QuestUIController>(*Model, View, session.AudioModel->SFX(), *ui.ItemEarnedFeedback);
    OpenQuestsButtonController = MakeOwned<OpenQuestsButtonUIController>(*Model, *ui.PersistentUIView->OpenQuestsButton,
                                                                         session.TutorialState());
}

void QuestManager::Initialize()
{
    Model->Initialize();
}

void QuestManager::WhenDisposed()
{
    // The screen outlives the city, and must not stay up with its quests.
    if (QuestUIView* screen = Existing(View); screen && screen->IsOpen())
        screen->Close();
    Model.Reset();
    UIController.Reset();
    OpenQuestsButtonController.Reset();
}

}
