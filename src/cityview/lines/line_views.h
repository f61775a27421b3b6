#pragma once

#include "city/queues/path_waypoint.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "foundation/prelude.h"

// The lines that guests stand and walk in, as the looks of the venues and the entrance draw them.
namespace Fennowick
{

class BaseLineView : public Component
{
public:
    /// The active waypoints on or below it, head first.
    Fennowick::Waypoints Waypoints() const;
};

class ExitLineView : public BaseLineView
{
public:
    static void Describe(auto& fields, auto& self) { fields("exitLineMesh", self.exitLineMesh); }

    void SetPathTexture(const Sprite& texture) { exitLineMesh->Texture = texture; }

private:
    Handle<MeshRenderer> exitLineMesh;
};

/// A line over which coins appear.
class BaseParticleLineView : public BaseLineView
{
public:
    static void Describe(auto& fields, auto& self) { fields("particlePivot", self.particlePivot); }

    Node& ParticlePivot() const { return *particlePivot; }

private:
    Handle<Node> particlePivot;
};

/// Holds the length of a line look's queue, in world units.
class QueueViewDatabaseWatcher : public Component
{
public:
    float Length = 0;

    static void Describe(auto& fields, auto& self) { fields("length", self.Length); }
};

/// A venue's queue. Only the part that the venue's capacity uses is painted, and a marker stands at its end.
class QueueView : public BaseParticleLineView
{
public:
    static void Describe(auto& fields, auto& self)
    {
        BaseParticleLineView::Describe(fields, self);
        fields("queueMesh", self.queueMesh)("watcher", self.watcher);
    }

    float Length() const { return watcher->Length; }
    void Setup(Node& indicator) { queueEndIndicator = indicator; }
    /// The texture's left half is the part in use, and its right half the rest.
    void SetPathTexture(const Sprite& texture) { queueMesh->Texture = texture; }
    void SetQueueFill(float fillRatio);
    void SetQueueEnd(Vector3 position, Quaternion rotation);

private:
    Handle<MeshRenderer> queueMesh;
    Handle<QueueViewDatabaseWatcher> watcher;
    Handle<Node> queueEndIndicator;
};

/// One lane of the entrance.
class MapEntranceQueueView : public BaseParticleLineView
{
public:
    static void Describe(auto& fields, auto& self)
    {
        BaseParticleLineView::Describe(fields, self);
        fields("queueClosedIndicator", self.queueClosedIndicator)("queueOpenIndicator", self.queueOpenIndicator);
        fields("timerPivot", self.timerPivot);
    }

    Node& TimerPivot() const { return *timerPivot; }
    void SetAsOpen() { ShowOpen(true); }
    void SetAsClosed() { ShowOpen(false); }

private:
    void ShowOpen(bool open);

    Handle<Node> queueClosedIndicator;
    Handle<Node> queueOpenIndicator;
    Handle<Node> timerPivot;
};

class ExpressLineView : public BaseParticleLineView
{
};

}
