#pragma once

#include "progression/quests/quest_ui_view.h"
#include "ui/closeables/non_stackable_ui.h"

namespace Fennowick
{

class IEarnItemFeedback;
class ISoundEffectsModel;
class QuestManagerModel;

class IQuestTabUIController
{
public:
    virtual ~IQuestTabUIController() = default;

    virtual QuestTabId Id() const = 0;
    virtual void Enable() = 0;
    virtual void Disable() = 0;
};

/// Fills the list of quests and passes claims on. It follows the model only while the screen is open.
class QuestTabUIController final : public Disposable, public IQuestTabUIController
{
public:
    QuestTabUIController(QuestManagerModel& model, IEarnItemFeedback& itemFeedback);

    void SetView(QuestTabUIView& tabView);

    QuestTabId Id() const override { return QuestTabId::Quests; }
    void Enable() override;
    void Disable() override { modelEvents.Clear(); }

private:
    void WhenDisposed() override { Disable(); }

    void SyncView();
    void ShowState(QuestUIElement& row) const;
    void HandleQuestClick(int questId);
    void HandleQuestProgress(int questId);
    void HandleQuestRewarded(const AbsoluteCurrency& reward);

    QuestManagerModel& model;
    IEarnItemFeedback& itemFeedback;
    Handle<QuestTabUIView> view;
    Subscriptions modelEvents;
};

/// Opens the quests screen when the model is asked for it. The screen is one of the city's main panels.
class QuestUIController final : public Disposable, public INonStackableUI
{
public:
    QuestUIController(QuestManagerModel& model, LazyView<QuestUIView>& view, ISoundEffectsModel& audioModel,
                      IEarnItemFeedback& itemFeedback);

    void Enable();
    void Close() override;

private:
    void SetupView();
    void HandleTabChanged(QuestTabId tab);
    void HandleViewClose();

    LazyView<QuestUIView>& view;
    ISoundEffectsModel& audioModel;
    QuestTabUIController& questsTab;
    IQuestTabUIController* activeController = nullptr;
};

}
