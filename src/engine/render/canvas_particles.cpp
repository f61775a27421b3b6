#include "engine/canvas/graphic.h"
#include "engine/canvas/painter.h"
#include "engine/render/particle_system.h"

namespace Engine
{

/// Draws the ParticleSystem of its node among the panels, at its own place in their order. A Canvas on the same node
/// gives it a sorting order.
class CanvasParticles : public Graphic
{
public:
    CanvasParticles() { RaycastTarget = false; }

    void Paint(Painter& painter) override
    {
        system->Looks(looks);
        for (const ParticleSystem::Look& look : looks)
        {
            const Vector2 across(std::cos(glm::radians(look.Angle)), std::sin(glm::radians(look.Angle)));
            const Vector2 right = across * look.Size.x / 2.0f;
            const Vector2 up = Vector2(-across.y, across.x) * look.Size.y / 2.0f;
            const Vector2 center(look.Position);
            painter.DrawQuad(system->Texture,
                             {center - right - up, center - right + up, center + right + up, center + right - up},
                             look.Tint * Tint());
        }
    }

private:
    void WhenCreated() override
    {
        Graphic::WhenCreated();
        system = GetNode().RequireComponent<ParticleSystem>();
        system->IsInCanvas = true;
    }

    Handle<ParticleSystem> system;
    std::vector<ParticleSystem::Look> looks;
};

REGISTER_COMPONENT(CanvasParticles);

}
