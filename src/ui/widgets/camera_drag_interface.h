#pragma once

namespace Fennowick
{

/// What a held button needs of the camera rig, which it finds on or above the main camera.
class ICameraDrag
{
public:
    virtual ~ICameraDrag() = default;

    virtual void EnableDrag() = 0;
    virtual void DisableDrag() = 0;
};

}
