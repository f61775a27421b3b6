#pragma once

#include "events/cards/card_view.h"
#include "ui/lazy_view.h"

namespace Fennowick
{

class CameraManager;
class CollectibleCardCollectionScrollUIView;
class CollectibleCardCollectionView;
class CollectibleCardFilterSelectionController;
class ISoundEffectsModel;
class OpenCardCollectionButtonView;

/// Fills the grid with the cards that pass the filters. Its cells are bound by position, and spare ones are hidden.
class CollectibleCardCollectionScrollUIController : public Disposable
{
public:
    CollectibleCardCollectionScrollUIController(CollectibleCardCollectionModel& model,
                                                CollectibleCardCollectionScrollUIView& view);

private:
    void Sync();

    CollectibleCardCollectionModel& model;
    Handle<CollectibleCardCollectionScrollUIView> view;
    std::vector<CollectibleCardUIController> controllers;
};

/// Opens the album. Its window, and the controllers of the grid and the filters, are made at the first opening.
class CollectibleCardCollectionUIController : public Disposable
{
public:
    CollectibleCardCollectionUIController(CollectibleCardCollectionModel& model,
                                          LazyView<CollectibleCardCollectionView> view, CameraManager& cameraManager,
                                          OpenCardCollectionButtonView& openCollectionButtonView);

private:
    void InitializeView();
    void HandleModelInteract();
    void HandleViewClose();
    void SetCullingMask(LayerMask mask);

    CollectibleCardCollectionModel& model;
    LazyView<CollectibleCardCollectionView> view;
    Handle<CameraManager> cameraManager;
    Handle<OpenCardCollectionButtonView> openCollectionButtonView;
    CollectibleCardFilterSelectionController* filterSelectionController = nullptr;
};

class OpenCardCollectionButtonUIController : public Disposable
{
public:
    OpenCardCollectionButtonUIController(CollectibleCardCollectionModel& model, OpenCardCollectionButtonView& view,
                                         ISoundEffectsModel& sounds);
};

}
