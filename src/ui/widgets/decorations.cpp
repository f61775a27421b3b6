/*
 * Drives two small decorations from component callbacks. The sparkle effect keeps a pool: creation
 * queues one spark per image, and a coroutine started on enabling takes sparks from the front of
 * the queue, animates them each frame and puts finished ones at the back, so the images take
 * turns. The other effect keeps an animator switched off until a random delay after enabling has
 * passed.
 */
#include "ui/widgets/decorations.h"

#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "foundation/timers/coroutine_runner.h"

namespace Fennowick
{

REGISTER_COMPONENT(ShiningArea);
REGISTER_COMPONENT(RandomAnimStart);

void ShiningArea::WhenCreated()
{
    for (const Handle<Image>& image : images)
        inactiveSparks.push_back({image});
}

void ShiningArea::WhenEnabled()
{
    // Disabling stops the coroutine midway, so sparks can still be listed as active. They are
    // queued again here, or they would never be picked again.
    for (const Spark& spark : std::exchange(activeSparks, {}))
        inactiveSparks.push_back(spark);
    // Shine divides by the number of images, so it must not start without any.
    if (!images.empty())
        StartCoroutine(Shine());
}

Routine ShiningArea::Shine()
{
    co_yield WaitForSeconds(Random::Range(0.0f, 1.0f));
    // Five images and a duration of 0.5 give a turn every 0.1 seconds.
    const float interval = duration / static_cast<float>(images.size());
    for (double nextSpawn = Time::GameTime() + interval;;)
    {
        if (Time::GameTime() > nextSpawn)
        {
            // Counted from now, so a long frame starts one spark at most and missed turns are not
            // made up.
            nextSpawn = Time::GameTime() + interval;
            // A spark lives about a second, so with a shorter duration the queue runs dry and the
            // turn passes unused.
            if (!inactiveSparks.empty())
            {
                activeSparks.push_back(inactiveSparks.front());
                inactiveSparks.pop_front();
                activeSparks.back().Prepare(RectTransform::Of(*this).LocalRect());
            }
        }
        for (auto spark = activeSparks.begin(); spark != activeSparks.end();)
        {
            if (spark->Animate(Time::DeltaTime()))
            {
                ++spark;
                continue;
            }
            inactiveSparks.push_back(*spark);
            spark = activeSparks.erase(spark);
        }
        co_yield NextFrame();
    }
}

void ShiningArea::Spark::Prepare(const Rect& bounds)
{
    Age = 0;
    Node& node = Picture->GetNode();
    node.SetActive(true);
    node.SetLocalPosition({Random::Range(bounds.X, bounds.Max().x), Random::Range(bounds.Y, bounds.Max().y), 0});
    node.SetLocalRotation(FromEuler({0, 0, Random::Range(0.0f, 360.0f)}));
}

bool ShiningArea::Spark::Animate(float delta)
{
    if (Age >= 1)
    {
        Picture->GetNode().SetActive(false);
        return false;
    }
    Age += delta;
    Picture->GetNode().SetLocalScale(Vector3(1 - Age));
    Picture->SetTint(Color::Lerp(Color::White(), Color::White().WithAlpha(0), Age));
    return true;
}

void RandomAnimStart::WhenCreated()
{
    GetNode().RequireComponent<Animator>().SetEnabled(false);
}

void RandomAnimStart::WhenEnabled()
{
    BehaviourExtensions::DelayCall(*this, WaitForSeconds(Random::Range(rand.x, rand.y)),
                                   [this] { GetNode().RequireComponent<Animator>().SetEnabled(true); });
}

}
