// Looking at the screen, and putting content on it by hand.

#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/text.h"
#include "engine/core/screen.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "platform/files.h"
#include "platform/window/command_line.h"
#include "play/game.h"
#include "play/screen_view.h"
#include "play/target.h"

#include <charconv>

namespace Play
{
using namespace Engine;

namespace
{

constexpr int StageOrder = 1000;
// Seconds of the game's stepped clock, not of real time.
constexpr double LoadSeconds = 10;

// Takes the first match when several are visible. The failure has a type of its own,
// `NothingToRead`, and carries the view's reason why the target cannot be reached.
Node& TakeVisible(Call& call, const ScreenView& view)
{
    const Target target = Target::Read(call);
    const std::vector<Node*> visible = view.Visible(target);
    if (visible.empty())
        throw NothingToRead(view.WhyUnreachable(target));
    return *visible.front();
}

void CheckTexts(Call&)
{
    // Collects the faults before failing, so one run names them all.
    std::string faults;
    for (const std::string& fault : ScreenView().TextFaults())
        faults += "\n    " + fault;
    if (!faults.empty())
        Fail("faulty texts:{}", faults);
}

void Screenshot(Call& call)
{
    // The picture is saved and its path printed before the check, so it is there to look at when
    // the texts turn out faulty.
    fmt::print("{}\n", call.Game().Screenshot(call.Text()).string());
    if (!call.TakeIf("unchecked"))
        CheckTexts(call);
}

void List(Call& call)
{
    const ScreenView view;
    fmt::print("{}", view.Describe(call.AtEnd() ? nullptr : &TakeVisible(call, view)));
}

void PrintTree(const Node& node, int depth, int deepest)
{
    // The empty string padded to twice the depth makes the indent. A deepest level of 0 prints the
    // node alone.
    fmt::print("{:{}}{}{}\n", "", depth * 2, node.Name(), node.IsActive() ? "" : " (inactive)");
    for (const Node* child : node.Children())
    {
        if (depth < deepest)
            PrintTree(*child, depth + 1, deepest);
    }
}

void Tree(Call& call)
{
    const std::vector<Node*> nodes = Target::Read(call).Nodes();
    if (nodes.empty())
        Fail("nothing active matches");
    // Only the first match is printed, three levels down unless a depth is given.
    PrintTree(*nodes.front(), 0, call.AtEnd() ? 3 : call.Integer());
}

void Size(Call& call)
{
    const auto size = Platform::WindowSize::Parse(call.Text());
    // Stored even while no game runs, so that the next launch opens at this size. A running game
    // is resized at once and gets two frames before the next line looks at it.
    call.State.Width = size.Width;
    call.State.Height = size.Height;
    if (!call.IsGameRunning())
        return;
    call.Game().Resize();
    call.Game().Step(2);
}

void LoadScene(Call& call)
{
    const auto loading = Scenes::LoadAsync(call.Text());
    if (!call.Game().StepUntil([&] { return loading->IsDone(); }, LoadSeconds))
        Fail("the scene did not load");
    // One more frame once loading is done, so the next line does not see the scene before a frame
    // has run with it.
    call.Game().Step();
}

void Show(Call& call)
{
    // Static, so that the next `show` finds the stage that the last one left and removes it. It
    // lives as long as the game's process, and a new launch begins without one.
    static Handle<Node> stage;
    if (stage)
        stage->Destroy();
    stage = Node::Create("Stage");
    stage->AddComponent<Canvas>().SortingOrder = StageOrder;
    // Activated explicitly, so a template that is stored inactive shows too.
    Template(call.Text()).Instantiate(stage.Get()).SetActive(true);
    call.Game().Step();
}

void Provide(Call& call)
{
    const std::string resource = call.Text();
    const std::filesystem::path file = call.Path();
    // The text is read now; a later change to the file needs another `provide`.
    const std::optional<std::string> text = Platform::Files::Read(file);
    if (!text)
        Fail("there is no file {}", file.string());
    Resources::Provide(resource, *text);
}

std::string TextOf(Call& call)
{
    const ScreenView view;
    return view.TextOf(TakeVisible(call, view));
}

std::string NumberIn(Call& call)
{
    const std::string text = TextOf(call);
    std::size_t start = text.find_first_of("0123456789[");
    // For "[coin2] 1.5K" the search stops at the bracket, jumps to its end and finds the 1, not
    // the 2. A bracket that is never closed ends the search without a number.
    while (start != std::string::npos && text[start] == '[') // the name of an inline sprite may hold a digit
        start = text.find_first_of("0123456789[", text.find(']', start));
    if (start == std::string::npos)
        throw NothingToRead(fmt::format("there is no number in \"{}\"", text));
    double number = 0;
    const char* end =
        std::from_chars(text.data() + start, text.data() + text.size(), number, std::chars_format::fixed).ptr;
    // At the end of the text this reads the terminating zero of the string, which matches no
    // suffix. The suffix must follow the digits directly.
    const std::size_t suffix = std::string_view("KMBT").find(*end);
    // K is at index 0 and gives 1000 to the power 1, M the power 2: "1.5K" becomes 1500 and "2M"
    // 2000000.
    return Answer(suffix == std::string::npos ? number : number * std::pow(1000, suffix + 1));
}

std::string Enabled(Call& call)
{
    const Node& node = TakeVisible(call, ScreenView());
    // Looks at and below the target first, then above it, so both a group around a button and the
    // label inside one will do.
    const Button* button = node.GetComponentInChildren<Button>();
    if (!button)
        button = node.GetComponentInParent<Button>();
    if (!button)
        Fail("{} is not a button", node.Path());
    return Answer(button->AcceptsClicks());
}

Vector2 Place(Call& call)
{
    const ScreenView view;
    // One view serves both calls, so the node just found visible has an area in it.
    const Vector2 share = view.Area(TakeVisible(call, view))->Center() / Screen::Size();
    // Shares of the screen count up from the bottom, so y is turned over: a middle at (270, 1440)
    // on a screen of 1080 by 1920 gives 0.25 and 0.25.
    return {share.x, 1 - share.y};
}

// `size` is marked `Needs::Nothing` because it can work on the state alone; `Screenshot`,
// `LoadScene` and `Show` reach for the running game.
const Command commands[] = {
    {"screenshot NAME [unchecked]", "save a picture, then check the texts", Screenshot},
    {"check-texts", "fail on a text that is clipped, or shows a term or a {0}", CheckTexts},
    {"list [TARGET]", "print the texts and tappable things on screen", List},
    {"tree TARGET [DEPTH]", "print the nodes below it", Tree},
    {"size WxH", "resize the screen", Size, Needs::Nothing},
    {"load-scene NAME", "add a scene, to look at it after `launch empty`", LoadScene},
    {"show TEMPLATE", "put an interface template on a canvas of its own, in place of the last", Show},
    {"provide RESOURCE FILE", "put a file in front of those under assets/", Provide},
    {"use-texts LANGUAGE", "switch the text table without telling the game",
     [](Call& call) { Localization::SetLanguage(call.Text()); }},
};

// `visible` and `count` answer 0 when nothing matches, which lets a condition wait for something
// to appear or go. `enabled`, `text`, `number`, `x` and `y` go through `TakeVisible` and throw
// instead.
const Probe probes[] = {
    {"visible TARGET", "how many of it show, covered or not",
     [](Call& call) { return Answer(ScreenView().Visible(Target::Read(call)).size()); }},
    {"count TARGET", "how many of it are active, on screen or not",
     [](Call& call) { return Answer(Target::Read(call).Nodes().size()); }},
    {"tappable TARGET", "whether a finger would reach it",
     [](Call& call) { return Answer(ScreenView().TouchPoint(Target::Read(call)).has_value()); }},
    {"enabled TARGET", "whether the button accepts clicks", Enabled},
    {"text TARGET", "the labels on and below it, joined by blanks", TextOf},
    {"number TARGET", "the first number in that text, with its K, M, B or T", NumberIn},
    {"x TARGET", "its middle, from 0 at the left to 1", [](Call& call) { return Answer(Place(call).x); }},
    {"y TARGET", "its middle, from 0 at the top to 1", [](Call& call) { return Answer(Place(call).y); }},
    {"scene NAME", "whether that scene is loaded",
     [](Call& call) { return Answer(Scenes::Find(call.Text()) != nullptr); }},
    {"term TERM", "its text in the current language", [](Call& call) { return Localization::Translate(call.Text()); }},
};

}
}
