#include "progression/tutorial/tutorial_model.h"

#include "account/backend/crashlytics_manager.h"
#include "app/session/application_session.h"
#include "app/session/game_session.h"
#include "ui/audio/audio_model.h"

namespace Fennowick
{

TutorialModel::TutorialModel(GameSession& gameSession, TutorialData& data, ITutorialSettings& settings,
                             const TutorialConfig& config)
    : CompanionManager(
          Own<TutorialCompanionManager>(MakeOwned<TutorialCompanion>(TutorialCompanionModelFactory::Create(), *this))),
      gameSession(gameSession), settings(settings),
      mainSequence(Own<TutorialSequence>(data.Main, gameSession, settings, config, CompanionManager)),
      dynamic(Own<TutorialSequenceDynamic>(data.Dynamic, gameSession, settings, config, CompanionManager))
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
    CompanionManager.Initialize(gameSession.AudioModel->SFX());
    mainSequence.Initialize();
    dynamic.Initialize();
}

void TutorialModel::UpdateCrashlyticsMetadata() const
{
    ApplicationSession::Crashlytics->SetMetadata("tutorial_main",
                                                 Completed() ? "complete" : EnumName(mainSequence.ActiveStepId()));
}

void TutorialModel::WhenDisposed()
{
    CompanionManager.ClearQueue();
    mainSequence.Dispose();
    dynamic.Dispose();
}

Owned<TutorialModel> TutorialModelFactory::Create(GameSession& gameSession, TutorialData& data)
{
    return MakeOwned<TutorialModel>(gameSession, data, RemoteTutorialSettings::Instance(), *TutorialConfig::Instance());
}

}
