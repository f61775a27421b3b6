/*
 * Stores a city's camera targets and looks them up by interest point.
 */
#pragma once

#include "cityview/camera/interest_point.h"

#include <vector>

namespace Fennowick
{

struct CameraPosition
{
    InterestPoint Id = InterestPoint::City;
    Vector3 Position{0};
    // Used for panel points; CameraDrag sends the camera to a centred point at the zoom of the
    // last pinch.
    float ZoomDistance = 0;

    static void Describe(auto& fields, auto& self)
    {
        fields("id", self.Id)("position", self.Position)("zoomDistance", self.ZoomDistance);
    }
};

/// The camera's targets in one city.
struct CameraPositionDatabase
{
    std::vector<CameraPosition> Entries;

    // The first of several entries with the same id wins. The result refers into Entries, so it
    // must not be kept across a change to that list.
    const CameraPosition& GetByInterestPoint(InterestPoint id) const
    {
        for (const CameraPosition& entry : Entries)
            if (entry.Id == id)
                return entry;
        throw InvalidOperationError("The city has no camera position for " + EnumName(id) + ".");
    }

    static void Describe(auto& fields, auto& self) { fields("entries", self.Entries); }
};

}
