/*
 * Declares a quest's row and its two looks, which share the texts, icon and bar of a common base.
 * The row holds the state machine that swaps the looks, and callers either set a whole look or,
 * for mere progress, update the bar alone. Only the in-progress look has a button, so a completed
 * row has no click to report.
 */
#pragma once

#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "foundation/util/manual_state_machine.h"
#include "ui/widgets/colored_button_ui.h"
#include "ui/widgets/fill_bar_ui.h"

#include <memory>

namespace Fennowick
{

class ActiveQuestModel;

/// What both looks of a quest's row show.
class QuestUIElementState : public Component
{
public:
    static void Describe(auto& fields, auto& self)
    {
        fields("icon", self.icon)("iconBackground", self.iconBackground)("fillBarUI", self.fillBarUI);
        fields("titleText", self.titleText)("descriptionText", self.descriptionText);
    }

    void Initialize(const std::string& title, const std::string& description);
    void SetProgress(float ratio, const std::string& text);
    void SetIcon(Sprite sprite, Color backgroundColor);

private:
    Handle<Image> icon, iconBackground;
    Handle<Text> titleText, descriptionText;
    Handle<TextContinuousFillBarUI> fillBarUI;
};

/// The look of a quest whose reward has been claimed.
class QuestUIElementStateCompleted : public QuestUIElementState
{
};

/// The look with the claim button, which is grey until the goal is reached.
class QuestUIElementStateInProgress : public QuestUIElementState, public IInteractable
{
public:
    // Carries no id, because a look does not know its quest.
    Event<> OnClick;

    static void Describe(auto& fields, auto& self)
    {
        // Describe is static, so the base's fields are included only through this call.
        QuestUIElementState::Describe(fields, self);
        fields("button", self.button)("rewardText", self.rewardText);
    }

    void SetReward(const std::string& text, bool available);
    // The button holds the state, so the look has no flag of its own that could differ from it.
    bool Interactable() const override { return button->Interactable(); }
    void SetInteractable(bool value) override { button->SetInteractable(value); }

private:
    void WhenCreated() override;

    Handle<ColoredButtonUI> button;
    Handle<Text> rewardText;
};

/// One row of the quests screen.
class QuestUIElement : public Component
{
public:
    Event<int> OnQuestClick;

    void Setup(std::shared_ptr<ActiveQuestModel> shownQuest);
    // Dereferences the pointer unchecked, so it may be called only after Setup.
    const ActiveQuestModel& Quest() const { return *quest; }

    void SetInProgressState(float ratio, const std::string& progressText, const std::string& rewardText,
                            bool rewardAvailable, Sprite icon, Color backgroundColor);
    void SetCompletedState(const std::string& progressText, Sprite icon, Color backgroundColor);
    void UpdateProgress(float ratio, const std::string& progressText);

private:
    void WhenCreated() override;
    ManualStateMachine<QuestUIElementState>& Looks();

    // Reach it through Looks, which sets it up on first use.
    ManualStateMachine<QuestUIElementState> stateMachine;
    // Shared ownership keeps the quest alive while the row refers to it. A hidden row keeps its
    // last quest until the next Setup.
    std::shared_ptr<ActiveQuestModel> quest;
};

}
