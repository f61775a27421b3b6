/*
 * Answers the tutorial's questions by looking them up in the session at the moment of asking.
 * Nothing of a city is kept here, so a change of city needs no update. The answers come from three
 * levels: the application, the session and the open city. Those of the city go through the active
 * context without a check, so a caller first makes sure that the session is not ending and that a
 * city is open.
 */
#include "app/session/session_tutorial_world.h"

#include "app/city/map_manager.h"
#include "app/city/prestige_animation_manager.h"
#include "app/save/game_save_data.h"
#include "app/session/application_session.h"
#include "app/session/game_context.h"
#include "app/session/game_session.h"
#include "cityview/camera/camera_manager.h"
#include "economy/wallets/player.h"
#include "events/calendar/calendar_manager.h"
#include "progression/tutorial/tutorial_model.h"
#include "ui/audio/audio_model.h"

namespace Fennowick
{

SessionTutorialWorld::SessionTutorialWorld(GameSession& session) : session(session) {}

bool SessionTutorialWorld::IsEnding() const
{
    // The handle is tested first, because an empty one cannot be asked whether its session is
    // disposed. The second test catches a session that has ended but can still be reached.
    return !session || session->IsDisposed();
}

Event<>& SessionTutorialWorld::OnCityOpened()
{
    // A static event, not tied to one context, so a single subscription hears of every city that
    // opens.
    return GameContext::OnGameContextInitialized;
}

bool SessionTutorialWorld::IsCityOpen() const
{
    return session->IsCityOpen();
}

MapId SessionTutorialWorld::ActiveMapId() const
{
    return session->ActiveMapId();
}

UIManager& SessionTutorialWorld::UI() const
{
    return *session->UIManager;
}

CameraDrag& SessionTutorialWorld::ActiveCamera() const
{
    return *session->CameraManager->ActiveCamera;
}

WalletsManager& SessionTutorialWorld::Wallets() const
{
    return session->Player->WalletsManager;
}

TimedBoostManager& SessionTutorialWorld::TimedBoosts() const
{
    return *session->TimedBoostManager;
}

Velmora::CoroutineRunner& SessionTutorialWorld::Coroutines() const
{
    return *session->CoroutineRunner;
}

ISoundEffectsModel& SessionTutorialWorld::Sounds() const
{
    return session->AudioModel->SFX();
}

FindTobbinManager& SessionTutorialWorld::MascotHunt() const
{
    return *session->FindTobbinManager;
}

CollectibleCardManager& SessionTutorialWorld::Cards() const
{
    return *session->CollectibleCardManager;
}

ReviewManager& SessionTutorialWorld::Reviews() const
{
    return *session->ReviewManager;
}

ATT::IAppTrackingTransparencyModel& SessionTutorialWorld::Consent() const
{
    // Consent and crash reports belong to the application, not to the session.
    return ApplicationSession::Consent();
}

CrashlyticsManager& SessionTutorialWorld::CrashReports() const
{
    return *ApplicationSession::Crashlytics;
}

SportsCalendarData& SessionTutorialWorld::SavedCalendar() const
{
    // Part of the loaded save, so this throws while the save is still loading.
    return session->SaveData().GameSessionData.SportsCalendar;
}

MapManager& SessionTutorialWorld::Map() const
{
    // The way to everything that the map manager holds. A reference obtained through it belongs to
    // the city open now and must not be kept across a change of city.
    return *session->ActiveContext->MapManager;
}

MapId SessionTutorialWorld::CityId() const
{
    return Map().MapId();
}

MapModel& SessionTutorialWorld::CityMap() const
{
    return *Map().ActiveMap;
}

MapView& SessionTutorialWorld::CityView() const
{
    return *Map().ActiveMapView;
}

ManagementCenterModel& SessionTutorialWorld::ManagementCenter() const
{
    return *Map().ManagementCenter;
}

MapModifiers& SessionTutorialWorld::Modifiers() const
{
    return *Map().Modifiers;
}

EpicUpgradeManagerModel& SessionTutorialWorld::EpicUpgrades() const
{
    return *Map().EpicUpgrades;
}

IdleRewardManager& SessionTutorialWorld::IdleReward() const
{
    return *session->ActiveContext->IdleReward;
}

CalendarModel& SessionTutorialWorld::Calendar() const
{
    return *session->ActiveContext->CalendarManager->Model;
}

AdPlacementsManager& SessionTutorialWorld::AdPlacements() const
{
    return *session->ActiveContext->AdPlacementsManager;
}

QuestManager& SessionTutorialWorld::Quests() const
{
    return *session->ActiveContext->QuestManager;
}

bool SessionTutorialWorld::IsFlightPlaying() const
{
    return Map().PrestigeAnimationManager->Running();
}

Event<>& SessionTutorialWorld::OnFlightComplete() const
{
    return Map().PrestigeAnimationManager->OnPrestigeAnimationComplete;
}

Owned<TutorialModel> TutorialModelFactory::Create(GameSession& session, TutorialData& data)
{
    // The model owns its world, while the world holds only a handle to the session.
    return MakeOwned<TutorialModel>(MakeOwned<SessionTutorialWorld>(session), data, RemoteTutorialSettings::Instance(),
                                    *TutorialConfig::Instance());
}

}
