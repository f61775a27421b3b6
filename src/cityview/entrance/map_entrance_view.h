#pragma once

#include "cityview/entities/map_entity_view.h"
#include "cityview/lines/line_views.h"
#include "engine/scene/template.h"

namespace Fennowick
{

/// The city's entrance. Its one look carries the lanes and the express line.
class MapEntranceView : public MapEntityView
{
public:
    static void Describe(auto& fields, auto& self)
    {
        MapEntityView::Describe(fields, self);
        fields("exitPosition", self.exitPosition)("coinParticles", self.coinParticles);
    }

    /// Where guests step from the entrance into the city.
    Node& ExitPosition() const { return *exitPosition; }
    Fennowick::ExpressLineView& ExpressLineView() const { return *expressLineView; }
    const std::vector<Handle<MapEntranceQueueView>>& QueueViews() const { return queueViews; }

    void SetCurrencyParticlesTexture(const Sprite& texture) { currencyTexture = texture; }
    void PlayParticles(const BaseParticleLineView& lineView);

private:
    void HandleMeshChange(Node& mesh) override;

    Handle<Node> exitPosition;
    Template coinParticles;
    Handle<Fennowick::ExpressLineView> expressLineView;
    std::vector<Handle<MapEntranceQueueView>> queueViews;
    Sprite currencyTexture;
};

}
