/*
 * Ties the main sequence, the lessons and the companion they share to one loaded save. Both
 * sequences work on references to the same world, settings and model, and the ends of their steps
 * go out through one event. Construction only wires this up; Initialize brings the steps to life.
 */
#include "progression/tutorial/tutorial_model.h"

#include "account/backend/crashlytics_manager.h"
#include "ui/audio/audio_model.h"

namespace Fennowick
{

TutorialModel::TutorialModel(Owned<ITutorialWorld> tutorialWorld, TutorialData& data, ITutorialSettings& settings,
                             const TutorialConfig& config)
    : CompanionManager(
          Own<TutorialCompanionManager>(MakeOwned<TutorialCompanion>(TutorialCompanionModelFactory::Create(), *this))),
      world(std::move(tutorialWorld)), settings(settings),
      mainSequence(Own<TutorialSequence>(data.Main, *world, *this, settings, config, CompanionManager)),
      dynamic(Own<TutorialSequenceDynamic>(data.Dynamic, *world, *this, settings, config, CompanionManager))
{
    subscriptions += mainSequence.OnStepCompleted.Subscribe([this](TutorialStepId id) {
        UpdateCrashlyticsMetadata();
        OnStepCompleted.Raise(id);
    });
    subscriptions += dynamic.OnStepCompleted.Subscribe([this](TutorialStepId id) { OnStepCompleted.Raise(id); });
    UpdateCrashlyticsMetadata();
}

void TutorialModel::Initialize()
{
    // Ahead of the sequences, because a step may ask to speak while it is being created.
    CompanionManager.Initialize(world->Sounds());
    mainSequence.Initialize();
    dynamic.Initialize();
}

void TutorialModel::UpdateCrashlyticsMetadata() const
{
    world->CrashReports().SetMetadata("tutorial_main",
                                      Completed() ? "complete" : EnumName(mainSequence.ActiveStepId()));
}

void TutorialModel::WhenDisposed()
{
    // Steps hand the companion back as they leave, which would run requests still waiting, so the
    // queue is emptied first.
    CompanionManager.ClearQueue();
    mainSequence.Dispose();
    dynamic.Dispose();
}

}
