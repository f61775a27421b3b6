#pragma once

#include "engine/scene/component.h"
#include "foundation/prelude.h"

namespace Fennowick
{

enum class ButtonFeedbackOptions
{
    None,
    Sound,
    Visual,
    All,
};
DESCRIBE_ENUM(ButtonFeedbackOptions, None, Sound, Visual, All)

/// The answer to a tap: the click of the running session's sound effects, a pooled flash over the button, or both.
namespace ButtonClickFeedback
{

/// Ends when the flash has; at once if there is none.
Routine PlayButtonClick(Handle<Component> behaviour, ButtonFeedbackOptions options);
/// Starts that routine on the behaviour.
void PlayButtonClickRoutine(Component& behaviour, ButtonFeedbackOptions options);

}
}
