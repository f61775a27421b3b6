// The player's fingers.

#include "play/touch.h"

#include "engine/canvas/scroll_rect.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "platform/phone/application.h"
#include "play/game.h"
#include "play/screen_view.h"
#include "play/target.h"

namespace Play
{
using namespace Engine;

namespace
{

constexpr double ArrivalSeconds = 5;
constexpr double RestSeconds = 1; // what bobs or walks never rests, and is tapped in motion
constexpr double AfterTapSeconds = 0.3;
constexpr double GestureSeconds = 0.4;
constexpr float StillPixels = 0.5f;

// Scrolls for the first of the target's nodes that lies in an enabled list, and leaves the others
// alone. Where lists are nested, each one above the node is scrolled, the inner one first.
void ScrollIntoView(const Target& target)
{
    for (Node* node : target.Nodes())
    {
        auto* rect = node->GetComponent<RectTransform>();
        bool scrolled = false;
        for (const Node* above = node->Parent(); rect && above; above = above->Parent())
        {
            auto* list = above->GetComponent<ScrollRect>();
            // The node must be part of what the list scrolls; something beside the content, though
            // below the list, would not move with it.
            if (!list || !list->IsEnabled() || !node->IsUnder(list->Content().GetNode()))
                continue;
            list->Reveal(*rect);
            scrolled = true;
        }
        if (scrolled)
            return;
    }
}

// Unlike TakeTouchPoint, this asks only that the target is visible, not that a finger would reach
// it.
Vector2 Middle(const Target& target)
{
    if (const auto position = target.Position())
        return *position;
    const ScreenView view;
    const std::vector<Node*> visible = view.Visible(target);
    if (visible.empty())
        Fail("{}", view.WhyUnreachable(target));
    return view.Area(*visible.front())->Center();
}

void RequireInFront()
{
    if (Platform::Application::IsPaused())
        Fail("the game is in the background; `resume` it first");
}

/// Moves each finger in a straight line, from where it is down already.
void Slide(Call& call, std::span<const Vector2> from, std::span<const Vector2> to)
{
    const double seconds = call.TakeIf("during") ? call.Seconds() : GestureSeconds;
    // The default of 0.4 seconds at 30 frames per second makes 12 frames. At least one is needed,
    // or `during 0` would not move the finger at all.
    const int frames = std::max(1, static_cast<int>(seconds * call.State.FrameRate));
    for (int frame = 1; frame <= frames; ++frame)
    {
        // The index is also the finger's id, so `from` and `to` must be equally long and in the
        // order in which the fingers went down. Mixing from the start point makes the last frame
        // land exactly on `to`.
        for (std::size_t i = 0; i < from.size(); ++i)
            Input::FeedFingerMove(static_cast<int>(i), glm::mix(from[i], to[i], static_cast<float>(frame) / frames));
        call.Game().Step();
    }
}

void Release(Call& call)
{
    for (const Touch& touch : Input::Touches())
    {
        if (!touch.IsOver())
            Input::FeedFingerUp(touch.FingerId, touch.Position);
    }
    call.Game().Step();
}

Vector2 Press(Call& call)
{
    const Vector2 point = TakeTouchPoint(call);
    Input::FeedFingerDown(0, point);
    call.Game().Step();
    return point;
}

void Hold(Call& call)
{
    Press(call);
    // The time is read only now because it follows the target in the line, and Press takes the
    // target.
    call.Game().StepSeconds(call.Seconds());
    Release(call);
}

/// Takes `to TARGET` or `by X Y`.
void Move(Call& call)
{
    if (Input::TouchCount() == 0)
        Fail("no finger is down");
    const Vector2 from = Input::GetTouch(0).Position;
    Vector2 to = from;
    if (call.TakeIf("to"))
        to = Middle(Target::Read(call));
    else if (call.TakeIf("by"))
    {
        to.x += static_cast<float>(call.Number()) * Screen::Size().x;
        // Scripts count y downwards and the screen counts it upwards, hence the minus: `by 0 0.25`
        // on a height of 960 lowers y by 240 pixels.
        to.y -= static_cast<float>(call.Number()) * Screen::Size().y;
    }
    else
        Fail("say where: `to TARGET` or `by X Y`");
    Slide(call, {&from, 1}, {&to, 1});
}

void Drag(Call& call, bool rests)
{
    Press(call);
    Move(call);
    // Frames without movement let the finger come to rest before it lifts. Without them the lift
    // follows straight on the last move, which is what a fling wants.
    if (rests)
        call.Game().StepSeconds(AfterTapSeconds);
    Release(call);
}

void Pinch(Call& call)
{
    const Vector2 centre = TakeTouchPoint(call);
    const auto fingers = [&](double distance) {
        // Half the distance goes to either side of the centre: 0.2 on a width of 540 puts the
        // fingers 54 pixels left and right of it, 108 apart.
        const Vector2 half(static_cast<float>(distance) * Screen::Size().x / 2, 0);
        return std::array{centre - half, centre + half};
    };
    const auto from = fingers(call.Number());
    const auto to = fingers(call.Number());
    Input::FeedFingerDown(0, from[0]);
    Input::FeedFingerDown(1, from[1]);
    call.Game().Step();
    Slide(call, from, to);
    Release(call);
}

void Back(Call& call)
{
    RequireInFront();
    Input::FeedBackKey();
    call.Game().StepSeconds(AfterTapSeconds);
}

void Reveal(Call& call)
{
    const Target target = Target::Read(call);
    ScrollIntoView(target);
    // The new scroll position needs a frame before it is looked at. Middle is then called only
    // because it fails if the target still does not show.
    call.Game().Step();
    Middle(target);
}

// The handlers take their words in the order of the usage text. `press` leaves finger 0 down
// between lines, which is what `move` and `release` build on.
const Command commands[] = {
    {"tap [over] TARGET", "tap it; fails if it stays hidden or covered",
     [](Call& call) { Tap(call.Game(), TakeTouchPoint(call)); }},
    {"hold TARGET TIME", "press it for that long", Hold},
    {"drag TARGET to TARGET|by X Y [during TIME]", "slide, rest and let go", [](Call& call) { Drag(call, true); }},
    {"fling TARGET to TARGET|by X Y [during TIME]", "slide and let go in motion",
     [](Call& call) { Drag(call, false); }},
    {"pinch TARGET FROM TO [during TIME]", "two fingers, their distance as a share of the width", Pinch},
    {"press TARGET", "put a finger down and leave it there", Press},
    {"move to TARGET|by X Y [during TIME]", "slide the finger that is down", Move},
    {"release", "lift the finger", Release},
    {"back", "press the back key", Back},
    {"reveal TARGET", "scroll its list until it shows", Reveal},
};

}

Vector2 TakeTouchPoint(Call& call)
{
    RequireInFront();
    // `over` accepts a covered target and does not wait for it to appear or to rest.
    if (call.TakeIf("over"))
        return Middle(Target::Read(call));
    const Target target = Target::Read(call);
    if (const auto position = target.Position())
        return *position;

    std::optional<Vector2> point;
    int framesInReach = 0;
    // Runs once per try with a new view, since the last one is stale after a step. It is done when
    // the point has moved less than half a pixel since the try before, or after more than a
    // second's worth of tries in reach: at 30 frames per second, the 31st that was not still.
    const auto ready = [&] {
        const ScreenView view;
        // When the target is out of reach this also clears the point, so the next one found is not
        // compared with an old one.
        const std::optional<Vector2> before = std::exchange(point, view.TouchPoint(target));
        if (!point)
        {
            ScrollIntoView(target);
            return false;
        }
        return (before && glm::distance(*before, *point) < StillPixels) ||
               ++framesInReach > RestSeconds * call.State.FrameRate;
    };
    // Running out of time is no failure if the last try found a point, so there is always one to
    // return below.
    if (!call.Game().StepUntil(ready, ArrivalSeconds) && !point)
        Fail("{}", ScreenView().WhyUnreachable(target));
    return *point;
}

void Tap(Game& game, Vector2 point)
{
    Input::FeedFingerDown(0, point);
    // The step between down and up gives the game a frame in which the finger is down.
    game.Step();
    Input::FeedFingerUp(0, point);
    game.StepSeconds(AfterTapSeconds);
}

}
