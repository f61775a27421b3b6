#pragma once

#include "engine/animation/animation_clip.h"

namespace Engine
{

/// Reads a clip in the form that docs/animation.md describes. Throws
/// `ContentError`.
ClipData ReadClip(const Value& description);

} // namespace Engine
