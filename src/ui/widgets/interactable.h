#pragma once

namespace Fennowick
{

/// A widget that can be made to ignore taps; the tutorial switches whole groups of them.
class IInteractable
{
public:
    virtual ~IInteractable() = default;

    virtual bool Interactable() const = 0;
    virtual void SetInteractable(bool value) = 0;
};

/// The opacity of a widget that takes no taps.
constexpr float DisabledAlpha = 0.66f;

}
