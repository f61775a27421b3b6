/*
 * Works out where the copies of a part stand, and writes the shape of one copy. Placements works
 * in stages: the points of At, the pattern around each, wild turns and the part's own pose, then
 * turned and mirrored copies of what is there. WriteShape takes the first shape that is set and
 * brings it down to prisms, lathes, sweeps or beams. Some shapes change the writer's placement or
 * the order of its paints, so a writer serves for one shape.
 */
#include "engine/render/model_part.h"

#include "engine/resources/content_check.h"

#include <glm/ext/matrix_transform.hpp>

#include <algorithm>
#include <map>
#include <random>
#include <sstream>

namespace Engine
{
namespace
{

using Letters = std::map<std::string, std::string>;
REGISTER_TABLE(Letters, "Models/Letters");

Vector3 ReadPoint(const Value& value)
{
    // Two numbers are a point on the ground: [3, 5] becomes (3, 0, 5).
    if (value.Items().size() != 2)
        return ReadContent<Vector3>(value);
    return {value.Items()[0].AsFloat(), 0, value.Items()[1].AsFloat()};
}

int SidesOr(const ModelPart& part, int byDefault)
{
    return part.Sides > 0 ? part.Sides : byDefault;
}

Polyline Rounded(const ModelPart& part, const Polyline& line)
{
    // Wider rounding gets more sides: 1 gives 2, 3 gives 4 and 8 gives 6, unless the part sets
    // Sides.
    return line.Rounded(part.Round, SidesOr(part, part.Round < 1.5f ? 2 : part.Round < 5 ? 4 : 6));
}

Polyline ArcOf(const ModelPart& part, float radius)
{
    const float share = std::abs(part.Arc.y - part.Arc.x) / 360;
    // A full circle of radius 4 gets 20 pieces and half of it 10; from radius 8 on, a circle stays
    // at 32. An arc of no length would get none, hence the 1 below.
    const int pieces = static_cast<int>(std::ceil(std::clamp(8 + radius * 3, 8.0f, 32.0f) * share));
    return Polyline::Arc(radius, part.Arc.x, part.Arc.y, SidesOr(part, std::max(pieces, 1)));
}

void WriteLine(const ModelPart& part, const Polyline& line, ShapeWriter& writer)
{
    const float half = part.Width / 2;
    std::vector<Vector2> section = part.Section;
    // A raised line has two sides and a top but no bottom; without height it is a flat strip.
    if (section.empty() && part.Height > 0)
        section = {{-half, 0}, {-half, part.Height}, {half, part.Height}, {half, 0}};
    else if (section.empty())
        section = {{-half, 0}, {half, 0}};

    // Past this test the step of the loop below is above zero, without which it would never end.
    if (!part.Dash || part.Dash->x <= 0 || part.Dash->y < 0)
        return writer.Sweep(line, section);
    const float length = line.Length();
    // Dashes of 2 with gaps of 1 on a line of 7 start at 0, 3 and 6.
    for (float from = 0; from < length; from += part.Dash->x + part.Dash->y)
    {
        writer.Sweep(line.Between(from, from + part.Dash->x), section);
        // The next dash begins with the next paint, so stripes alternate from dash to dash.
        std::ranges::rotate(writer.Paints, writer.Paints.begin() + 1);
    }
}

/// A sphere from the given latitude up to its pole.
void WriteGlobe(const ModelPart& part, const Vector3& radii, float lowest, ShapeWriter& writer)
{
    const int sides = SidesOr(part, 8);
    // With 8 sides a sphere gets 4 bands and a dome 2, which is also the least.
    const int bands = std::max(2, static_cast<int>(std::round(static_cast<float>(sides) * (90 - lowest) / 330)));
    std::vector<Vector2> profile;
    for (int band = 0; band < bands; ++band)
    {
        const float latitude =
            glm::radians(glm::mix(lowest, 90.0f, static_cast<float>(band) / static_cast<float>(bands)));
        // At a pole the cosine can come out just below zero, which would put the point across the
        // axis.
        profile.emplace_back(std::max(std::cos(latitude), 0.0f), std::sin(latitude));
    }
    // The pole is added by itself, so that it lies exactly on the axis.
    profile.emplace_back(0, 1);
    // The profile has radius 1, so three different radii stretch it into an ellipsoid.
    writer.Placement = glm::scale(writer.Placement, radii);
    writer.Lathe(profile, sides, part.Arc.x, part.Arc.y);
}

/// Turns the ground plane upright, so that z becomes y and what was raised comes towards -z.
Matrix4 Upright(const Matrix4& placement)
{
    return placement * glm::mat4_cast(FromEuler({-90, 0, 0}));
}

void WriteText(const ModelPart& part, ShapeWriter& writer)
{
    constexpr float LetterHeight = 6;
    constexpr float Advance = 6;
    constexpr float HalfStroke = 0.62f;
    const std::array<Vector2, 2> stroke = {{{-HalfStroke, 0}, {HalfStroke, 0}}};

    const Letters& letters = *Resources::LoadTable<Letters>("Models/Letters");
    const std::string text = part.Text.AsText();
    // Letters are drawn 6 units high and scaled to the part's height, or to 1 if it has none.
    writer.Placement =
        glm::scale(Upright(writer.Placement), Vector3((part.Height > 0 ? part.Height : 1) / LetterHeight));
    // Three letters start at -8, -2 and 4, so the row is centred for letters whose digits run from
    // 0 to 4.
    float left = 1 - Advance * static_cast<float>(text.size()) / 2;
    for (const char character : text)
    {
        const auto letter = letters.find(std::string(1, character));
        if (letter == letters.end())
            part.Text.Fail("there is no letter '" + std::string(1, character) + "'");
        // A letter is a list of two-digit points, with a slash between strokes. The added slash
        // ends the last stroke, which would otherwise not be drawn.
        std::istringstream words(letter->second + " /");
        Polyline line;
        for (std::string word; words >> word;)
        {
            if (word != "/")
            {
                // The first digit runs along the text and the second across it: "26" lies 2 from
                // the left edge, at z = 3.
                line.Points.emplace_back(left + static_cast<float>(word[0] - '0'), 0,
                                         static_cast<float>(word[1] - '0') - LetterHeight / 2);
                continue;
            }
            if (line.PieceCount() == 0)
                continue;
            // Open strokes get square ends, so that those which meet leave no notch.
            std::vector<Vector3>& points = line.Points;
            // A stroke that returns to its first point is a loop. The repeated point goes, since a
            // closed line joins its ends itself.
            line.IsClosed = points.front() == points.back();
            if (line.IsClosed)
                points.pop_back();
            else
            {
                points.front() += Normalized(points.front() - points[1]) * HalfStroke * 0.8f;
                // In a stroke of two points this reads the front just moved, which still lies on
                // the same line, so the direction holds.
                points.back() += Normalized(points.back() - points[points.size() - 2]) * HalfStroke * 0.8f;
            }
            writer.Sweep(line, stroke);
            line = {};
        }
        left += Advance;
    }
}

Matrix4 Moved(const Vector3& by)
{
    return glm::translate(Matrix4(1), by);
}

Matrix4 Turned(const Vector3& degrees)
{
    return glm::mat4_cast(FromEuler(degrees));
}

/// The raw numbers of this generator are the same everywhere, which a distribution's are not.
float Between(std::minstd_rand& dice, float low, float high)
{
    // There are 10,000 even steps, and `high` itself is never reached.
    return glm::mix(low, high, static_cast<float>(dice() % 10'000) / 10'000);
}

/// Of a few random spots, each copy takes the one farthest from the others, so that they spread without a pattern.
std::vector<Matrix4> Scattered(int count, Vector2 within, std::minstd_rand& dice)
{
    constexpr int Tries = 8;
    std::vector<Matrix4> places;
    for (int i = 0; i < count; ++i)
    {
        Vector3 best(0);
        // Below any squared distance, so the first spot is always taken, even on top of another
        // copy.
        float bestRoom = -1;
        for (int attempt = 0; attempt < Tries; ++attempt)
        {
            // Braces make the two draws run from left to right, so a seed gives the same spots
            // with every compiler; arguments in parentheses would not promise that.
            const Vector3 spot{Between(dice, -0.5f, 0.5f) * within.x, 0, Between(dice, -0.5f, 0.5f) * within.y};
            float room = std::numeric_limits<float>::max();
            for (const Matrix4& place : places)
                room = std::min(room, SquaredLength(Vector3(place[3]) - spot));
            if (room > bestRoom)
                std::tie(best, bestRoom) = std::pair(spot, room);
        }
        places.push_back(Moved(best));
    }
    return places;
}

/// The copies that stand at each of the part's points.
std::vector<Matrix4> Pattern(const ModelPart& part, std::minstd_rand& dice)
{
    const Vector3 step = part.Step.Points.empty() ? Vector3(1, 0, 0) : part.Step.Points.front();
    // Four copies stand at -1.5, -0.5, 0.5 and 1.5.
    const auto centred = [](int index, int count) {
        return static_cast<float>(index) - static_cast<float>(count - 1) / 2;
    };

    // Scatter, row, grid and path add up: a part that asks for several gets the copies of each.
    std::vector<Matrix4> places = Scattered(part.Scatter, part.Within, dice);
    // Height is not centred but climbs from 0, as stairs do: three copies with a step of (2, 0.5,
    // 0) stand at x -2, 0, 2 and y 0, 0.5, 1.
    for (int i = 0; i < part.Row; ++i)
        places.push_back(Moved(step * Vector3(centred(i, part.Row), i, centred(i, part.Row))));
    if (part.Grid)
        for (int z = 0; z < part.Grid->y; ++z)
            for (int x = 0; x < part.Grid->x; ++x)
                places.push_back(Moved(step * Vector3(centred(x, part.Grid->x), z, centred(z, part.Grid->y))));
    if (const Polyline path = Rounded(part, {part.Along.Points, part.IsClosed}); path.PieceCount() > 0)
    {
        // The spacing gives way so that copies meet both ends: a path of 10 with one every 3 has 3
        // gaps of 3.33. That makes 4 copies if open, but 3 if closed, where the last would stand
        // on the first.
        const int gaps = std::max(1, static_cast<int>(std::round(path.Length() / std::max(part.Every, 0.05f))));
        for (int i = 0; i < gaps + (path.IsClosed ? 0 : 1); ++i)
        {
            const auto [position, direction] =
                path.At(path.Length() * static_cast<float>(i) / static_cast<float>(gaps));
            // The direction is flattened, so that copies stay upright where the path climbs.
            places.push_back(Moved(position) * glm::mat4_cast(LookRotation({direction.x, 0, direction.z})));
        }
    }
    // A part without a pattern still stands once, unmoved.
    if (places.empty())
        places.emplace_back(1);
    return places;
}

}

Value Codec<PointList>::Write(const PointList& list, const WriteOptions& options)
{
    return WriteValue(list.Points, options);
}

void Codec<PointList>::Read(const Value& value, PointList& list, const ReadOptions&)
{
    list.Points.clear();
    // A first item that is no list means a single point: [1, 2] is one point, [[1, 2], [3, 4]] are
    // two.
    if (!value.Items().empty() && !value.Items().front().IsArray())
        return list.Points.push_back(ReadPoint(value));
    for (const Value& point : value.Items())
        list.Points.push_back(ReadPoint(point));
}

void ModelPart::WriteShape(ShapeWriter& writer) const
{
    const auto plan = [&](float width, float depth) { return Rounded(*this, Polyline::Rectangle(width, depth)); };
    const Vector2 taper = Taper.value_or(Vector2(1));

    // The order of these tests decides when a part sets several shapes. Wedge and Roof are prisms
    // whose depth tapers to 0.
    if (Box)
        writer.Prism(plan(Box->x, Box->z).Points, Box->y, taper);
    else if (Wedge)
        writer.Prism(plan(Wedge->x, Wedge->z).Points, Wedge->y, {taper.x, 0}, Wedge->z / 2);
    else if (Roof)
        writer.Prism(plan(Roof->x, Roof->z).Points, Roof->y, {taper.x, 0});
    else if (Rect)
        writer.Prism(plan(Rect->x, Rect->y).Points, Height, taper);
    else if (Sphere)
        WriteGlobe(*this, *Sphere, -90, writer);
    else if (Dome)
        WriteGlobe(*this, *Dome, 0, writer);
    else if (const std::optional<Vector2> size = Cylinder ? Cylinder : Cone)
    {
        // The profile starts and ends on the axis, which closes both ends. A taper of 0.5 brings a
        // cylinder of radius 2 to 1 at the top.
        const std::array<Vector2, 4> profile = {
            {{0, 0}, {size->x, 0}, {Cone ? 0 : size->x * taper.x, size->y}, {0, size->y}}};
        writer.Lathe(profile, SidesOr(*this, 8), Arc.x, Arc.y);
    }
    else if (!Lathe.empty())
        writer.Lathe(Lathe, SidesOr(*this, 8), Arc.x, Arc.y);
    else if (Disc)
    {
        // An open arc gets the centre as one more point, which makes it a slice of the disc.
        Polyline rim = ArcOf(*this, *Disc);
        if (!rim.IsClosed)
            rim.Points.emplace_back(0);
        writer.Prism(rim.Points, Height, taper);
    }
    else if (!Outline.Points.empty())
        writer.Prism(Rounded(*this, {Outline.Points, true}).Points, Height, taper);
    else if (!Profile.empty())
    {
        // The outline is laid on the ground with its y as z, then turned upright. Starting half
        // the width low centres the finished shape on z = 0.
        Polyline outline{{}, true};
        for (const Vector2& point : Profile)
            outline.Points.emplace_back(point.x, -Width / 2, point.y);
        writer.Placement = Upright(writer.Placement);
        writer.Prism(Rounded(*this, outline).Points, Width);
    }
    else if (Ring)
        WriteLine(*this, ArcOf(*this, *Ring), writer);
    else if (Frame)
        WriteLine(*this, plan(Frame->x, Frame->y), writer);
    else if (!Line.Points.empty())
        WriteLine(*this, Rounded(*this, {Line.Points, IsClosed}), writer);
    else if (!Text.IsNull())
        WriteText(*this, writer);
    else
    {
        // A part with no shape of its own also ends here; without beam points there are no rods,
        // and nothing is written.
        const Polyline rods = Polyline{Beam.Points, IsClosed}.Rounded(Round, 3);
        for (int i = 0; i < rods.PieceCount(); ++i)
            writer.Beam(rods.Points[i], rods.Points[(i + 1) % rods.Points.size()], Width, SidesOr(*this, 4));
    }
}

std::vector<Matrix4> ModelPart::Placements(unsigned seed) const
{
    // One generator serves all the points in turn, so each gets a scatter of its own, and the seed
    // alone decides the whole result.
    std::minstd_rand dice(seed);
    const Vector3 turn = Turn.IsNull()    ? Vector3(0)
                         : Turn.IsArray() ? ReadContent<Vector3>(Turn)
                                          : Vector3(0, Turn.AsFloat(), 0);
    // The pose is multiplied in last, so it acts on the shape first: scaled, then turned, and only
    // then moved to its place.
    const Matrix4 pose = glm::scale(Turned(turn), Scale);

    std::vector<Matrix4> places;
    for (const Vector3& point : At.Points.empty() ? std::vector{Vector3(0)} : At.Points)
        for (const Matrix4& copy : Pattern(*this, dice))
        {
            Matrix4 place = Moved(point + Vector3(0, Y, 0)) * copy;
            if (Wild > 0)
            {
                // Multiplied on the right, this turns a copy about its own spot and not about the
                // part's centre. A Wild of 0.2 then scales it by 0.8 to 1.2.
                place *= Turned({0, Between(dice, 0, 360), 0});
                place = glm::scale(place, Vector3(Between(dice, 1 - Wild, 1 + Wild)));
            }
            places.push_back(place * pose);
        }

    // Multiplied on the left, the change swings whole placements about the part's origin. The
    // count is fixed beforehand because the list grows meanwhile.
    const auto addCopies = [&](const Matrix4& change, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i)
            places.push_back(change * places[i]);
    };
    const std::size_t originals = places.size();
    // Only the originals are turned: Around 4 adds them at 90, 180 and 270 degrees, and turning
    // the growing list would double it each time.
    for (int i = 1; i < Around; ++i)
        addCopies(Turned({0, 360.0f * static_cast<float>(i) / static_cast<float>(Around), 0}), originals);
    // Mirrors take everything so far, so one copy with both x and z becomes two and then four.
    if (Mirror.find('x') != std::string::npos)
        addCopies(glm::scale(Matrix4(1), {-1, 1, 1}), places.size());
    if (Mirror.find('z') != std::string::npos)
        addCopies(glm::scale(Matrix4(1), {1, 1, -1}), places.size());
    return places;
}

}
