/*
 * Chooses a template by component and variant number, and keeps one placed copy in step with a
 * remote number. The database recognises a collection by building its first template and testing
 * the result. A scene object places its first copy in `Initialize` and then listens for applied
 * fetches; each one starts a routine that waits until the copy is hidden and replaces it if the
 * number has changed.
 */
#include "app/config/remote_scene_object.h"

#include "account/backend/firebase_manager.h"
#include "app/session/application_session.h"
#include "app/session/game_session.h"
#include "foundation/timers/coroutine_runner.h"

#include <algorithm>

namespace Fennowick
{
namespace
{

/// Looks at a copy that is never placed, so that none of its hooks run.
bool IsOfKind(const Template& source, RemoteVariantDatabase::Kind kind)
{
    Node& copy = TreeBuilder::Build(Resources::LoadContent("templates", source.Path()));
    const bool fits = kind(copy);
    copy.Destroy();
    return fits;
}

}

REGISTER_DATABASE(RemoteVariantDatabase);

bool RemoteVariantDatabase::TryGetVariant(Kind kind, int variantId, Template& variant) const
{
    const auto collection = std::ranges::find_if(Variants, [kind](const RemoteVariantsCollection& candidate) {
        return !candidate.Variants.empty() && IsOfKind(candidate.Variants.front().Template, kind);
    });
    if (collection == Variants.end())
        throw ContentError("The variant database has no collection of that kind.");

    const std::vector<RemoteVariantDatabaseEntry>& entries = collection->Variants;
    auto entry = std::ranges::find(entries, variantId, &RemoteVariantDatabaseEntry::Variant);
    // The right number is not enough: an entry whose template lacks the component also gives way
    // to the default.
    const bool found = entry != entries.end() && IsOfKind(entry->Template, kind);
    if (!found)
        entry = std::ranges::find(entries, DefaultVariant, &RemoteVariantDatabaseEntry::Variant);
    if (entry == entries.end())
        throw ContentError(fmt::format("The variants of {} lack a default one.", entries.front().Template.Path()));
    variant = entry->Template;
    return found;
}

RemoteSceneObjectBase::RemoteSceneObjectBase(Handle<Node> parent, const SettingsSource<int>& remoteVariantValue,
                                             RemoteVariantDatabase::Kind kind)
    : parent(std::move(parent)), remoteVariantValue(remoteVariantValue), kind(kind),
      currentVariantValue(*remoteVariantValue.Value())
{
}

void RemoteSceneObjectBase::Initialize()
{
    Replace();
    subscriptions +=
        ApplicationSession::Firebase->RemoteConfig->OnFetchApplied.Subscribe([this] { HandleFetchApplied(); });
}

void RemoteSceneObjectBase::HandleFetchApplied()
{
    if (IsDisposed())
        return;
    if (!replaceRoutine.IsRunnerSet())
        replaceRoutine.SetRunner(*ApplicationSession::GameSession->CoroutineRunner);
    replaceRoutine.Start(ReplaceOnceHidden());
}

Routine RemoteSceneObjectBase::ReplaceOnceHidden()
{
    // Without a copy there is nothing to hide, and the routine goes straight on.
    while (instance && instance->IsActive())
        co_yield NextFrame();
    Replace();
}

void RemoteSceneObjectBase::Replace()
{
    // Read after the wait, not when the fetch came in, so a number that changed again meanwhile is
    // the one used.
    const int wanted = *remoteVariantValue.Value();
    // The constructor has already stored the number, so it is the test of `instance` that lets the
    // first call through.
    if (wanted == currentVariantValue && instance)
        return;
    currentVariantValue = wanted;

    Template variant;
    // The result can be ignored, as the default has been filled in by then. If 7 is wanted and has
    // no entry, variant 0 is placed while 7 is remembered, so a later fetch that still says 7
    // changes nothing.
    RemoteVariantDatabase::Instance()->TryGetVariant(kind, wanted, variant);
    Node& copy = variant.Instantiate(parent.Get());
    copy.SetActive(false);
    if (instance)
        instance->Destroy();
    instance = copy;
    // Raised last, so that listeners already find the new copy in `instance`.
    OnInstanceChange.Raise();
}

}
