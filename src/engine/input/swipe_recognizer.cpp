/*
 * Remembers where a lone finger came down and, once it is lifted, raises the event if its way was
 * long and level enough.
 */
#include "engine/input/swipe_recognizer.h"

#include "engine/core/screen.h"
#include "engine/input/input.h"

#include <utility>

namespace Engine
{

void SwipeRecognizer::Update()
{
    // A second finger discards the start, so the remaining one can't complete a swipe.
    if (Input::TouchCount() != 1)
        return start.reset();

    const Touch& touch = Input::GetTouch(0);
    if (touch.Phase == TouchPhase::Began)
        start = touch.Position;
    if (touch.Phase != TouchPhase::Ended || !start)
        return;
    const Vector2 way = touch.Position - *std::exchange(start, std::nullopt);
    if (std::abs(way.x) >= MinimumDistance * Screen::Size().x && std::abs(way.x) > 2 * std::abs(way.y))
        OnSwipe.Raise(way);
}

}
