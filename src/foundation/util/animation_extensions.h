#pragma once

#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "foundation/prelude.h"

#include <string>

// Routines that last as long as an animation. Each ends early if its player is
// destroyed meanwhile.
namespace Velmora
{
/// Without a name, these mean the default clip.
namespace AnimationExtensions
{
/// Shows the clip's first frame and plays nothing.
void ResetToFirstFrame(Animation& animation, std::string_view clip = {});
Routine PlayAndWait(Handle<Animation> animation, std::string clip = {});
} // namespace AnimationExtensions

namespace AnimatorExtensions
{
/// Enables the animator and plays the state; lasts one frame, the length of the
/// clip on layer 0, and one more frame.
Routine PlayAndWait(Handle<Animator> animator, std::string stateName, int layer = 0, float normalizedTime = 0);
/// Afterwards the animator stops updating, and its nodes hold the last pose.
Routine PlayAndDisable(Handle<Animator> animator, std::string stateName, int layer = 0, float normalizedTime = 0);
/// In seconds at normal speed. Logs an error and gives 0 if the layer plays
/// nothing.
float GetClipDuration(const Animator& animator, int layerIndex = 0);
} // namespace AnimatorExtensions
} // namespace Velmora
