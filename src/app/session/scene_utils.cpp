/*
 * Loads a scene while holding back its activation until a short minimum time has passed and the
 * load is ready.
 */
#include "app/session/scene_utils.h"

namespace Velmora::Utils
{

Routine SceneUtils::LoadSceneAsync(std::string sceneName,
                                   std::function<void(std::shared_ptr<SceneOperation>)> onStarted, LoadSceneMode mode)
{
    const std::shared_ptr<SceneOperation> load = Scenes::LoadAsync(std::move(sceneName), mode);
    if (onStarted)
        onStarted(load);
    // Set after the callback, so a value that the callback gives it does not last.
    load->AllowActivation = false;
    co_yield WaitForSeconds(0.2f);
    while (load->Progress() < ReadyProgress)
        co_yield NextFrame();
    load->AllowActivation = true;
    co_yield WaitFor(load);
}

}
