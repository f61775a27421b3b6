/*
 * Turns queued reports of fingers and the back key into a picture that holds still for a frame.
 * The feed functions only add to the queue. Advance removes finished touches, sets the others to
 * rest and applies queued changes until one does not fit into this frame; that one and all behind
 * it wait. Readers look only at the result.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <deque>
#include <vector>

namespace Engine
{
namespace
{
struct InputState
{
    std::deque<Touch> Fed;
    int FedBackKeys = 0;
    std::vector<Touch> Touches;
    Vector2 Mouse{0};
    bool Back = false;
    // Serves as a counter: a use count of 1 means that nobody but this state holds it, so the back
    // key is not blocked.
    std::shared_ptr<void> BackKeyBlock = std::make_shared<bool>();
};

InputState state;

// False when the change has to wait for the next frame.
bool Apply(const Touch& change)
{
    auto& touches = state.Touches;
    if (change.Phase == TouchPhase::Canceled)
    {
        // Waits while any finger has just come down, so that its Began is seen for a frame before
        // the cancel.
        if (std::ranges::count(touches, TouchPhase::Began, &Touch::Phase) > 0)
            return false;
        for (Touch& touch : touches)
            touch.Phase = touch.IsOver() ? touch.Phase : TouchPhase::Canceled;
        return true;
    }

    const auto touch = std::ranges::find(touches, change.FingerId, &Touch::FingerId);
    if (touch == touches.end())
    {
        if (change.Phase == TouchPhase::Began)
            touches.push_back(change);
        // A move or release of an unlisted finger is used up without effect. Refusing it would
        // block the queue for good.
        return true;
    }
    // A press fed together with its release shows as Began in this frame and Ended in the next. A
    // finger that is over likewise has to be removed before it can come down again.
    if (touch->Phase == TouchPhase::Began || touch->IsOver())
        return false;
    // The movement gets its own frame before the release.
    if (change.Phase == TouchPhase::Ended && touch->Phase == TouchPhase::Moved)
        return false;

    if (change.Phase == TouchPhase::Ended)
        touch->Phase = TouchPhase::Ended;
    else if (change.Position != touch->Position)
        touch->Phase = TouchPhase::Moved;
    // Moves within one frame add up: from 10 to 14 to 20 gives a delta of 10. This has to come
    // before the position is overwritten.
    touch->Delta += change.Position - touch->Position;
    touch->Position = change.Position;
    return true;
}

const Touch* FingerOf(MouseButton button)
{
    // The button's number is an index into the list, so when the first finger leaves, the second
    // becomes the primary button.
    const auto index = static_cast<size_t>(button);
    return index < state.Touches.size() ? &state.Touches[index] : nullptr;
}
}

std::span<const Touch> Input::Touches()
{
    return state.Touches;
}

int Input::TouchCount()
{
    return static_cast<int>(state.Touches.size());
}

const Touch& Input::GetTouch(int index)
{
    return state.Touches.at(index);
}

bool Input::BackPressed()
{
    return state.Back && state.BackKeyBlock.use_count() == 1;
}

std::shared_ptr<void> Input::BlockBackKey()
{
    return state.BackKeyBlock;
}

Vector2 Input::MousePosition()
{
    return state.Mouse;
}

bool Input::GetMouseButton(MouseButton button)
{
    const Touch* finger = FingerOf(button);
    return finger && !finger->IsOver();
}

bool Input::GetMouseButtonDown(MouseButton button)
{
    const Touch* finger = FingerOf(button);
    return finger && finger->Phase == TouchPhase::Began;
}

bool Input::GetMouseButtonUp(MouseButton button)
{
    const Touch* finger = FingerOf(button);
    return finger && finger->IsOver();
}

void Input::FeedFingerDown(int fingerId, Vector2 position)
{
    state.Fed.push_back({.FingerId = fingerId, .Position = position, .Phase = TouchPhase::Began});
}

void Input::FeedFingerMove(int fingerId, Vector2 position)
{
    state.Fed.push_back({.FingerId = fingerId, .Position = position, .Phase = TouchPhase::Moved});
}

void Input::FeedFingerUp(int fingerId, Vector2 position)
{
    state.Fed.push_back({.FingerId = fingerId, .Position = position, .Phase = TouchPhase::Ended});
}

void Input::FeedCancel()
{
    state.Fed.push_back({.Phase = TouchPhase::Canceled});
}

void Input::FeedBackKey()
{
    ++state.FedBackKeys;
}

void Input::Advance()
{
    // Finished touches have been visible for one frame. They go before the queue is applied, which
    // makes room for a new press with the same id.
    std::erase_if(state.Touches, [](const Touch& touch) { return touch.IsOver(); });
    for (Touch& touch : state.Touches)
    {
        touch.Phase = TouchPhase::Stationary;
        touch.Delta = Vector2(0);
    }
    while (!state.Fed.empty() && Apply(state.Fed.front()))
        state.Fed.pop_front();
    if (!state.Touches.empty())
        state.Mouse = state.Touches.front().Position;

    // One press is shown per frame, so two that were fed together appear in successive frames.
    state.Back = state.FedBackKeys > 0;
    state.FedBackKeys -= state.Back ? 1 : 0;
    if (state.Back && !BackPressed())
    {
        state.Back = false; // the screen may close on it, and the game must not get it then either
        OnBlockedBackKey.Raise();
    }
}

void Input::Reset()
{
    // Also creates a new block token, so holders of the old one no longer block the back key.
    state = {};
}
}
