#pragma once

#include "engine/canvas/image.h"
#include "foundation/prelude.h"

#include <deque>
#include <vector>

namespace Fennowick
{

/// Lets its images twinkle one after another at random places of its rectangle.
class ShiningArea : public Component
{
public:
    static void Describe(auto& fields, auto& self) { fields("images", self.images)("duration", self.duration); }

protected:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override { StopAllCoroutines(); }

private:
    /// One twinkle: it shrinks and fades over a second.
    struct Spark
    {
        Handle<Image> Picture;
        float Age = 0;

        void Prepare(const Rect& bounds);
        /// False once it is over.
        bool Animate(float delta);
    };

    Routine Shine();

    std::vector<Handle<Image>> images;
    /// Seconds in which every image is set off once.
    float duration = 0.5f;
    std::deque<Spark> inactiveSparks;
    std::vector<Spark> activeSparks;
};

/// Holds the animator of its node back for a random time, so that copies of one loop do not move in step.
class RandomAnimStart : public Component
{
public:
    static void Describe(auto& fields, auto& self) { fields("rand", self.rand); }

protected:
    void WhenCreated() override;
    void WhenEnabled() override;

private:
    /// The least and the most seconds.
    Vector2 rand{0, 1};
};

}
