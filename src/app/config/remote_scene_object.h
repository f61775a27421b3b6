#pragma once

#include "engine/scene/template.h"
#include "foundation/pools/resources_database.h"
#include "foundation/settings/remote_settings.h"
#include "foundation/timers/unique_coroutine.h"

#include <vector>

namespace Fennowick
{

struct RemoteVariantDatabaseEntry
{
    Engine::Template Template;
    int Variant = 0;

    static void Describe(auto& fields, auto& self) { fields("template", self.Template)("variant", self.Variant); }
};

/// The variants of one kind of object. Its first entry decides the kind.
struct RemoteVariantsCollection
{
    std::vector<RemoteVariantDatabaseEntry> Variants;

    static void Describe(auto& fields, auto& self) { fields("variants", self.Variants); }
};

/// Objects that exist in several looks, of which the remote configuration picks one by number.
struct RemoteVariantDatabase : ResourcesDatabase<RemoteVariantDatabase>
{
    static constexpr int DefaultVariant = 0;
    /// Tells whether the top node of a template has the component that is wanted.
    using Kind = bool (*)(const Node&);

    std::vector<RemoteVariantsCollection> Variants;

    /// When there is no such variant it gives the default one and false. Throws if that is missing too.
    template <class T>
    bool TryGetVariant(int variantId, Template& variant) const
    {
        return TryGetVariant(KindOf<T>, variantId, variant);
    }
    bool TryGetVariant(Kind kind, int variantId, Template& variant) const;

    template <class T>
    static bool KindOf(const Node& node)
    {
        return node.GetComponent<T>() != nullptr;
    }

    static void Describe(auto& fields, auto& self) { fields("variants", self.Variants); }
};

/// Keeps one copy of the variant that a remote group names. It never swaps the copy before the player's eyes: after a
/// fetch it waits until the copy is hidden.
class RemoteSceneObjectBase : public Disposable
{
public:
    /// A new copy is in place. It starts inactive, and showing it is up to the owner.
    Event<> OnInstanceChange;

    void Initialize();

protected:
    RemoteSceneObjectBase(Handle<Node> parent, const SettingsSource<int>& remoteVariantValue,
                          RemoteVariantDatabase::Kind kind);

    Handle<Node> instance;

private:
    void WhenDisposed() override { replaceRoutine.Dispose(); }

    void HandleFetchApplied();
    Routine ReplaceOnceHidden();
    void Replace();

    Handle<Node> parent;
    const SettingsSource<int>& remoteVariantValue;
    RemoteVariantDatabase::Kind kind;
    UniqueCoroutine replaceRoutine;
    int currentVariantValue;
};

template <class T>
class RemoteSceneObject final : public RemoteSceneObjectBase
{
public:
    RemoteSceneObject(Handle<Node> parent, const SettingsSource<int>& remoteVariantValue)
        : RemoteSceneObjectBase(std::move(parent), remoteVariantValue, RemoteVariantDatabase::KindOf<T>)
    {
    }

    /// Null before `Initialize`.
    T* Instance() const { return instance ? instance->template GetComponent<T>() : nullptr; }
};

}
