#pragma once

#include "account/cloudsave/cloud_save_model.h"

namespace Fennowick
{

class CloudSaveController;
class PersistentUI;

/// A game session's cloud save, with its conflict popup.
class CloudSaveManager final : public Disposable
{
public:
    Owned<CloudSaveModel> Model;

    CloudSaveManager(PersistentUI& persistentUI, const CloudSaveServices& services);

private:
    void WhenDisposed() override;

    Owned<CloudSaveController> controller;
};

}
