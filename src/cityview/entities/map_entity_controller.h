#pragma once

#include "cityview/entities/map_entity_view.h"
#include "economy/epic/epic_upgrade_manager_model.h"

namespace Fennowick
{

class ISoundEffectsModel;

/// What binding a venue and binding the entrance have in common: a tap reaches the model, an epic upgrade bounces the
/// view, and the view ends with the model.
template <class TModel, class TView>
class MapEntityController : public Disposable
{
protected:
    MapEntityController(TModel& model, IEpicUpgradeManagerModel& epicUpgrades, TView& view,
                        ISoundEffectsModel& audioModel)
        : model(model), view(view), audioModel(audioModel)
    {
        model.SetPosition(view.Position());
        subscriptions += model.OnDisposed.Subscribe([this] { Dispose(); });
        subscriptions += view.OnClick().Subscribe([this] { this->model.Interact(); });
        subscriptions += epicUpgrades.OnUpgradeBought.Subscribe([this, &epicUpgrades](int id) {
            if (epicUpgrades.GetUpgrade(id).WorkstationId() == this->model.Id())
                this->view->PlayMilestoneAnimation();
        });
    }

    void WhenDisposed() override
    {
        if (view)
            view->Dispose();
    }

    TModel& model;
    Handle<TView> view;
    ISoundEffectsModel& audioModel;
};

}
