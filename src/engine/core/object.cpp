#include "engine/core/object.h"

#include "engine/core/errors.h"
#include "engine/core/log.h"

#include <mutex>

namespace Engine
{
namespace
{

struct Remains
{
    void* Memory;
    void (*Free)(void*);
};

struct Graveyard
{
    std::mutex Lock;
    std::vector<Remains> Waiting;
};

Graveyard& TheGraveyard()
{
    // Never destroyed: static owners let go of their objects while the process exits.
    static auto* graveyard = new Graveyard;
    return *graveyard;
}

}

void Detail::ThrowMissingObject()
{
    throw MissingObjectError("The object is missing or has ended.");
}

void Detail::FreeAtEndOfFrame(void* object, void (*free)(void*))
{
    const std::scoped_lock lock(TheGraveyard().Lock);
    TheGraveyard().Waiting.push_back({object, free});
}

void FreeEndedObjects()
{
    // Freeing an owner lets go of what it still owned, hence the rounds.
    for (;;)
    {
        std::vector<Remains> round;
        {
            const std::scoped_lock lock(TheGraveyard().Lock);
            round.swap(TheGraveyard().Waiting);
        }
        if (round.empty())
            return;
        for (const Remains& remains : round)
            remains.Free(remains.Memory);
    }
}

Object::Object() : life(std::make_shared<Life>()) {}

Object::~Object()
{
    life->Ended = true;
    life->Freed = true;
}

void Object::End()
{
    life->Ended = true;
    subscriptions.Clear();
}

Disposable::~Disposable() = default;

void Disposable::Dispose()
{
    if (std::exchange(disposed, true))
        return;
    Log::Guard([this] { WhenDisposed(); });
    while (!parts.empty())
    {
        const Owned<Disposable> newest = std::move(parts.back());
        parts.pop_back();
    }
    End();
}

void Disposable::Adopt(Owned<Disposable> part)
{
    if (disposed)
        return;
    // Parts that have disposed themselves go here, so that an owner of many short lives does not grow.
    if (parts.size() == parts.capacity())
        std::erase_if(parts, [](const Owned<Disposable>& kept) { return kept->IsDisposed(); });
    parts.push_back(std::move(part));
}

}
