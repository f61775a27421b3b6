#pragma once

#include "economy/ids/map_id.h"
#include "progression/quests/quest_factories.h"
#include "ui/lazy_view.h"

namespace Fennowick
{

class OpenQuestsButtonUIController;
class QuestManagerModel;
class QuestUIController;
class QuestUIView;
class ISoundEffectsModel;
class ITutorialStepStateProvider;
class UIManager;
struct QuestProgressData;

/// Joins the open city's quests to their screen and to the HUD's button. Only this class assigns its members.
class QuestManager final : public Disposable
{
public:
    // The model's quests are built by these, so they come first.
    QuestTrackerFactory Trackers;
    RequirementTrackerFactory Requirements;
    ActiveQuestFactory Quests;
    Owned<QuestManagerModel> Model;
    LazyView<QuestUIView> View;
    Owned<QuestUIController> UIController;
    Owned<OpenQuestsButtonUIController> OpenQuestsButtonController;

    QuestManager(MapId mapId, QuestProgressData& data, const QuestSources& sources, IWalletsProvider& wallets,
                 UIManager& ui, ISoundEffectsModel& sfx, ITutorialStepStateProvider& tutorial);

    /// The city's buildings and advertisement placements must exist by now.
    void Initialize();

private:
    void WhenDisposed() override;
};

}
