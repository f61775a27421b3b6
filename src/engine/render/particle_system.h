#pragma once

#include "engine/canvas/sprite.h"
#include "engine/render/enabled_list.h"
#include "engine/scene/node.h"

#include <vector>

namespace Engine
{

/// Throws out small pictures that face the viewer: coins, smoke, confetti, sparks. In the world they stay where they
/// were thrown when the node moves on. Among panels, put a CanvasParticles beside it, and measure in canvas units.
/// A pair of numbers is a range from which each particle draws its own.
class ParticleSystem : public Component, public EnabledList<ParticleSystem>
{
public:
    struct Look
    {
        Vector3 Position{0};
        Vector2 Size{1};
        float Angle = 0; // degrees
        Color Tint;
    };

    /// Without one, particles are plain squares.
    Sprite Texture;
    /// Set by CanvasParticles: positions are the node's own, and no camera draws them.
    bool IsInCanvas = false;

    static void Describe(auto& fields, auto& self)
    {
        fields("sprite", self.Texture)("colors", self.colors)("additive", self.isAdditive);
        fields("playOnEnable", self.playsOnEnable)("loop", self.loops)("duration", self.duration)("delay", self.delay);
        fields("burst", self.burst)("rate", self.rate)("area", self.area)("together", self.burstsTogether);
        fields("lifetime", self.lifetime)("speed", self.speed)("direction", self.direction)("spread", self.spread);
        fields("gravity", self.gravity)("drag", self.drag)("size", self.size)("spin", self.spin)("flutter",
                                                                                                 self.flutter);
        fields("sizeOverLife", self.sizeOverLife)("opacityOverLife", self.opacityOverLife);
    }

    /// Starts throwing anew; particles in flight go on.
    void Play();
    /// Throws no more. Disabling it also ends those in flight.
    void Stop();
    /// While it throws, and while any particle is in flight.
    bool IsPlaying() const { return isEmitting || !particles.empty(); }

    bool IsAdditive() const { return isAdditive; }
    std::vector<Look> Looks() const;
    /// The same into a list that the caller keeps, so that drawing allocates nothing.
    void Looks(std::vector<Look>& looks) const;

private:
    struct Particle
    {
        Vector3 Origin{0};
        Vector3 Velocity{0};
        double BornAt = 0;
        float Lifetime = 1;
        float Size = 1;
        float Angle = 0;
        float Spin = 0;
        Color Tint;
    };

    void WhenEnabled() override;
    void WhenDisabled() override;
    void Update() override;

    void Emit(int count, bool together);

    std::vector<Color> colors;
    bool isAdditive = false;
    bool playsOnEnable = true;
    bool loops = false;
    float duration = 1; // seconds of throwing; a loop bursts again after each
    float delay = 0;
    int burst = 0;
    float rate = 0; // particles a second
    Vector3 area{0};
    /// A burst's particles share one point of the area and one colour, like a firework.
    bool burstsTogether = false;
    Vector2 lifetime{1};
    Vector2 speed{0};
    Vector3 direction{0, 1, 0};
    float spread = 0; // degrees from the direction
    float gravity = 0;
    float drag = 0;
    Vector2 size{1};
    Vector2 spin{0};   // degrees a second
    float flutter = 0; // turns a second about its upright axis, like a coin
    std::vector<float> sizeOverLife;
    std::vector<float> opacityOverLife;

    std::vector<Particle> particles;
    bool isEmitting = false;
    double roundStartsAt = 0;
    bool hasBurst = false;
    float owed = 0;
};

}
