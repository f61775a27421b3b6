/*
 * Registers the flat world picture as a component of the engine.
 */
#include "engine/render/sprite_renderer.h"

namespace Engine
{

REGISTER_COMPONENT(SpriteRenderer);

}
