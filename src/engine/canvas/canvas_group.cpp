/*
 * Folds group fading, touch blocking and clipping into the appearance, while interactability is
 * looked up through the ancestors.
 */
#include "engine/canvas/canvas_group.h"

namespace Engine
{

REGISTER_COMPONENT(CanvasGroup);
REGISTER_COMPONENT(RectClip);

bool CanvasGroup::AllowsInteraction(const Node& node)
{
    for (const Node* above = &node; above; above = above->Parent())
        if (const auto* group = above->GetComponent<CanvasGroup>(); group && group->IsEnabled() && !group->Interactable)
            return false;
    return true;
}

void CanvasGroup::Influence(Appearance& appearance) const
{
    if (!IsEnabled())
        return;
    // Clamped, so a group can fade what it inherits but never brighten it.
    appearance.Alpha *= std::clamp(Alpha, 0.0f, 1.0f);
    appearance.Touchable &= BlocksRaycasts;
}

void RectClip::Influence(Appearance& appearance) const
{
    if (IsEnabled())
        appearance.ClipToArea();
}

}
