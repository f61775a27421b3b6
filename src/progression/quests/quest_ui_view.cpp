/*
 * Fills the quests screen with rows and turns their clicks, and the choice of a tab, into events
 * for the controllers.
 */
#include "progression/quests/quest_ui_view.h"

#include "progression/quests/quest_ui_element.h"
#include "ui/kept_view.h"
#include "ui/widgets/tab_selection_ui.h"

namespace Fennowick
{

REGISTER_COMPONENT(QuestTabUIView);
REGISTER_COMPONENT(QuestUIView);

void QuestTabUIView::Initialize(const QuestList& quests)
{
    // Rows are only ever added. With 3 rows and 5 quests, two are made; if 2 quests remain later,
    // the last three rows are hidden below.
    while (rows.size() < quests.size())
        rows.emplace_back(questElementPrefab.Instantiate<QuestUIElement>(&*questsContainer));

    shownCount = quests.size();
    // Rows are reused, so without this a row would report a click once more after every refill.
    rowClicks.Clear();
    for (size_t index = 0; index < rows.size(); ++index)
    {
        if (index < shownCount)
        {
            rows[index]->Setup(quests[index]);
            rowClicks += rows[index]->OnQuestClick.Subscribe([this](int id) { RaiseQuestClick(id); });
        }
        rows[index]->GetNode().SetActive(index < shownCount);
    }
}

void QuestUIView::Initialize()
{
    tabViews = {QuestTabContents.Get()};
    tabs->Setup({static_cast<int>(QuestTabContents->Id())});
    // Assigned, not added, so a later call replaces the subscription and a tab choice is still
    // raised once.
    tabSelected = tabs->OnTabSelected.Subscribe([this](int id) { OnTabChanged.Raise(static_cast<QuestTabId>(id)); });
}

void QuestUIView::Open(QuestTabId tab)
{
    for (IQuestTabView* tabView : tabViews)
        tabView->Id() == tab ? tabView->Open() : tabView->Close();
    tabs->SetTabAsActive(static_cast<int>(tab));
    Open();
}

QuestUIView& QuestViewFactory::CreateQuestUI(Node& parent)
{
    return KeptView<QuestUIView>("QuestsUIView", parent);
}

LazyView<QuestUIView> QuestViewFactory::LazyCreateQuestUI(Handle<Node> parent)
{
    return LazyCall(&CreateQuestUI, parent);
}

}
