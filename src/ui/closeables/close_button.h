#pragma once

#include "engine/canvas/button.h"
#include "foundation/prelude.h"
#include "ui/widgets/interactable.h"

#include <functional>

namespace Fennowick
{

/// Makes the button on its node close the panel that it lies in.
class CloseButton : public Component, public IInteractable
{
public:
    Engine::Button& Button() const { return GetNode().RequireComponent<Engine::Button>(); }

    /// A tap does this instead, until `ResetOverrides`.
    void OverrideClose(std::function<void()> action);
    void ResetOverrides();

    bool Interactable() const override { return Button().Interactable(); }
    void SetInteractable(bool value) override { Button().SetInteractable(value); }

protected:
    void WhenCreated() override;

private:
    std::function<void()> closeFunction;
};

}
