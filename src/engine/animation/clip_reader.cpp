/*
 * Reads the description of a clip into ClipData. Options pass by value from clip to node to track,
 * so an inner one overrides an outer one without touching its neighbours. Bare lists of values
 * become keys on a scale from 0 to 1, noted in spread and stretched once the length is known.
 * Mistakes go to Value::Fail on the value concerned, and the code after it counts on not being
 * reached.
 */
#include "engine/animation/clip_reader.h"

#include "engine/animation/animated_property.h"
#include "engine/animation/clip_pose.h"

#include <algorithm>
#include <charconv>
#include <sstream>

namespace Engine
{
namespace
{

// The whole text has to be a number: "1.5" is one, while "1.5s" and an empty text give nothing.
std::optional<float> ParseNumber(std::string_view text)
{
    float number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

Easing ReadEasing(const std::string& name, const Value& where)
{
    const std::optional<Easing> easing = FindEasing(name);
    if (!easing)
        where.Fail("there is no easing '" + name + "'");
    return *easing;
}

/// What may stand beside the keys of a track or beside the properties of a
/// node.
struct Options
{
    Easing Ease = Easing::Linear;
    float Arc = 0;
    float Period = 0;
    float Phase = 0;
    float Delay = 0;
    float Stagger = 0;
    float Speed = 1;
    // Level turns the node about y only, and slope tilts it about x as well. Content can say false
    // to undo what an outer map asked for.
    Facing Face = Facing::None;
    // These two stay empty unless stated, because their defaults depend on the track: a path is a
    // spline, and closes if the clip loops.
    std::optional<bool> Spline;
    std::optional<bool> Closed;
    bool Optional = false;

    /// Takes the options out of a map and gives the rest of it.
    std::vector<const Value::Member*> TakeFrom(const Value& map)
    {
        std::vector<const Value::Member*> rest;
        for (const Value::Member& member : map.Members())
        {
            if (!Take(member.Key, member.Content))
                rest.push_back(&member);
        }
        // Include divides times by the speed, so it can't be 0. A period of 0 is allowed and means
        // that none was given.
        if (Speed <= 0 || Period < 0)
            map.Fail("speed and period must be above 0");
        return rest;
    }

private:
    bool Take(std::string_view key, const Value& value)
    {
        const std::pair<std::string_view, float*> numbers[] = {{"arc", &Arc},         {"period", &Period},
                                                               {"phase", &Phase},     {"delay", &Delay},
                                                               {"stagger", &Stagger}, {"speed", &Speed}};
        for (const auto& [name, number] : numbers)
        {
            if (name != key)
                continue;
            *number = value.AsFloat();
            return true;
        }
        if (key == "ease")
            Ease = ReadEasing(value.AsString(), value);
        else if (key == "face")
            Face = value.AsText() == "slope" ? Facing::Slope : value.AsBool() ? Facing::Level : Facing::None;
        else if (key == "spline")
            Spline = value.AsBool();
        else if (key == "closed")
            Closed = value.AsBool();
        else if (key == "optional")
            Optional = value.AsBool();
        else
            return false;
        return true;
    }
};

Vector4 ReadNumbers(const Value& value, const Track& track)
{
    if (track.Property == "active")
        return Vector4(value.AsBool() ? 1.0f : 0.0f);
    if (track.Property == "color" && track.Axis < 0)
    {
        const auto color = ReadContent<Color>(value);
        return {color.R, color.G, color.B, color.A};
    }
    // One number fills all four places, so a track for a single axis finds it whichever axis that
    // is.
    if (!value.IsArray())
        return Vector4(value.AsFloat());
    if (track.Axis >= 0 || value.Items().size() > 4)
        value.Fail("too many numbers for '" + track.Property + "'");

    // Places left out get the neutral value: [2, 3] becomes (2, 3, 1, 1) for a scale and (2, 3, 0,
    // 0) for a position.
    Vector4 numbers(track.Property == "scale" ? 1.0f : 0.0f);
    int axis = 0;
    for (const Value& number : value.Items())
        numbers[axis++] = number.AsFloat();
    return numbers;
}

/// Reads one clip. Keys that are spread over the period get their times last,
/// when the clip's length is known.
class ClipReader
{
public:
    ClipData Read(const Value& description)
    {
        Options options;
        // All fields are read before any track, wherever "tracks" stands in the map, because
        // ReadTrack and Spread ask whether the clip loops.
        for (const Value::Member* member : options.TakeFrom(description))
            ReadField(member->Key, member->Content);
        if (const Value* tracks = description.Find("tracks"))
        {
            for (const auto& [names, properties] : tracks->Members())
                ReadNode(names, properties, options);
        }
        if (!description.Find("length"))
            clip.Length = NaturalLength();
        // Without a length, spread keys would all land on moment 0, and a looping player would
        // divide by 0. A clip that only sets a pose may do without.
        if (clip.Length <= 0 && (!spread.empty() || clip.Loops))
            description.Fail("this clip needs a length");
        FitTracksToLength();
        // This empties the reader, so each clip needs a new one.
        return std::move(clip);
    }

private:
    void ReadField(const std::string& key, const Value& value)
    {
        if (key == "name")
            clip.Name = value.AsString();
        else if (key == "next")
            clip.Next = value.AsString();
        else if (key == "length")
            clip.Length = value.AsFloat();
        else if (key == "loop")
            clip.Loops = value.AsBool();
        else if (key == "events")
            ReadEvents(value);
        else if (key != "tracks" && key != "fragment")
            value.Fail("a clip has no field '" + key + "'");
    }

    void ReadEvents(const Value& events)
    {
        for (const auto& [key, name] : events.Members())
        {
            const std::optional<float> time = ParseNumber(key);
            if (!time)
                name.Fail("'" + key + "' is not a time");
            clip.Events.push_back({*time, name.AsString()});
        }
        // NaturalLength takes the last event for the latest, and players raise them in this order;
        // events of the same moment keep the order in which they were written.
        std::ranges::stable_sort(clip.Events, {}, &ClipEvent::Time);
    }

    void ReadNode(const std::string& names, const Value& properties, Options options)
    {
        for (const Value::Member* member : options.TakeFrom(properties))
        {
            if (member->Key == "clip")
                Include(names, ReadContent<AnimationClip>(member->Content), options);
            else
                ReadTrack(names, member->Key, member->Content, options);
        }
    }

    // Copies only the tracks of the inner clip; its events, length and next state are not taken
    // over.
    void Include(const std::string& names, const AnimationClip& inner, const Options& options)
    {
        for (Track track : inner.Data->Tracks)
        {
            // The new first step makes the inner clip's own targets count from each of these
            // nodes.
            track.Target.insert(track.Target.begin(), {names, options.Stagger, options.Optional});
            for (Keyframe& key : track.Keys)
                key.Time /= options.Speed;
            track.Period /= options.Speed;
            track.Phase += options.Phase;
            // The inner delay runs at the new speed, but the one given here is in plain seconds:
            // an inner delay of 1 at speed 2, with 0.3 here, gives 0.8.
            track.Delay = track.Delay / options.Speed + options.Delay;
            clip.Tracks.push_back(std::move(track));
        }
    }

    static void NameProperty(Track& track, std::string name, const Value& where)
    {
        // "turn.y" becomes axis 1 of "turn". The suffix has to go first, as the names below are
        // compared whole.
        if (name.size() > 2 && name[name.size() - 2] == '.' && name.back() >= 'x' && name.back() <= 'z')
        {
            track.Axis = name.back() - 'x';
            name.resize(name.size() - 2);
        }
        // These three work on top of the authored value, while "path" sets the position outright.
        track.Relative = name == "move" || name == "turn" || name == "grow";
        if (name == "move" || name == "path")
            track.Property = "position";
        else
            track.Property = name == "turn" ? "rotation" : name == "grow" ? "scale" : name;
        // Only tells whether the name exists at all; whether the target node offers it is for
        // ClipPose::FindMistake.
        if (!ClipPose::IsNodeProperty(track.Property) && !AnimatedProperty::IsKnown(track.Property))
            where.Fail("nothing has the property '" + name + "'");
    }

    void ReadTrack(const std::string& names, const std::string& property, const Value& description, Options options)
    {
        Track track;
        NameProperty(track, property, description);
        // Anything but a map is the value itself, or a list of values to spread.
        const Value* values = description.IsObject() ? nullptr : &description;
        const auto fields = values ? std::vector<const Value::Member*>() : options.TakeFrom(description);
        // Being active has no state in between, so this replaces an easing given for the track,
        // its node or the clip.
        if (track.Property == "active")
            options.Ease = Easing::Step;
        // An arc given for a whole node reaches all its tracks, but is meant for those that move
        // it.
        if (track.Property != "position")
            options.Arc = 0;

        // A track without keys or values, such as a mere wave, rests here. It is also neutral for
        // relative tracks: a factor of 1 or an offset of 0.
        Vector4 middle(track.Property == "scale" ? 1.0f : 0.0f);
        for (const Value::Member* field : fields)
        {
            if (field->Key == "values")
                values = &field->Content;
            else if (field->Key == "wave")
                track.Swing =
                    field->Content.IsArray() ? ReadNumbers(field->Content, {}) : Vector4(field->Content.AsFloat());
            else if (field->Key == "around")
                middle = ReadNumbers(field->Content, track);
            else
                track.Keys.push_back(ReadKey(*field, track, options));
        }
        if (values && !track.Keys.empty())
            description.Fail("a track has either keys or values");
        // A list here is always a list of keys: [0, 1, 0] makes three of them, not one point.
        if (values && values->IsArray())
            Spread(track, *values, options, property == "path");
        else if (track.Keys.empty())
            track.Keys.push_back({.Value = values ? ReadNumbers(*values, track) : middle});

        // Sorting brings equal times side by side, where adjacent_find can see them, and puts the
        // latest key last for NaturalLength.
        std::ranges::stable_sort(track.Keys, {}, &Keyframe::Time);
        if (std::ranges::adjacent_find(track.Keys, {}, &Keyframe::Time) != track.Keys.end())
            description.Fail("two keys fall on the same moment");

        track.Target = {{names, options.Stagger, options.Optional}};
        track.Spline = options.Spline.value_or(property == "path");
        track.Face = track.Property == "position" ? options.Face : Facing::None;
        track.Period = options.Period;
        track.Repeats = options.Period > 0 || clip.Loops;
        track.Phase = options.Phase;
        track.Delay = options.Delay;
        clip.Tracks.push_back(std::move(track));
    }

    /// "1.5", "1.5 outBack" or "1.5 arc 2".
    static Keyframe ReadKey(const Value::Member& field, const Track& track, const Options& options)
    {
        // Whatever TakeFrom didn't know arrives here too, so a misspelt option fails at its first
        // word. Easing and arc may be combined: "1.5 outBack arc 2" is a key at 1.5 with both.
        std::istringstream words(field.Key);
        const auto readNumber = [&] {
            std::string word;
            words >> word;
            const std::optional<float> number = ParseNumber(word);
            if (!number)
                field.Content.Fail("'" + field.Key + "' is neither a key nor an option");
            return *number;
        };
        Keyframe key{readNumber(), ReadNumbers(field.Content, track), options.Ease, options.Arc};
        for (std::string word; words >> word;)
        {
            if (word == "arc")
                key.Arc = readNumber();
            else
                key.Ease = ReadEasing(word, field.Content);
        }
        return key;
    }

    /// Gives the keys times from 0 to 1: evenly, or by the distance covered.
    void Spread(Track& track, const Value& values, const Options& options, bool isPath)
    {
        for (const Value& value : values.Items())
            track.Keys.push_back({0, ReadNumbers(value, track), options.Ease, options.Arc});
        if (track.Keys.size() < 2)
            values.Fail("a list needs two values or more");
        // A closed path returns to its start: points A, B and C become A, B, C, A. If the last
        // point repeats the first already, nothing is added.
        if (isPath && options.Closed.value_or(clip.Loops) && track.Keys.front().Value != track.Keys.back().Value)
            track.Keys.push_back(track.Keys.front());

        for (size_t index = 1; index < track.Keys.size(); ++index)
        {
            const Keyframe& before = track.Keys[index - 1];
            const float way = isPath ? glm::distance(before.Value, track.Keys[index].Value) : 1;
            // Two keys with no way between them would share one moment.
            if (way == 0)
                values.Fail("a path names the same point twice in a row");
            track.Keys[index].Time = before.Time + way;
        }
        const float total = track.Keys.back().Time;
        // Path points at 0, 3 and 4 on a line get the times 0, 0.75 and 1, so the speed is even;
        // as plain values they get 0, 0.5 and 1. A period of 2 doubles these.
        for (Keyframe& key : track.Keys)
            key.Time *= (options.Period > 0 ? options.Period : 1) / total;
        // The track isn't in the clip yet; this is the index that it gets when ReadTrack adds it.
        if (options.Period <= 0)
            spread.push_back(clip.Tracks.size());
    }

    float NaturalLength() const
    {
        float length = clip.Events.empty() ? 0 : clip.Events.back().Time;
        for (size_t index = 0; index < clip.Tracks.size(); ++index)
        {
            const Track& track = clip.Tracks[index];
            // Spread tracks are left out, as their times are still shares. Keys up to 1.5 with a
            // delay of 0.5 make a length of 2, or of 1.5 if the clip loops.
            if (std::ranges::find(spread, index) == spread.end())
                length =
                    std::max(length, std::max(track.Period, track.Keys.back().Time) + (clip.Loops ? 0 : track.Delay));
        }
        return length;
    }

    void FitTracksToLength()
    {
        for (const size_t index : spread)
        {
            for (Keyframe& key : clip.Tracks[index].Keys)
                key.Time *= clip.Length;
        }
        for (Track& track : clip.Tracks)
        {
            // Comes after the length is settled. Tracks with a period keep it, including those of
            // an inner clip, which got theirs when that clip was read.
            if (track.Period <= 0)
                track.Period = clip.Length;
        }
    }

    ClipData clip;
    /// The tracks whose keys are spread over the whole clip.
    std::vector<size_t> spread;
};

} // namespace

ClipData ReadClip(const Value& description)
{
    return ClipReader().Read(description);
}

} // namespace Engine
