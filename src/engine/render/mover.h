#pragma once

#include "engine/render/model_part.h"
#include "engine/scene/node.h"

namespace Engine
{

/// Keeps its node in a loop of simple movement, from wherever the node stood: a car on its round, a ball in a rally, a
/// boat at anchor, a windmill. Movers and figures that are enabled together stay in step.
class Mover : public Component
{
public:
    static void Describe(auto& fields, auto& self)
    {
        fields("path", self.path)("closed", self.isClosed)("back", self.comesBack)("round", self.round)("hop",
                                                                                                        self.hop);
        fields("period", self.period)("speed", self.speed)("phase", self.phase)("face", self.faces);
        fields("spin", self.spin)("sway", self.sway)("bob", self.bob)("beat", self.beat);
    }

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void Update() override;

    Polyline::Place PlaceAt(float share) const;

    PointList path;
    bool isClosed = false;
    bool comesBack = false;
    float round = 0;
    std::vector<float> hop; // the height of the leap over each piece of the path
    float period = 4;       // seconds for the whole loop
    float speed = 0;        // units a second, in place of the period
    float phase = 0;        // the share of the loop that it is ahead
    bool faces = true;

    Vector3 spin{0}; // degrees a second
    Vector3 sway{0}; // degrees either way
    float bob = 0;
    float beat = 3; // seconds for one sway and bob

    MeasuredLine route;
    float routeLength = 0;
    Vector3 home{0};
    Quaternion homeRotation{1, 0, 0, 0};
    double startedAt = 0;
};

}
