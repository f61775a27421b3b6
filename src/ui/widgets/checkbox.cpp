/*
 * Shows a switch by activating one node of each pair and hiding the other. A tap is passed on as
 * `OnClick` and changes nothing here; `SetSelected` stores the value and updates the look. Whether
 * it can be pressed is kept by the button on the same node.
 */
#include "ui/widgets/checkbox.h"

#include "engine/canvas/button.h"
#include "engine/canvas/graphic.h"

namespace Fennowick
{

REGISTER_COMPONENT(Checkbox);

void ToggleableAsset::Toggle(bool active) const
{
    EnabledAsset->SetActive(active);
    DisabledAsset->SetActive(!active);
}

void Checkbox::WhenCreated()
{
    subscriptions += GetNode().RequireComponent<Button>().OnClick.Subscribe([this] { OnClick.Raise(); });
}

void Checkbox::SetSelected(bool value)
{
    selected = value;
    UpdateSprite(value);
}

void Checkbox::UpdateSprite(bool active) const
{
    for (const ToggleableAsset& target : targets)
        target.Toggle(active);
}

bool Checkbox::Interactable() const
{
    return GetNode().RequireComponent<Button>().Interactable();
}

// Inactive graphics are faded too, so the hidden look has the right opacity when it is toggled in.
void Checkbox::SetInteractable(bool value)
{
    GetNode().RequireComponent<Button>().SetInteractable(value);
    // Only the opacity: the kit's pictures are white and take their colours from their tints.
    for (Graphic* graphic : GetNode().GetComponentsInChildren<Graphic>(Search::IncludeInactive))
        graphic->SetAlpha(value ? 1 : DisabledAlpha);
}

}
