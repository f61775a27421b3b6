#pragma once

#include "foundation/prelude.h"

namespace Fennowick
{

class ITutorialStepStateProvider;
class OpenQuestsButton;
class QuestManagerModel;

/// The HUD's quests button: it asks for the screen, and carries a dot while a reward waits.
class OpenQuestsButtonUIController final : public Disposable
{
public:
    OpenQuestsButtonUIController(QuestManagerModel& model, OpenQuestsButton& view,
                                 ITutorialStepStateProvider& tutorialStepState);

    /// There is no dot before the quests lesson has begun.
    void EvaluateNotification();

private:
    QuestManagerModel& model;
    Handle<OpenQuestsButton> view;
    ITutorialStepStateProvider& tutorialStepState;
};

}
