#pragma once

#include "engine/navigation/nav_mesh.h"
#include "foundation/prelude.h"

#include <span>

namespace Fennowick
{

/// The corners of one walk and how far they lead. It only borrows them: whoever keeps a path copies it.
class AgentPath
{
public:
    AgentPath() = default;
    explicit AgentPath(std::span<const Vector3> corners, NavPathStatus status = NavPathStatus::PathComplete)
        : corners(corners), status(status)
    {
    }

    NavPathStatus Status() const { return status; }
    int Length() const { return static_cast<int>(corners.size()); }
    Vector3 operator[](int index) const;

    auto begin() const { return corners.begin(); }
    auto end() const { return corners.end(); }

private:
    std::span<const Vector3> corners;
    NavPathStatus status = NavPathStatus::PathComplete;
};

}
