/*
 * Creates the session's camera rig, switches its drag and takes it down at the end. Initialize has
 * to run before SetCameraBounds, which uses ActiveCamera unchecked.
 */
#include "cityview/camera/camera_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/resources/resources.h"

namespace Fennowick
{

CameraManager::CameraManager(Node& sessionNode, Handle<Engine::AudioListener> listener)
    : sessionNode(sessionNode), listener(std::move(listener))
{
}

void CameraManager::Initialize()
{
    ActiveCamera = Resources::Instantiate<CameraDrag>(MAIN_CAMERA, sessionNode.Get());
    DisableDrag();
    if (listener)
        listener->GetNode().SetParent(&ActiveCamera->GetNode());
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
    // This comes before the rig is destroyed, because the listener hangs under the rig's node and
    // would go with it.
    if (listener)
        listener->GetNode().KeepAcrossScenes();
    if (ActiveCamera)
        ActiveCamera->GetNode().Destroy();
}

}
