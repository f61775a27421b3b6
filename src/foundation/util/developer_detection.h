#pragma once

#include "foundation/prelude.h"

namespace Velmora::Utils
{
/// Whether the signed-in account belongs to a developer.
class IDeveloperDetectionModel
{
public:
    virtual ~IDeveloperDetectionModel() = default;

    Event<> OnSettingsRefresh;

    virtual bool IsDeveloper() const = 0;
};
} // namespace Velmora::Utils
