/*
 * Loads clips, shares the data of those loaded by path, and reads clips and sets of states from
 * content. A clip value is either a path or the description itself; if the owner node is known,
 * the clip is checked against it at once.
 */
#include "engine/animation/animation_clip.h"

#include "engine/animation/clip_pose.h"
#include "engine/animation/clip_reader.h"
#include "engine/core/frame.h"
#include "engine/resources/content_check.h"

#include <algorithm>
#include <map>

namespace Engine
{

[[maybe_unused]] static const bool clipsAreChecked =
    ContentCheck::Register("clips", "", [](const std::string& path) { AnimationClip::Load(path); });

AnimationClip AnimationClip::Load(const std::string& path)
{
    static std::map<std::string, std::shared_ptr<const ClipData>> loaded;
    // Clips still in use keep their data through their own pointer when the cache goes.
    static const Subscription forget = Frame::OnShutdown().Subscribe([] { loaded.clear(); });

    // The slot stays null if reading throws, so the next load tries again. Reading may load
    // included clips into the same map, which leaves this reference valid.
    std::shared_ptr<const ClipData>& data = loaded[path];
    if (!data)
        data = std::make_shared<const ClipData>(ReadClip(Resources::LoadContent("clips", path)));
    // Without a name of its own, "ui/panel/open" is called "open"; a path without a slash is used
    // whole, as npos + 1 is 0.
    return {data->Name.empty() ? path.substr(path.rfind('/') + 1) : data->Name, data};
}

Value Codec<AnimationClip>::Write(const AnimationClip& clip, const WriteOptions&)
{
    return clip.Name;
}

void Codec<AnimationClip>::Read(const Value& value, AnimationClip& clip, const ReadOptions& options)
{
    if (!value.IsString())
    {
        clip.Data = std::make_shared<const ClipData>(ReadClip(value));
        clip.Name = clip.Data->Name;
    }
    else if (Resources::HasContent("clips", value.AsString()))
        clip = AnimationClip::Load(value.AsString());
    else
        value.Fail("there is no clip '" + value.AsString() + "'");

    if (!options.Owner)
        return;
    if (const std::string mistake = ClipPose::FindMistake(*options.Owner, *clip.Data); !mistake.empty())
        value.Fail(mistake);
}

const AnimationClip* AnimatorController::Find(std::string_view state) const
{
    const auto found = std::ranges::find(States, state);
    return found == States.end() ? nullptr : &Clips[static_cast<size_t>(found - States.begin())];
}

Value Codec<AnimatorController>::Write(const AnimatorController& controller, const WriteOptions& options)
{
    return WriteValue(controller.States, options);
}

void Codec<AnimatorController>::Read(const Value& value, AnimatorController& controller, const ReadOptions& options)
{
    controller = {};
    for (const auto& [state, description] : value.Members())
    {
        auto clip = ReadValue<AnimationClip>(description, options);
        // Tests the name in the data, because Load has already put the file's name into clip.Name,
        // and the state's name goes before that.
        if (clip.Data->Name.empty())
            clip.Name = state;
        // Looks in the whole map, so a state may go on to one written further down.
        if (!clip.Data->Next.empty() && !value.Find(clip.Data->Next))
            description.Fail("there is no state '" + clip.Data->Next + "' to go on with");
        controller.States.push_back(state);
        controller.Clips.push_back(std::move(clip));
    }
}

} // namespace Engine
