#pragma once

#include "engine/scene/scene.h"
#include "foundation/prelude.h"

#include <functional>

namespace Velmora::Utils::SceneUtils
{

/// The progress at which a held-back load waits to be activated.
inline constexpr float ReadyProgress = 0.9f;

/// Loads a scene, but not within the first fifth of a second. The callback gets the load, to show its progress.
Routine LoadSceneAsync(std::string sceneName, std::function<void(std::shared_ptr<SceneOperation>)> onStarted,
                       LoadSceneMode mode);

}
