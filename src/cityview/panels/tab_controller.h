#pragma once

#include "economy/ids/workstation_id.h"

namespace Fennowick
{
enum class AttractionTabId;
enum class EntranceTabId;

/// The controller of one page of the venue or entrance panel, enabled for what the panel shows.
template <class TabId>
class IPanelTabController
{
public:
    virtual ~IPanelTabController() = default;

    virtual TabId Id() const = 0;
    virtual void Enable(WorkstationId id) = 0;
    virtual void Disable() = 0;
};

using IAttractionTabUIController = IPanelTabController<AttractionTabId>;
using IEntranceTabUIController = IPanelTabController<EntranceTabId>;
}
