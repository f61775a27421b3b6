#pragma once

#include "engine/render/figure.h"
#include "engine/resources/resources.h"
#include "foundation/pools/object_pool.h"

namespace Fennowick
{

class ISeasonalThemeModel;

/// A guest in the city. It is pooled, and so is the character that it wears while it is out.
class GuestView : public PoolableObject
{
public:
    Event<> OnMeshUpdate;

    static void Describe(auto& fields, auto& self) { fields("clips", self.clips); }

    int Id() const { return id; }
    void Setup(int guestId);
    void SetMesh(PoolableObject& character);
    bool IsWaitingForMesh() const { return isOut && !mesh; }

    /// Both do nothing until the character has arrived.
    void Play(const std::string& clip);
    void PlayQueued(const std::string& clip);

    void Dispose() { Despawn(); }
    void OnSpawn() override;
    void OnDespawn() override;

private:
    /// The figure's motion for each clip.
    OrderedMap<std::string, std::string> clips;
    Handle<PoolableObject> mesh;
    Handle<Figure> figure;
    int id = 0;
    bool isOut = false;
};

/// Hands out guest views, each with a random character of the active season.
class GuestViewFactory : public Disposable
{
public:
    explicit GuestViewFactory(const ISeasonalThemeModel& seasonalThemeModel) : seasonalThemeModel(seasonalThemeModel) {}

    /// Begins to load the characters. Views made before the first has arrived get theirs when all have.
    void Initialize();
    GuestView& Create();

private:
    void HandleLoaded(const std::string& path);
    void Dress(GuestView& view);

    const ISeasonalThemeModel& seasonalThemeModel;
    std::vector<Handle<ObjectPool>> availableGuests;
    std::vector<Handle<GuestView>> pendingGuests;
    int pendingOperations = 0;
};

}
