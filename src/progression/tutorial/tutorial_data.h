#pragma once

#include "economy/ids/tutorial_step_id.h"
#include "foundation/prelude.h"

#include <deque>

namespace Fennowick
{

struct TutorialStepData
{
    TutorialStepId StepId = TutorialStepId::Welcome;
    /// Progress inside the step; back at 0 once the step is complete.
    int Substep = 0;
    bool Completed = false;

    static void Describe(auto& fields, auto& self)
    {
        fields("stepId", self.StepId)("substep", self.Substep)("completed", self.Completed);
    }
};

struct SequenceTutorialStepData : TutorialStepData
{
    /// The step's place in the main sequence. Migrated saves that never saw the tutorial hold -1.
    int StepIndex = 0;

    static void Describe(auto& fields, auto& self)
    {
        fields("stepIndex", self.StepIndex);
        TutorialStepData::Describe(fields, self);
    }
};

/// The main sequence keeps one step record, which it rewrites at every advance.
struct TutorialSequenceData
{
    SequenceTutorialStepData ActiveStep;
    bool Completed = false;

    static void Describe(auto& fields, auto& self)
    {
        fields("activeStep", self.ActiveStep)("completed", self.Completed);
    }
};

struct TutorialDynamicData
{
    /// One record for each lesson ever created. Running lessons refer to theirs while others are appended.
    std::deque<TutorialStepData> Steps;

    static void Describe(auto& fields, auto& self) { fields("steps", self.Steps); }
};

/// What the save remembers of the tutorial: the first session's main sequence, and the feature lessons.
struct TutorialData
{
    TutorialSequenceData Main;
    TutorialDynamicData Dynamic;

    static void Describe(auto& fields, auto& self) { fields("main", self.Main)("dynamic", self.Dynamic); }
};

}
