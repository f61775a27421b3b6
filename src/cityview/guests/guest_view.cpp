/*
 * Supplies guest views from a pool and dresses each in a character from a second set of pools.
 * Initialize starts one load per path of the active theme, and HandleLoaded turns each finished
 * load into a pool. Create hands out a view at once, dressed if a character pool exists and
 * otherwise put on pendingGuests. Dress joins character and view; OnDespawn parts them and returns
 * the character.
 */
#include "cityview/guests/guest_view.h"

#include "economy/visuals/resources_mapper.h"
#include "foundation/collections/list_extensions.h"
#include "foundation/pools/object_pool_manager.h"

namespace Fennowick
{
namespace
{
constexpr const char* VIEW_NAME = "GuestView";
constexpr const char* GUEST_MAPPER = "Guests/GuestMapper";
}

REGISTER_COMPONENT(GuestView);

void GuestView::Setup(int guestId)
{
    id = guestId;
    GetNode().SetName("GuestView " + std::to_string(id));
}

void GuestView::SetMesh(PoolableObject& character)
{
    mesh = character;
    figure = character.GetNode().GetComponentInChildren<Figure>();
    OnMeshUpdate.Raise();
}

void GuestView::Play(const std::string& clip)
{
    if (figure)
        figure->Play(clips.at(clip));
}

void GuestView::PlayQueued(const std::string& clip)
{
    if (figure)
        figure->PlayQueued(clips.at(clip));
}

void GuestView::OnSpawn()
{
    isOut = true;
    GetNode().SetActive(true);
}

void GuestView::OnDespawn()
{
    isOut = false;
    figure = nullptr;
    // Cleared before the character goes back, so the view does not hold on to one that its pool
    // may hand to another guest.
    if (const auto character = std::exchange(mesh, nullptr))
        character->Despawn();
}

void GuestViewFactory::Initialize()
{
    const ThemedResourcesMapper* mapper = ThemedResourcesMapper::Load(GUEST_MAPPER);
    const auto* paths = mapper ? mapper->GetAssetPaths(seasonalThemeModel.ActiveTheme()) : nullptr;
    if (!paths)
        throw ContentError(std::string(GUEST_MAPPER) + " lists no guests.");
    for (const std::string& path : *paths)
    {
        // Counted before the load is requested, since HandleLoaded counts down and takes zero to
        // mean that all are in.
        ++pendingOperations;
        subscriptions +=
            Resources::LoadTemplateAsync(path)->OnCompleted.Subscribe([this, path] { HandleLoaded(path); });
    }
}

void GuestViewFactory::HandleLoaded(const std::string& path)
{
    availableGuests.emplace_back(ObjectPoolManager::Instance().GetOrCreatePool(path, Template(path)));
    if (--pendingOperations > 0)
        return;
    // A view may have gone back to its pool meanwhile, and even have come out again.
    for (const Handle<GuestView>& view : std::exchange(pendingGuests, {}))
        if (view && view->IsWaitingForMesh())
            Dress(*view);
}

GuestView& GuestViewFactory::Create()
{
    auto& view = ObjectPoolManager::Instance().GetOrCreatePool(VIEW_NAME, Template(VIEW_NAME)).GetElement<GuestView>();
    view.GetNode().SetParent(nullptr);
    // A view returned and handed out again during loading can be listed twice. The first entry
    // dresses it, and IsWaitingForMesh then turns down the second.
    if (availableGuests.empty())
        pendingGuests.emplace_back(view);
    else
        Dress(view);
    return view;
}

void GuestViewFactory::Dress(GuestView& view)
{
    PoolableObject& character = IListExtensions::Random(availableGuests)->GetElement();
    character.GetNode().SetParent(&view.GetNode());
    character.GetNode().SetActive(true);
    view.SetMesh(character);
}

}
