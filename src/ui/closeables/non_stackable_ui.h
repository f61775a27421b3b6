#pragma once

#include "foundation/prelude.h"

#include <vector>

namespace Fennowick
{

/// The controller of a main panel; only one of those is open at a time.
class INonStackableUI
{
public:
    virtual ~INonStackableUI() = default;

    /// Raise it before showing the view or moving the camera: the panel that was
    /// open takes everything above it along when it closes, and gives the camera
    /// back.
    Event<INonStackableUI&> OnOpen;

    /// Also called while the panel is not open.
    virtual void Close() = 0;
};

/// Closes the other main panels when one opens.
class NonStackableUIController : public Disposable
{
public:
    /// Each is an `Object`; empty handles are skipped.
    explicit NonStackableUIController(std::vector<Handle<INonStackableUI>> uis);

private:
    void OnUIOpen(const INonStackableUI& openedUI);

    std::vector<Handle<INonStackableUI>> uis;
};

} // namespace Fennowick
