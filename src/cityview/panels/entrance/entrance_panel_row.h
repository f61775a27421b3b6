#pragma once

#include "foundation/prelude.h"

namespace Fennowick
{

/// A row that a feature puts into the entrance panel: the advertisement campaign's. The panel hands it its node once
/// the panel is built, and tells it when the panel opens and closes.
class IEntrancePanelRow : public Disposable
{
public:
    virtual void SetView(Node& row) = 0;
    /// The panel opens; the row may be shown before or after this call.
    virtual void Enable() = 0;
    virtual void Disable() = 0;
};

}
