#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"

#include <memory>
#include <span>

namespace Engine
{
enum class TouchPhase
{
    Began,
    Moved,
    Stationary,
    Ended,
    Canceled,
};

/// One finger in this frame. Positions are screen pixels from the bottom left.
struct Touch
{
    int FingerId = 0;
    Vector2 Position{0};
    Vector2 Delta{0};
    TouchPhase Phase = TouchPhase::Began;

    bool IsOver() const { return Phase == TouchPhase::Ended || Phase == TouchPhase::Canceled; }
};

enum class MouseButton
{
    Primary,
    Secondary,
    Middle,
};

/// The fingers and the back key, as they stand for the whole of this frame. Main thread only.
class Input
{
public:
    /// In the order they came down. A finger is listed once more, as Ended or Canceled, in the frame it leaves.
    static std::span<const Touch> Touches();
    static int TouchCount();
    static const Touch& GetTouch(int index);

    static bool BackPressed();
    /// For a screen of the phone that covers the game: the back key is swallowed for as long as the result is held.
    [[nodiscard]] static std::shared_ptr<void> BlockBackKey();
    /// Tells such a screen of a press that was swallowed.
    static inline Event<> OnBlockedBackKey;

    /// The first three fingers seen as the buttons of a mouse, which stays where the first finger last was.
    static Vector2 MousePosition();
    static bool GetMouseButton(MouseButton button);
    static bool GetMouseButtonDown(MouseButton button);
    static bool GetMouseButtonUp(MouseButton button);

    /// For the window and the play driver. What is fed takes effect in the next frame, in order. A finger changes its
    /// phase once a frame, so even a press and a release fed together make a whole tap, over two frames.
    static void FeedFingerDown(int fingerId, Vector2 position);
    static void FeedFingerMove(int fingerId, Vector2 position);
    static void FeedFingerUp(int fingerId, Vector2 position);
    static void FeedCancel(); // every finger is lost without a click, as when the
                              // game goes to the background
    static void FeedBackKey();

    /// Takes in what was fed. The frame's input step calls it, and then sends the pointer events.
    static void Advance();
    static void Reset();
};
}
