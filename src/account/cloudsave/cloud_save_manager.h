#pragma once

#include "foundation/prelude.h"

namespace Velmora::ATT
{
class IAppTrackingTransparencyModel;
}

namespace Fennowick
{

class CloudSaveController;
class CloudSaveModel;
class IPersistence;
class PersistentUI;

/// A game session's cloud save, with its conflict popup.
class CloudSaveManager final : public Disposable
{
public:
    Owned<CloudSaveModel> Model;

    CloudSaveManager(PersistentUI& persistentUI, ATT::IAppTrackingTransparencyModel& att, IPersistence& persistence);

private:
    void WhenDisposed() override;

    Owned<CloudSaveController> controller;
};

}
