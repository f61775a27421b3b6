#pragma once

namespace Velmora::Singular
{
/// All that the adapters of the outside services know of the analytics facade.
class IAnalyticsManager
{
public:
    virtual ~IAnalyticsManager() = default;

    /// False while a save is being migrated, and for a developer's account.
    virtual bool CanSendEvents() const = 0;
};
} // namespace Velmora::Singular
