/*
 * Gives a figure its mesh, colours and motions, and works out the pose it holds now. Nothing
 * advances from frame to frame: the routine, the place it loops from and its start are stored, and
 * Playing derives the motion and the seconds into it from the clock. Play and PlayQueued rewrite
 * that state, and CurrentPose adds the easing.
 */
#include "engine/render/figure.h"

#include "engine/core/clock.h"
#include "engine/render/model.h"
#include "engine/render/palette.h"
#include "engine/resources/content_check.h"

#include <random>

namespace Engine
{
namespace
{

constexpr double EaseSeconds = 0.18;

const Motion& RequireMotion(const Value& name)
{
    const Motion* motion = Motion::Find(name.AsString());
    if (!motion)
        name.Fail("there is no motion '" + name.AsString() + "'");
    return *motion;
}

// Null gives an empty list, an array its items, and anything else a list of that one value.
std::vector<Value> OneOrMany(const Value& value)
{
    return value.IsNull() ? std::vector<Value>() : value.IsArray() ? value.Items() : std::vector{value};
}

}

REGISTER_COMPONENT(Figure);
REGISTER_TABLE(FigureBuild, "Models/Figure");

const FigureBuild& FigureBuild::Get()
{
    return *Resources::LoadTable<FigureBuild>("Models/Figure");
}

void Figure::Dress(const Value& model, const Value& wears, const Value& renamed, const std::array<Value, 4>& choices)
{
    Value parts = Value::Array({Value::Object({{"model", model.IsNull() ? Value("figures/person") : model}})});
    for (const Value& worn : OneOrMany(wears))
        parts.Append(worn.IsString() ? Value::Object({{"model", worn}}) : worn);
    Value outfit = Value::Object({{"parts", parts}, {"whole", true}});
    if (!renamed.IsNull())
        outfit.Set("colors", renamed);
    mesh = Models::Build(outfit, true);

    // Looks have dice of their own, so that they never change what the game's dice decide.
    static std::minstd_rand dice;
    const FigureBuild& build = FigureBuild::Get();
    const std::array usual = {&build.Skin, &build.Hair, &build.Shirt, &build.Trousers};
    for (std::size_t slot = 0; slot < colors.size(); ++slot)
    {
        std::vector<Vector4> options;
        for (const Value& option : OneOrMany(choices[slot].IsNull() ? *usual[slot] : choices[slot]))
            options.push_back(Palette().Read(option).Color);
        // An empty list leaves the colour as it was and throws no dice. Clamping first keeps the
        // result within a byte: 0.5 becomes 127.
        if (!options.empty())
            colors[slot] = glm::clamp(options[dice() % options.size()], 0.0f, 1.0f) * 255.0f;
    }
}

void Figure::Rehearse(const Value& motions)
{
    for (const Value& name : OneOrMany(motions))
        routine.push_back(&RequireMotion(name));
}

void Figure::WhenEnabled()
{
    JoinList();
    if (routine.empty())
        routine = {&RequireMotion("idle")};
    startedAt = Time::GameTime();
    easingFrom.reset();
}

// The name is looked up first, so an unknown one throws before anything changes. The pose must be
// taken before the routine and its start are replaced; it may itself be half eased.
void Figure::Play(const std::string& motion)
{
    const Motion& next = RequireMotion(motion);
    easingFrom = routine.empty() ? std::nullopt : std::optional(CurrentPose());
    routine = {&next};
    loopFrom = 0;
    startedAt = Time::GameTime();
}

void Figure::PlayQueued(const std::string& motion)
{
    if (routine.empty())
        return Play(motion);
    const auto [present, seconds] = Playing();
    routine = {present, &RequireMotion(motion)};
    loopFrom = 1;
    // Solves the formula in Playing for the start, so the present motion does not jump. At Speed
    // 2, Phase 0.5 and 1.5 seconds in, the start lies 0.5 seconds back: 0.5 * 2 + 0.5 = 1.5.
    startedAt = Time::GameTime() - (seconds - Phase) / Speed;
}

std::pair<const Motion*, double> Figure::Playing() const
{
    double seconds = (Time::GameTime() - startedAt) * Speed + Phase;
    double loopLength = 0;
    for (std::size_t i = 0; i < routine.size(); ++i)
    {
        if (i >= loopFrom)
            loopLength += routine[i]->Length;
        else if (seconds < routine[i]->Length)
            return {routine[i], seconds};
        else
            seconds -= routine[i]->Length;
    }

    // Rounding down wraps times before zero too. With looped lengths 2 and 3, 12 seconds become 2,
    // which is the second motion at 0.
    seconds -= std::floor(seconds / loopLength) * loopLength;
    std::size_t i = loopFrom;
    for (; i + 1 < routine.size() && seconds >= routine[i]->Length; ++i)
        seconds -= routine[i]->Length;
    return {routine[i], seconds};
}

Pose Figure::CurrentPose() const
{
    const auto [motion, seconds] = Playing();
    const Pose pose = motion->At(seconds);
    // Easing follows the game clock without Speed: 0.09 seconds after the start, both poses weigh
    // half.
    const auto eased = static_cast<float>((Time::GameTime() - startedAt) / EaseSeconds);
    if (!easingFrom || eased >= 1)
        return pose;
    Pose between;
    between.Add(*easingFrom, 1 - eased);
    between.Add(pose, eased);
    return between;
}

}
