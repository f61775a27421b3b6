/*
 * Declares the quests screen and its tab with the list of quests. The screen opens the chosen tab
 * and closes the others through a common interface, while the tab manages a pool of rows. Events
 * run outwards, from a row to its tab and from the tab buttons to the screen.
 */
#pragma once

#include "engine/canvas/scroll_rect.h"
#include "engine/scene/template.h"
#include "progression/quests/active_quest_model.h"
#include "ui/closeables/fullscreen_ui.h"
#include "ui/lazy_view.h"

#include <span>

namespace Fennowick
{

class QuestUIElement;

/// The screen has only the first of these.
enum class QuestTabId
{
    // The values double as the ids of the tab buttons, converted to int and back.
    Quests,
    EpicUpgrades,
};

class IQuestTabView
{
public:
    virtual ~IQuestTabView() = default;

    virtual QuestTabId Id() const = 0;
    virtual void Open() = 0;
    virtual void Close() = 0;
};

/// The list of quests. Rows that it no longer needs are hidden and kept.
class QuestTabUIView : public Component, public IQuestTabView
{
public:
    Event<int> OnQuestClick;

    static void Describe(auto& fields, auto& self)
    {
        fields("requirementsLocked", self.requirementsLocked)("questElementPrefab", self.questElementPrefab);
        fields("questsContainer", self.questsContainer)("scrollRect", self.scrollRect);
    }

    QuestTabId Id() const override { return QuestTabId::Quests; }
    void Open() override { GetNode().SetActive(true); }
    void Close() override { GetNode().SetActive(false); }

    void Initialize(const QuestList& quests);
    /// The rows that show a quest.
    std::span<const Handle<QuestUIElement>> QuestUIs() const { return std::span(rows).first(shownCount); }
    void SetMissingRequirementsActive(bool active) { requirementsLocked->SetActive(active); }
    void ResetScroll() { scrollRect->SetVerticalNormalizedPosition(1); }
    void RaiseQuestClick(int id) { OnQuestClick.Raise(id); }

private:
    Handle<Node> requirementsLocked, questsContainer;
    Template questElementPrefab;
    Handle<ScrollRect> scrollRect;
    // The first shownCount entries show quests, in the order of the list; the rest are hidden
    // spares.
    std::vector<Handle<QuestUIElement>> rows;
    // Never exceeds the number of rows, because Initialize adds the missing ones before it sets
    // this. QuestUIs needs that to cut its span.
    size_t shownCount = 0;
    // Holds the clicks of the shown rows only.
    Subscriptions rowClicks;
};

/// The quests screen. One serves all the cities of a session.
class QuestUIView : public ColoredFullscreenUI
{
public:
    // Choosing a tab only raises this. The tabs change when the listener answers with Open.
    Event<QuestTabId> OnTabChanged;
    Handle<QuestTabUIView> QuestTabContents;

    static void Describe(auto& fields, auto& self)
    {
        ColoredFullscreenUI::Describe(fields, self);
        fields("questTabContents", self.QuestTabContents);
    }

    /// Each city's controller calls it once.
    void Initialize();
    using ColoredFullscreenUI::Open;
    void Open(QuestTabId tab);
    void ResetScroll() { QuestTabContents->ResetScroll(); }

private:
    // Pointers without ownership, filled by Initialize. Before that the list is empty, and Open
    // would switch no tab.
    std::vector<IQuestTabView*> tabViews;
    Subscription tabSelected;
};

namespace QuestViewFactory
{

QuestUIView& CreateQuestUI(Node& parent);
LazyView<QuestUIView> LazyCreateQuestUI(Handle<Node> parent);

}

}
