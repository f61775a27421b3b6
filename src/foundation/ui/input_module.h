#pragma once

#include "engine/input/input.h"
#include "engine/input/pointer.h"
#include "foundation/prelude.h"

namespace Velmora::EventSystems
{
/// Tells what lies under a finger. `pressed` and `released` say whether it came down or left in this frame.
class IVelmoraInputModule
{
public:
    virtual ~IVelmoraInputModule() = default;

    virtual PointerEventData& GetCurrentPointerEventData(MouseButton button) = 0;
    virtual PointerEventData& GetCurrentPointerEventData(MouseButton button, bool& pressed, bool& released) = 0;
    virtual PointerEventData& GetTouchEventData(const Touch& touch, bool& pressed, bool& released) = 0;
    virtual bool IsPointerOverLayer(MouseButton button, int layerNum) = 0;
};

/// The first one to start stays for the whole process; one that arrives with a later scene removes itself.
class VelmoraInputModule final : public Component, public IVelmoraInputModule
{
public:
    /// Makes one if none has started.
    static VelmoraInputModule& Current();

    PointerEventData& GetCurrentPointerEventData(MouseButton button) override;
    PointerEventData& GetCurrentPointerEventData(MouseButton button, bool& pressed, bool& released) override;
    PointerEventData& GetTouchEventData(const Touch& touch, bool& pressed, bool& released) override;
    bool IsPointerOverLayer(MouseButton button, int layerNum) override;

private:
    void WhenStarted() override;

    /// Stands for a button that no finger holds.
    PointerEventData idlePointer;
};
}
