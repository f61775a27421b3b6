/*
 * Answers from the session's tutorial model whether a given step is complete and whether the
 * companion is in use.
 */
#include "app/session/game_session.h"
#include "play/command.h"
#include "progression/tutorial/tutorial_model.h"

namespace Play
{

using namespace Fennowick;

namespace
{

const Probe taught{"taught STEP", "whether that step or lesson of the tutorial is complete", [](Call& call) {
                       // TutorialStepSettings turns the word into the step id that the model is
                       // asked about.
                       const TutorialStepId step = TutorialStepSettings{call.Text()}.Step();
                       return Answer(GameSession::Current()->TutorialModel->IsStepComplete(step));
                   }};

const Probe guided{"guided", "whether a step or a lesson holds the companion",
                   [](Call&) { return Answer(GameSession::Current()->TutorialModel->CompanionManager.InUse()); }};

}

}
