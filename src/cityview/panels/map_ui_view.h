#pragma once

#include "ui/lazy_view.h"

namespace Fennowick
{
class CityManagementUIView;
class EntranceBottleneckBadgeUIView;
class ManagementCenterNotificationBadgeUIView;
class ManagementCenterUIView;
class MapAttractionUIView;
class MapEntranceUIView;
class OpenCityManagementButton;
class OpenProductionMultiplierButton;
class PersistentUI;

/// Holds the city's panels and badges, each made when it is first needed. It lasts as long as the session: every
/// city's controllers bind the same panels again.
class MapUIView final : public Component
{
public:
    /// The session's one, made inside the HUD on first use.
    static MapUIView& Of(PersistentUI& hud);

    LazyView<MapEntranceUIView> Entrance = Unbound<MapEntranceUIView>();
    LazyView<MapAttractionUIView> Attractions = Unbound<MapAttractionUIView>();
    LazyView<ManagementCenterUIView> ManagementCenter = Unbound<ManagementCenterUIView>();
    LazyView<CityManagementUIView> CityManagement = Unbound<CityManagementUIView>();
    LazyView<ManagementCenterNotificationBadgeUIView> ManagementCenterNotificationBadge =
        Unbound<ManagementCenterNotificationBadgeUIView>();
    LazyView<EntranceBottleneckBadgeUIView> EntranceBottleneckBadge = Unbound<EntranceBottleneckBadgeUIView>();
    Handle<OpenCityManagementButton> OpenAttractionButton;
    Handle<Fennowick::OpenProductionMultiplierButton> OpenProductionMultiplierButton;

private:
    /// Stands in until `CreateMapUI` knows where the view belongs.
    template <class View>
    static LazyView<View> Unbound()
    {
        return LazyView<View>([] { return Handle<View>(); });
    }

    void CreateMapUI(PersistentUI& hud);
};
}
