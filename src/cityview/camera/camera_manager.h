#pragma once

#include "cityview/camera/camera_drag.h"

namespace Engine
{
class AudioListener;
}

namespace Fennowick
{

/// Owns the session's one camera rig, which stays through every change of city.
class CameraManager : public Disposable
{
public:
    static constexpr const char* MAIN_CAMERA = "Cameras/MainCamera";

    Handle<CameraDrag> ActiveCamera;

    /// The rig is made under `sessionNode`, and carries `listener` while it lasts.
    CameraManager(Node& sessionNode, Handle<Engine::AudioListener> listener);

    /// Makes the rig under the session's node, with drag off, and lets it carry the audio listener.
    void Initialize();

    /// An animation that ends with drag on switches it on regardless. Both do nothing once the rig is gone.
    void EnableDrag();
    void DisableDrag();

    void SetCameraBounds(CameraBoundsManager& bounds) { ActiveCamera->SetBounds(bounds); }

private:
    void WhenDisposed() override;

    Handle<Node> sessionNode;
    Handle<Engine::AudioListener> listener;
};

}
