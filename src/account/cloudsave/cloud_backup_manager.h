#pragma once

#include "foundation/prelude.h"

namespace Fennowick
{

class CloudSaveModel;

/// Stores a backup of the cloud copy as soon as it conflicts, before and whatever the player chooses, so that a copy
/// which they give up can still be recovered by hand.
class CloudBackupManager final : public Disposable
{
public:
    explicit CloudBackupManager(CloudSaveModel& model);
};

}
