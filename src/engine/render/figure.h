#pragma once

#include "engine/render/enabled_list.h"
#include "engine/render/mesh.h"
#include "engine/render/motion.h"
#include "engine/scene/node.h"

#include <array>
#include <memory>

namespace Engine
{

/// What all figures share: the table Models/Figure.
struct FigureBuild
{
    Vector3 Neck{0}, Shoulder{0}, Hip{0};
    Value Skin, Hair, Shirt, Trousers;

    static void Describe(auto& fields, auto& self)
    {
        fields("neck", self.Neck)("shoulder", self.Shoulder)("hip", self.Hip);
        fields("skin", self.Skin)("hair", self.Hair)("shirt", self.Shirt)("trousers", self.Trousers);
    }

    static const FigureBuild& Get();
};

/// A person with a head, arms and legs that turn, standing on its node and facing along z. All figures in the same
/// outfit are drawn in one call, whatever their colours and poses. A pose is worked out only when it is drawn, so a
/// crowd costs nothing while nobody looks.
class Figure : public Component, public EnabledList<Figure>
{
public:
    /// Multiplies the pace of every motion.
    float Speed = 1;
    /// Seconds by which its motions are ahead.
    float Phase = 0;

    static void Describe(auto& fields, auto& self)
    {
        Value model, wears, colors, motion;
        std::array<Value, 4> choices;
        fields("model", model)("wears", wears)("colors", colors)("motion", motion)("speed", self.Speed)("phase",
                                                                                                        self.Phase);
        fields("skin", choices[0])("hair", choices[1])("shirt", choices[2])("trousers", choices[3]);
        self.Dress(model, wears, colors, choices);
        self.Rehearse(motion);
    }

    /// Loops a motion of the table Models/Motions from its start, easing over from the present pose. Throws if there is
    /// none of that name.
    void Play(const std::string& motion);
    /// Plays the present motion to its end, and then loops this one.
    void PlayQueued(const std::string& motion);

    const Mesh* GetMesh() const { return mesh.get(); }
    /// Skin, hair, shirt and trousers.
    const std::array<glm::u8vec4, 4>& Colors() const { return colors; }
    Pose CurrentPose() const;
    bool IsAirborne() const { return Playing().first->IsAirborne; }

private:
    void WhenEnabled() override;
    void WhenDisabled() override { LeaveList(); }

    void Dress(const Value& model, const Value& wears, const Value& renamed, const std::array<Value, 4>& choices);
    void Rehearse(const Value& motions);
    /// The motion of this moment, and the seconds into it.
    std::pair<const Motion*, double> Playing() const;

    std::shared_ptr<const Mesh> mesh;
    std::array<glm::u8vec4, 4> colors{};

    /// Played in turn. After the last, the routine goes on from `loopFrom`.
    std::vector<const Motion*> routine;
    std::size_t loopFrom = 0;
    double startedAt = 0;
    std::optional<Pose> easingFrom;
};

}
