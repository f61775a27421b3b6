/*
 * Turns the tracks of a clip into values on nodes and components. Bind resolves the target names
 * and makes a drive for each track on each node found; a drive points to a channel, which stands
 * for one property of one node. Apply prepares the next value of the driven channels, lets the
 * drives change it in turn, and writes the results last. Channels outlive a change of clip, and
 * with them the authored values taken when they were made.
 */
#include "engine/animation/clip_pose.h"

#include "engine/animation/animated_property.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace Engine
{
namespace
{

// Must keep the order of Kind, since ChannelOf casts a position in this list to that enum.
constexpr std::array<std::string_view, 4> NodeProperties = {"position", "rotation", "scale", "active"};

// A node reached by some of a track's target steps, with the delay gathered on the way.
struct Match
{
    Node* Target;
    float Lag;
};

void CollectByPrefix(const Node& parent, std::string_view prefix, std::vector<Node*>& found)
{
    for (Node* child : parent.Children())
    {
        // The search ends at a match, so a matching node below another matching one is not found.
        if (child->Name().starts_with(prefix))
            found.push_back(child);
        else
            CollectByPrefix(*child, prefix, found);
    }
}

// "list/item*" collects nodes under "list" whose names start with "item", at any depth; "item*"
// searches under the root, as npos + 1 is 0. A dot means the root itself.
void CollectByName(Node& root, std::string_view name, std::vector<Node*>& found)
{
    if (name.ends_with('*'))
    {
        name.remove_suffix(1);
        const size_t slash = name.rfind('/');
        if (const Node* parent = slash == std::string_view::npos ? &root : root.Find(name.substr(0, slash)))
            CollectByPrefix(*parent, name.substr(slash + 1), found);
    }
    else if (Node* node = name == "." ? &root : root.Find(name))
        found.push_back(node);
}

/// Also tells the first name that matched nothing although it had to.
void Resolve(Match from, std::span<const TargetStep> steps, std::vector<Match>& matches, std::string& missing)
{
    if (steps.empty())
        return matches.push_back(from);

    const TargetStep& step = steps.front();
    std::vector<Node*> nodes;
    // Names end at commas only, so they may have spaces inside: "left arm, head" gives "left arm"
    // and "head".
    for (size_t start = 0; (start = step.Names.find_first_not_of(", ", start)) != std::string::npos;)
    {
        const std::string_view name = std::string_view(step.Names).substr(start, step.Names.find(',', start) - start);
        const size_t before = nodes.size();
        CollectByName(*from.Target, name, nodes);
        if (nodes.size() == before && !step.Optional && missing.empty())
            missing = name;
        start += name.size();
    }
    // The index runs over all names of the step. With a stagger of 0.1, the third node of a match
    // that lags 0.5 gets 0.7.
    for (size_t index = 0; index < nodes.size(); ++index)
        Resolve({nodes[index], from.Lag + step.Stagger * static_cast<float>(index)}, steps.subspan(1), matches,
                missing);
}

std::pair<Component*, const AnimatedProperty*> FindOwner(const Node& node, std::string_view name)
{
    for (Component* component : node.Components())
    {
        if (const AnimatedProperty* property = AnimatedProperty::Find(name, *component))
            return {component, property};
    }
    return {};
}

} // namespace

bool ClipPose::IsNodeProperty(std::string_view name)
{
    return std::ranges::find(NodeProperties, name) != NodeProperties.end();
}

// Resolves the targets as Bind does, but reports what is missing, which Bind passes over in
// silence.
std::string ClipPose::FindMistake(Node& root, const ClipData& clip)
{
    for (const Track& track : clip.Tracks)
    {
        std::vector<Match> matches;
        std::string missing;
        Resolve({&root, 0}, track.Target, matches, missing);
        if (!missing.empty())
            return "the clip finds no node '" + missing + "' under '" + root.Name() + "'";
        for (const Match& match : matches)
        {
            if (!IsNodeProperty(track.Property) && !FindOwner(*match.Target, track.Property).first)
                return "the clip finds no '" + track.Property + "' on '" + match.Target->Name() + "'";
        }
    }
    return {};
}

void ClipPose::Bind(Node& root, std::shared_ptr<const ClipData> clip)
{
    // Sample calls this each time, so the same clip must cost nothing. Nodes added later are not
    // picked up until another clip is bound.
    if (clip == bound)
        return;
    bound = std::move(clip);
    drives.clear();
    std::vector<bool> wasDriven;
    // Notes what the old clip drove before clearing the flags; the last loop needs it to put
    // values back.
    for (Channel& channel : channels)
        wasDriven.push_back(glm::any(std::exchange(channel.Driven, glm::bvec4(false))));

    for (const Track& track : bound->Tracks)
    {
        std::vector<Match> matches;
        std::string missing;
        Resolve({&root, 0}, track.Target, matches, missing);
        for (const Match& match : matches)
        {
            // Drives keep indices, not pointers, because ChannelOf may make the vector grow.
            Drive drive{.Source = &track, .Lag = match.Lag, .Driven = ChannelOf(*match.Target, track.Property)};
            // A track for y alone marks only that axis, and the others stay free for whatever else
            // sets them.
            for (int axis = 0; axis < 4; ++axis)
                channels[drive.Driven].Driven[axis] |= track.Axis < 0 || track.Axis == axis;
            if (track.Face != Facing::None)
            {
                drive.Turned = ChannelOf(*match.Target, "rotation");
                channels[drive.Turned].Driven.y = true;
            }
            drives.push_back(drive);
        }
    }
    // What sets a value outright goes before what adds to it.
    std::ranges::stable_partition(drives, [](const Drive& drive) { return !drive.Source->Relative; });

    // Position, rotation and scale return to their authored values, since Apply reads the axes
    // that the new clip leaves alone from the node. The active flag and properties found only on
    // components keep what the old clip left.
    for (size_t index = 0; index < wasDriven.size(); ++index)
    {
        const Channel& channel = channels[index];
        if (wasDriven[index] && channel.Name != "active" && IsNodeProperty(channel.Name))
            channel.Write(channel.Authored);
    }
}

size_t ClipPose::ChannelOf(Node& node, const std::string& property)
{
    // Tracks on the same property of a node must share a channel, or their changes would not add
    // up.
    for (size_t index = 0; index < channels.size(); ++index)
    {
        if (channels[index].Target == &node && channels[index].Name == property)
            return index;
    }
    // A component may stand in for its node: a canvas rectangle has its own idea
    // of "position".
    const auto [owner, found] = FindOwner(node, property);
    Channel channel{.Target = &node, .Name = property, .Owner = owner, .Property = found};
    // A name that is neither on a component nor in the list gives index 4, which is OfComponent;
    // without an owner, such a channel writes nothing.
    if (!owner)
        channel.What = static_cast<Kind>(std::ranges::find(NodeProperties, property) - NodeProperties.begin());
    // Rotation is taken from the node here, because Read answers with the authored angles.
    channel.Authored = channel.What == Kind::Rotation ? Vector4(ToEuler(node.LocalRotation()), 0) : channel.Read();
    channels.push_back(std::move(channel));
    return channels.size() - 1;
}

void ClipPose::Apply(double time)
{
    for (Channel& channel : channels)
    {
        // Driven axes start from the authored value, so relative tracks don't pile up from frame
        // to frame; the others start from the present one.
        if (glm::any(channel.Driven))
            channel.Next = glm::mix(channel.Read(), channel.Authored, channel.Driven);
    }
    for (Drive& drive : drives)
    {
        const Track& track = *drive.Source;
        Channel& channel = channels[drive.Driven];
        const Vector4 sampled = track.Sample(time, drive.Lag);
        Vector4 value = sampled;
        // On an authored 2, a relative 1.5 gives 3 for a node's scale and 3.5 for its position.
        // Outright tracks have already run, so this builds on their result.
        if (track.Relative)
            value = channel.What == Kind::Scale ? channel.Next * value : channel.Next + value;
        if (track.Axis < 0)
            channel.Next = value;
        else
            channel.Next[track.Axis] = value[track.Axis];
        if (track.Face != Facing::None)
            Face(drive, sampled, time);
    }
    // By index: switching a node on runs its hooks, and those may choose another
    // clip.
    for (size_t index = 0; index < channels.size(); ++index)
    {
        if (glm::any(channels[index].Driven))
            channels[index].Write(channels[index].Next);
    }
}

// Finds the direction of travel from the track a moment before and after, and puts it into the
// next rotation, which Apply writes later.
void ClipPose::Face(Drive& drive, Vector3 here, double time)
{
    constexpr double Glance = 0.08; // seconds each way, which also rounds sharp corners
    constexpr float Jump = 8;       // a step this much longer than the other is the loop starting over

    const Track& track = *drive.Source;
    const Vector3 ahead = Vector3(track.Sample(time + Glance, drive.Lag)) - here;
    const Vector3 behind = here - Vector3(track.Sample(time - Glance, drive.Lag));
    const auto isJump = [](Vector3 step, Vector3 other) {
        return other != Vector3(0) && glm::length(step) > Jump * glm::length(other);
    };
    // At the seam of a loop one step leaps back across the path and is left out: with 5 behind and
    // 0.1 ahead, only the step ahead counts. A zero step doesn't make the other a jump, so the
    // ends of a path still have a direction.
    Vector3 way = isJump(ahead, behind) ? behind : isJump(behind, ahead) ? ahead : ahead + behind;
    // A single number fills all axes of a key, so those that the track doesn't drive would bend
    // the direction.
    for (int axis = 0; axis < 3 && track.Axis >= 0; ++axis)
        way[axis] *= axis == track.Axis ? 1.0f : 0.0f;

    // Moving along x gives a turn of 90 degrees, and climbing gives a negative tilt. Standing
    // still or moving straight up keeps the last heading.
    if (const float level = std::hypot(way.x, way.z); level > 1e-4f)
        drive.Heading = glm::degrees(Vector2(std::atan2(-way.y, level), std::atan2(way.x, way.z)));
    if (!drive.Heading)
        return;
    Vector4& rotation = channels[drive.Turned].Next;
    rotation.y = drive.Heading->y;
    if (track.Face == Facing::Slope)
        rotation.x = drive.Heading->x;
}

Vector4 ClipPose::Channel::Read() const
{
    if (!Target)
        return Authored;
    switch (What)
    {
    case Kind::Position: return {Target->LocalPosition(), 0};
    case Kind::Scale: return {Target->LocalScale(), 1};
    case Kind::OfComponent: return Owner ? Property->Get(*Owner) : Authored;
    case Kind::Rotation: // the same rotation has several sets of angles, so they
                         // are never read back
    case Kind::Active: break;
    }
    return Authored;
}

void ClipPose::Channel::Write(Vector4 value) const
{
    if (!Target)
        return;
    switch (What)
    {
    case Kind::Position: return Target->SetLocalPosition(value);
    case Kind::Rotation: return Target->SetLocalRotation(FromEuler(value));
    case Kind::Scale: return Target->SetLocalScale(value);
    // One half divides off from on, as the reader stores 0 and 1.
    case Kind::Active: return Target->SetActive(value.x >= 0.5f);
    case Kind::OfComponent:
        if (Owner)
            Property->Set(*Owner, value);
    }
}

} // namespace Engine
