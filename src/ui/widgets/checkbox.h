#pragma once

#include "engine/scene/node.h"
#include "foundation/prelude.h"
#include "ui/widgets/interactable.h"

#include <vector>

namespace Fennowick
{

/// Two looks of one thing, of which one shows.
struct ToggleableAsset
{
    Handle<Node> EnabledAsset, DisabledAsset;

    static void Describe(auto& fields, auto& self)
    {
        fields("enabledAsset", self.EnabledAsset)("disabledAsset", self.DisabledAsset);
    }

    void Toggle(bool active) const;
};

/// A switch on the button of its node. A tap only reports; whoever listens sets `Selected`.
class Checkbox : public Component, public IInteractable
{
public:
    Event<> OnClick;

    static void Describe(auto& fields, auto& self) { fields("targets", self.targets); }

    bool Selected() const { return selected; }
    void SetSelected(bool value);
    /// Changes the look alone.
    void UpdateSprite(bool active) const;

    bool Interactable() const override;
    void SetInteractable(bool value) override;

protected:
    void WhenCreated() override;

private:
    std::vector<ToggleableAsset> targets;
    bool selected = false;
};

}
