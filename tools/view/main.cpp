// harbourdale-view: draws models, templates and scenes into a PNG file, with no window. See docs/models.md.

#include "engine/canvas/canvas.h"
#include "engine/core/errors.h"
#include "engine/core/frame.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/figure.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/render/offscreen_context.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <sstream>

using namespace Engine;

namespace
{

// Also thrown as the error for a wrong command line, so `main` prints it and returns 1.
constexpr const char* Usage = R"(usage: harbourdale-view [options] SUBJECT...

A subject is a path under assets/, such as models/kit/tree, templates/Guests/Plain or scenes/Map0; a folder stands for
all that is in it, A+B shows both at once, and A?level=2&x=1 sets parameters. Several
subjects, places or times make a contact sheet.

  --out FILE       the picture to write (view.png)
  --size WxH       of each picture (540x960 with --at, else squares that suit the sheet)
  --at X,Z         the ground point in the middle of the picture; may be repeated (the subject fills the picture)
  --distance D     from that point to the camera (340; the game zooms from 200 to 450)
  --pitch DEGREES  --yaw DEGREES  --fov DEGREES
  --time SECONDS   how long the subject has been running; may be repeated (0)
  --ground COLOUR  a floor under the subject, or none (grass; none under a scene)
  --columns N      of the sheet
  --frames N       draws each picture N times and prints the time that one takes
)";

// What the command line asks for. No `Size` and a `Columns` of 0 leave the choice to `DrawSheet`;
// `Frames` of 0 means no timing. Angles are in degrees.
struct Options
{
    std::vector<std::string> Subjects;
    std::string Out = "view.png";
    std::optional<Vector2Int> Size;
    // An entry without a value frames the subject itself instead of a ground point.
    std::vector<std::optional<Vector2>> Places;
    std::vector<float> Times;
    float Distance = 340;
    float Pitch = 48;
    float Yaw = -25;
    float FieldOfView = 28;
    std::string Ground = "grass";
    int Columns = 0;
    int Frames = 0;
};

// Takes "3,4" as well as "540x960", since it serves both places and sizes. The stream reads the
// separator as a single character between the numbers.
Vector2 ReadPair(const std::string& text)
{
    Vector2 pair;
    char separator = 0;
    const std::size_t middle = text.find_first_of(",x");
    if (middle == std::string::npos || !(std::istringstream(text) >> pair.x >> separator >> pair.y))
        throw std::runtime_error("'" + text + "' is not a pair of numbers");
    return pair;
}

Options ParseArguments(std::span<char*> arguments)
{
    Options options;
    // Each entry writes straight into `options`. A repeated flag replaces the earlier value,
    // except --at and --time, which collect theirs.
    const std::map<std::string, std::function<void(const std::string&)>> flags = {
        {"--out", [&](auto& value) { options.Out = value; }},
        {"--size", [&](auto& value) { options.Size = ReadPair(value); }},
        {"--at", [&](auto& value) { options.Places.push_back(ReadPair(value)); }},
        {"--time", [&](auto& value) { options.Times.push_back(std::stof(value)); }},
        {"--distance", [&](auto& value) { options.Distance = std::stof(value); }},
        {"--pitch", [&](auto& value) { options.Pitch = std::stof(value); }},
        {"--yaw", [&](auto& value) { options.Yaw = std::stof(value); }},
        {"--fov", [&](auto& value) { options.FieldOfView = std::stof(value); }},
        {"--ground", [&](auto& value) { options.Ground = value; }},
        {"--columns", [&](auto& value) { options.Columns = std::stoi(value); }},
        {"--frames", [&](auto& value) { options.Frames = std::stoi(value); }},
    };
    for (std::size_t i = 0; i < arguments.size(); ++i)
    {
        std::string word = arguments[i];
        // The next word is taken as the value whatever it looks like, so that "--yaw -25" and
        // "--at -5,3" work. A flag at the very end has no value; it falls through to the test for
        // a dash and shows the usage.
        if (const auto flag = flags.find(word); flag != flags.end() && i + 1 < arguments.size())
        {
            flag->second(arguments[++i]);
            continue;
        }
        if (word.starts_with('-'))
            throw std::runtime_error(Usage);
        // Paths completed by a shell work too: "assets/models/kit/tree.yaml" becomes
        // "models/kit/tree".
        if (word.starts_with("assets/"))
            word.erase(0, word.find('/') + 1);
        // Cuts from the last dot or slash, which is the start of ".yaml" in one case and the
        // closing slash in the other.
        if (word.ends_with(".yaml") || word.ends_with('/'))
            word.erase(word.find_last_of("./"));
        // A folder becomes one subject for each file listed in it. A word with nothing listed is
        // taken as a subject itself.
        const std::vector<std::string> inside = Resources::List(word, ".yaml");
        for (const std::string& file : inside)
            options.Subjects.push_back(word + "/" + file);
        if (inside.empty())
            options.Subjects.push_back(word);
    }
    if (options.Subjects.empty())
        throw std::runtime_error(Usage);
    if (options.Times.empty())
        options.Times = {0};
    // `DrawSheet` runs each subject forward only, so the times must rise.
    std::ranges::sort(options.Times);
    return options;
}

/// For "Path?a=1&b=2", the path of a file that includes Path with those parameters.
std::string WithParameters(const std::string& kind, const std::string& path)
{
    const std::size_t mark = path.find('?');
    if (mark == std::string::npos)
        return path;
    // Rewrites the parameters as the inside of a YAML map: "level=2&x=1" becomes "level: 2, x: 1".
    std::string parameters;
    for (const char character : path.substr(mark + 1))
        parameters += character == '=' ? ": " : character == '&' ? ", " : std::string(1, character);
    // The name keeps the question mark and all that follows, so one subject with different
    // parameters gives different files. The tripled braces print one literal pair around the
    // parameters.
    Resources::Provide(kind + "/" + path + ".yaml",
                       fmt::format("use: {}\nwith: {{{}}}", path.substr(0, mark), parameters));
    return path;
}

// Puts all subjects of an "A+B" list on the same stage. The first folder of each is its kind:
// "templates/Guests/Plain" is the template "Guests/Plain". Anything but a model is built as a tree
// of nodes.
void Show(const std::string& subjects, Node& stage)
{
    std::istringstream list(subjects);
    for (std::string subject; std::getline(list, subject, '+');)
    {
        const std::string kind = subject.substr(0, subject.find('/'));
        const std::string path = WithParameters(kind, subject.substr(subject.find('/') + 1));
        if (kind != "models")
        {
            Node& tree = TreeBuilder::Build(Resources::LoadContent(kind, path));
            // Canvas elements that come without a canvas get one as their parent; other trees
            // stand directly on the stage.
            const bool needsCanvas = tree.GetComponentInChildren<CanvasElement>(Search::IncludeInactive) &&
                                     !tree.GetComponentInChildren<Canvas>();
            tree.SetActive(true);
            TreeBuilder::Place(tree,
                               needsCanvas ? &Node::Create("Canvas", &stage).AddComponent<Canvas>().GetNode() : &stage);
            continue;
        }
        // A model is only a mesh, so it needs a node and a renderer to be seen.
        auto& renderer = Node::Create(path, &stage).AddComponent<MeshRenderer>();
        renderer.SetMesh(Models::Load(path));
        renderer.Shadow = ShadowKind::Cast;
    }
}

// The box around all meshes and figures in world space. A stage with neither gets a box of 10
// units around the origin, so that `Aim` has something to frame.
Bounds BoundsOf(const Node& stage)
{
    Bounds bounds;
    for (const MeshRenderer* renderer : stage.GetComponentsInChildren<MeshRenderer>())
        bounds.Add(renderer->WorldBounds());
    for (const Figure* figure : stage.GetComponentsInChildren<Figure>())
        bounds.Add(figure->GetMesh()->Bounds().Transformed(figure->GetNode().WorldMatrix()));
    return bounds.IsEmpty() ? Bounds{Vector3(-5), Vector3(5)} : bounds;
}

void AddFloor(Node& stage, const std::string& color, float height)
{
    Node& floor = Node::Create("Floor", &stage);
    floor.SetLocalPosition({0, height, 0});
    floor.AddComponent<MeshRenderer>().SetMesh(Models::Build(Value::Object({{"rect", 2000}, {"color", color}})));
}

// Points the camera at a ground point from the chosen distance, or at the middle of the subject
// from as far away as the subject needs to fit.
void Aim(Camera& camera, const Options& options, const std::optional<Vector2>& place, const Bounds& subject)
{
    const Quaternion rotation = FromEuler({options.Pitch, options.Yaw, 0});
    const Vector3 target = place ? Vector3(place->x, 0, place->y) : subject.Center();
    // Turns the subject's size into the camera's axes, to learn how wide and high it looks from
    // there. The box reaches from minus to plus the full size, twice too large, hence the half.
    const Vector2 half =
        Bounds{-subject.Size(), subject.Size()}.Transformed(glm::mat4_cast(glm::inverse(rotation))).Max / 2.0f;
    // A wide subject is limited by the picture's width: at 540x960 a half width of 4 needs a half
    // height of 4 * 960 / 540, about 7.1. The factor adds a margin of 5%.
    const float halfHeight = std::max(half.y, half.x * Screen::Size().y / Screen::Size().x) * 1.05f;
    // With a field of view of 28 degrees a half height of 5 gives 5 / tan(14), about 20 units.
    const float distance = place ? options.Distance : halfHeight / std::tan(glm::radians(options.FieldOfView / 2));
    camera.FieldOfView = options.FieldOfView;
    // The clip planes follow the distance, so that tiny and huge subjects both fit between them:
    // at 340 they lie at 42.5 and 1700.
    camera.NearClip = distance / 8;
    camera.FarClip = distance * 5;
    camera.GetNode().SetRotation(rotation);
    // Steps back from the target against the direction of view, which is the camera's positive z
    // axis.
    camera.GetNode().SetPosition(target - rotation * Vector3(0, 0, distance));
}

// The mean over all rounds, including the screenshot that each one takes. `frames` must be above
// 0, which the caller checks.
double MillisecondsPerFrame(Graphics& graphics, int frames)
{
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < frames; ++frame)
    {
        graphics.DrawFrame();
        graphics.Screenshot();
    }
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / frames;
}

// Draws one picture for every combination of subject, time and place, in that order of nesting.
// Takes its own copy of the options, because it fills in the places.
void DrawSheet(Options options)
{
    constexpr float FrameSeconds = 1.0f / 30;
    const bool hasPlaces = !options.Places.empty();
    // Without --at this adds a single empty place, so the loop below still runs once and frames
    // the subject.
    options.Places.resize(std::max<std::size_t>(options.Places.size(), 1));
    const auto count = static_cast<int>(options.Subjects.size() * options.Places.size() * options.Times.size());
    // Without places the sheet is about as wide as high: 9 pictures make 3 columns, 10 make 4.
    const int columns = options.Columns > 0 ? options.Columns
                        : hasPlaces         ? std::min(count, 4)
                                            : static_cast<int>(std::ceil(std::sqrt(count)));
    // One column gives squares of 900 pixels, three give 1600 / 3 = 533.
    const Vector2Int size =
        options.Size.value_or(hasPlaces ? Vector2Int(540, 960) : Vector2Int(std::min(900, 1600 / columns)));
    Screen::Resize(size.x, size.y);
    // The number of rows is rounded up: 10 pictures in 4 columns need (10 + 3) / 4 = 3.
    Bitmap sheet(size.x * columns, size.y * ((count + columns - 1) / columns));

    // Declared before `graphics`, so that it is destroyed after it.
    const OffscreenContext context;
    Graphics graphics;
    Camera& camera = Node::Create("Viewer").AddComponent<Camera>();
    int cell = 0;
    for (const std::string& subject : options.Subjects)
    {
        Node& stage = Node::Create("Stage");
        Show(subject, stage);
        // Cameras that a subject brings along would compete with the viewer's.
        for (Camera* own : stage.GetComponentsInChildren<Camera>())
            own->SetEnabled(false);
        // Measured before the floor is added, whose 2000 units would count as part of the subject.
        // Taken once, so all times share the same framing.
        const Bounds bounds = BoundsOf(stage);
        // The floor lies just below the lowest point, so that flat undersides do not flicker
        // against it. A subject that floats still has its floor near height 0.
        if (options.Ground != "none" && !subject.starts_with("scenes/"))
            AddFloor(stage, options.Ground, std::min(bounds.Min.y, 0.0f) - 0.02f);

        float now = 0;
        for (const float time : options.Times)
        {
            // Goes on from the previous time instead of starting over. The half step absorbs
            // rounding: 1 s takes 30 steps, and 0 s none.
            for (; now < time - FrameSeconds / 2; now += FrameSeconds)
                Frame::Step(FrameSeconds);
            for (const std::optional<Vector2>& place : options.Places)
            {
                Aim(camera, options, place, bounds);
                // The first frame also draws the shadows, which later ones keep.
                graphics.DrawFrame();
                graphics.DrawFrame();
                // Fills the sheet row by row: with 4 columns, cell 5 lands in column 1 of row 1.
                // The print below moves `cell` on, so it must come after this, and its numbers
                // start at 1.
                sheet.Paste(graphics.Screenshot(), cell % columns * size.x, cell / columns * size.y);
                fmt::print("{:3} {}: {} triangles, {} draw calls", ++cell, subject, graphics.Counts().Triangles,
                           graphics.Counts().DrawCalls);
                fmt::print("{}\n", options.Frames > 0
                                       ? fmt::format(", {:.1f} ms", MillisecondsPerFrame(graphics, options.Frames))
                                       : "");
            }
        }
        // Clears the stage, or the next subject would stand among this one.
        stage.Destroy();
    }
    sheet.SavePng(options.Out);
}

}

int main(int count, char** arguments)
{
    int status = 0;
    try
    {
        DrawSheet(ParseArguments({arguments + 1, arguments + count}));
    }
    catch (const std::exception& failure)
    {
        fmt::print(stderr, "{}\n", failure.what());
        status = 1;
    }
    // Reached after success and failure alike. The graphics and their context are gone by then, as
    // they are local to `DrawSheet`.
    Frame::Shutdown();
    return status;
}
