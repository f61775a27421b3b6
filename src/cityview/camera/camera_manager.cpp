#include "cityview/camera/camera_manager.h"

#include "app/session/application_session.h"
#include "app/session/game_session.h"
#include "engine/audio/audio_source.h"
#include "engine/resources/resources.h"

namespace Fennowick
{

void CameraManager::Initialize()
{
    ActiveCamera = Resources::Instantiate<CameraDrag>(MAIN_CAMERA, &GameSession::Current()->GetNode());
    DisableDrag();
    if (ApplicationSession::AudioListener)
        ApplicationSession::AudioListener->GetNode().SetParent(&ActiveCamera->GetNode());
}

void CameraManager::EnableDrag()
{
    if (ActiveCamera)
        ActiveCamera->SetEnabled(true);
}

void CameraManager::DisableDrag()
{
    if (ActiveCamera)
        ActiveCamera->SetEnabled(false);
}

void CameraManager::WhenDisposed()
{
    if (ApplicationSession::AudioListener)
        ApplicationSession::AudioListener->GetNode().KeepAcrossScenes();
    if (ActiveCamera)
        ActiveCamera->GetNode().Destroy();
}

}
