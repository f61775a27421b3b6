/*
 * Drives a frame through one event per phase. Systems subscribe with `Join`; `Step` moves the
 * clock first, then raises the phases in order, with posted work and routines at fixed places
 * between them. Ended objects are freed last, after the final phase has returned.
 */
#include "engine/core/frame.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/threads.h"

#include <array>

namespace Engine::Frame
{
namespace
{

Event<>& EventOf(Phase phase)
{
    static auto* events = new std::array<Event<>, static_cast<size_t>(Phase::End) + 1>;
    return (*events)[static_cast<size_t>(phase)];
}

}

Subscription Join(Phase phase, std::function<void()> action)
{
    // Each action gets its own guard, because an exception that reached the raise would end it and
    // skip the later subscribers.
    return EventOf(phase).Subscribe([action = std::move(action)] { Log::Guard(action); });
}

void Step(double realSeconds)
{
    Time::BeginFrame(realSeconds);
    EventOf(Phase::Input).Raise();
    Threads::RunPostedWork();
    EventOf(Phase::Loading).Raise();
    EventOf(Phase::Update).Raise();
    StepRoutines();
    EventOf(Phase::Animation).Raise();
    EventOf(Phase::LateUpdate).Raise();
    EventOf(Phase::Layout).Raise();
    EventOf(Phase::Draw).Raise();
    StepEndOfFrameRoutines();
    EventOf(Phase::End).Raise();
    FreeEndedObjects();
}

void StepPaused(double realSeconds)
{
    Time::PassRealTime(realSeconds);
    Threads::RunPostedWork();
    FreeEndedObjects();
}

Event<>& OnShutdown()
{
    static auto* event = new Event<>;
    return *event;
}

void Shutdown()
{
    Threads::Shutdown();
    Log::Guard([] { OnShutdown().Raise(); });
    FreeEndedObjects();
    // Shutdown handlers can post work or end further objects, so both steps run again.
    Threads::Shutdown();
    FreeEndedObjects();
}

}
