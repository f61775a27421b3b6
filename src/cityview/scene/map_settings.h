#pragma once

#include "cityview/camera/camera_position_database.h"
#include "economy/ids/map_id.h"
#include "economy/ids/workstation_id.h"
#include "economy/visuals/workstation_visual_settings.h"
#include "engine/canvas/sprite.h"

namespace Fennowick
{

/// How one city presents itself, from tables/Databases/Maps/<city>/MapSettings.yaml.
struct MapSettings
{
    Color MapTitleColor;
    Sprite MapFullscreenPreviewImage;
    CameraPositionDatabase CameraPositions;
    Fennowick::MapId MapId = Fennowick::MapId::Invalid;

    /// Read once. Throws `ContentError` for a city that has none.
    static const MapSettings& Load(Fennowick::MapId mapId);

    /// The look of the sport that this city shows in that slot.
    const IWorkstationVisualSettings& GetWorkstationVisualSettings(WorkstationId id) const;

    static void Describe(auto& fields, auto& self)
    {
        fields("mapTitleColor", self.MapTitleColor);
        fields("mapFullscreenPreviewImage", self.MapFullscreenPreviewImage);
        fields("cameraPositions", self.CameraPositions);
    }
};
using IMapSettings = MapSettings;

}
