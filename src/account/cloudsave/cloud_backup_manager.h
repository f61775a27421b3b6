#pragma once

#include "foundation/prelude.h"

namespace Fennowick
{

class CloudSaveModel;
class User;

/// Stores a backup of the cloud copy as soon as it conflicts, before and whatever the player chooses, so that a copy
/// which they give up can still be recovered by hand. It goes through the user's cloud store of the moment.
class CloudBackupManager final : public Disposable
{
public:
    CloudBackupManager(CloudSaveModel& model, User& user);
};

}
