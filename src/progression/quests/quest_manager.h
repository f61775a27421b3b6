#pragma once

#include "economy/ids/map_id.h"
#include "ui/lazy_view.h"

namespace Fennowick
{

class OpenQuestsButtonUIController;
class QuestManagerModel;
class QuestUIController;
class QuestUIView;
struct GameSessionData;

/// Joins the open city's quests to their screen and to the HUD's button. Only this class assigns its members.
class QuestManager final : public Disposable
{
public:
    Owned<QuestManagerModel> Model;
    LazyView<QuestUIView> View;
    Owned<QuestUIController> UIController;
    Owned<OpenQuestsButtonUIController> OpenQuestsButtonController;

    QuestManager(MapId mapId, GameSessionData& gameSessionData);

    /// The city's buildings and advertisement placements must exist by now.
    void Initialize();

private:
    void WhenDisposed() override;
};

}
