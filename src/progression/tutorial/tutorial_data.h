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

    /// Progress counts up from 0.
    static void Mend(auto& mending, TutorialStepData& self) { mending.NotNegative("substep", self.Substep); }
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

    static void Mend(auto& mending, SequenceTutorialStepData& self)
    {
        TutorialStepData::Mend(mending, self);
        mending.AtLeast("stepIndex", self.StepIndex, -1);
    }
};

/// The main sequence keeps one step record, which it rewrites at every advance.
struct TutorialSequenceData
{
    SequenceTutorialStepData ActiveStep;
    bool Completed = false;

    /// The steps of the main sequence, whose places are their ids, on which the save relies.
    static constexpr int MainSteps = static_cast<int>(TutorialStepId::PrestigeCompleted) + 1;

    static void Describe(auto& fields, auto& self)
    {
        fields("activeStep", self.ActiveStep)("completed", self.Completed);
    }

    /// A step past the last one of the main sequence was past the whole of it, which counts as complete. One before
    /// the first names none, as in a save from before the tutorial, whose player needs none: the sequence counts as
    /// complete then too.
    static void Mend(auto& mending, TutorialSequenceData& self)
    {
        int& index = self.ActiveStep.StepIndex;
        if (index >= MainSteps)
        {
            mending.Report("activeStep.stepIndex",
                           fmt::format("was {}, past the last step of the main sequence, which counts as complete, and "
                                       "is now {}",
                                       index, MainSteps - 1));
            index = MainSteps - 1;
            self.Completed = true;
        }
        mending.Unless(self.Completed || index >= 0, "completed", self.Completed,
                       "is not, while no step of the main sequence is under way", true);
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
