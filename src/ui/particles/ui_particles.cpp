/*
 * Sends out icons over a span of time and moves each to a target in a coroutine of its own, so
 * that flights overlap. `CreateAndPlay` starts `Burst`, which starts one `Fly` per icon; virtual
 * hooks supply the target, the look and the landing sound, and the currency classes fill them in
 * from the HUD and the open city. The flights share the list of living icons and a single shine
 * node. Disabling the component stops every flight and clears both.
 */
#include "ui/particles/ui_particles.h"

#include "economy/currency/currency_database.h"
#include "economy/open_city.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "ui/audio/audio_model.h"
#include "ui/hud/balance_views.h"
#include "ui/hud/persistent_ui.h"
#include "ui/ui_manager.h"

#include <algorithm>
#include <cmath>

namespace Fennowick
{

REGISTER_COMPONENT(UIParticles);
REGISTER_COMPONENT(SoftCurrencyParticles);
REGISTER_COMPONENT(HardCurrencyParticles);
REGISTER_COMPONENT(UIParticlesManager);

namespace
{

float Draw(Vector2 range)
{
    return Random::Range(range.x, range.y);
}

bool IsShown(const Handle<Node>& node)
{
    return node && node->IsActiveInHierarchy();
}

}

void UIParticles::WhenCreated()
{
    if (shineOnDie)
        shineOnDie->SetActive(false);
}

void UIParticles::WhenDisabled()
{
    // Stopped first, because a flight that went on would use an icon destroyed below.
    StopAllCoroutines();
    // The member list is already empty while the icons are being destroyed.
    for (const Handle<Node>& icon : std::exchange(particles, {}))
    {
        if (icon)
            icon->Destroy();
    }
    if (shineOnDie)
        shineOnDie->SetActive(false);
    OnParticleStop.Raise();
}

// Larger amounts are cut to `MaximumParticles`: 200 starts 80 icons and returns 80. Zero or less
// starts none and is returned as given.
int UIParticles::CreateAndPlay(int amount, std::optional<Vector3> origin)
{
    amount = std::min(amount, MaximumParticles);
    if (IsActiveAndEnabled())
        StartCoroutine(Burst(amount, origin));
    return amount;
}

Routine UIParticles::Burst(int amount, std::optional<Vector3> origin)
{
    // By the clock and not wait by wait, so that a burst is no slower at a low frame rate.
    const double start = Time::GameTime();
    for (int created = 0; created < amount; ++created)
    {
        // Icon n is due at n/amount of the span: 4 icons over 2 seconds set out at 0, 0.5, 1 and
        // 1.5. After a long frame, all that have come due start together.
        while (Time::GameTime() - start < creationTimeSpan * static_cast<float>(created) / static_cast<float>(amount))
            co_yield NextFrame();
        // The destination is asked for once per icon, so a change during the burst applies to the
        // icons still to come.
        StartCoroutine(Fly(Destination(), origin));
    }
}

Node& UIParticles::CreateIcon(std::optional<Vector3> origin)
{
    RectTransform& rect = RectTransform::Of(*this);
    const Canvas* canvas = Canvas::RootOf(GetNode());
    // An origin in the city is projected to the screen and from there into this rect. With no
    // camera to do so, the origin is ignored and the start is random.
    const Camera* camera = canvas && canvas->WorldCamera ? canvas->WorldCamera.Get() : Camera::Main();
    Vector2 start;
    if (origin && camera)
        start = rect.ScreenToLocal(camera->WorldToScreenPoint(*origin));
    else
    {
        // Each edge draws its own margin: on an axis from -500 to 500, with 50 and 80 drawn, the
        // start lies between -450 and 420.
        const Rect area = rect.LocalRect();
        for (const int axis : {0, 1})
            start[axis] =
                Random::Range(area.Min()[axis] + Draw(safeBorderRange), area.Max()[axis] - Draw(safeBorderRange));
    }

    Node& icon = sprite.Instantiate(&GetNode());
    particles.emplace_back(icon);
    Dress(icon);
    icon.SetLocalPosition({start.x + Draw(randomOriginPoint), start.y + Draw(randomOriginPoint), 0});
    // One factor for both axes keeps the icon's proportions; a variance of 0.2 gives 0.8 to 1.2.
    const float scale = Random::Range(1 - scaleVariance, 1 + scaleVariance);
    icon.SetLocalScale({scale, scale, 1});
    const Vector3 most = randomOriginRotation;
    icon.SetLocalRotation(FromEuler({Draw({-most.x, most.x}), Draw({-most.y, most.y}), Draw({-most.z, most.z})}));
    return icon;
}

// Interpolates between the two nearest factors. With {1, 3, 2}, a share of 0.25 gives place 0.5,
// halfway from 1 to 3, so 2. At a share of 1 there is no next factor, and `min` keeps the index on
// the last. The list needs at least one entry.
float UIParticles::SpeedFactorAt(float share) const
{
    const float place = std::clamp(share, 0.0f, 1.0f) * static_cast<float>(acceleration.size() - 1);
    const auto before = static_cast<size_t>(place);
    return std::lerp(acceleration.at(before), acceleration.at(std::min(before + 1, acceleration.size() - 1)),
                     place - std::floor(place));
}

Routine UIParticles::Fly(Handle<Node> target, std::optional<Vector3> origin)
{
    const Handle<Node> icon = CreateIcon(origin);
    Vector3 goal = icon->LocalPosition();
    // The target's place is read once, in this node's space and without depth; a target that moves
    // later is not followed. Without a target the goal is the icon's own place, so it lands at
    // once.
    if (target)
        goal = Vector3(Vector2(GetNode().InverseTransformPoint(target->Position())), 0);

    const float whole = glm::distance(icon->LocalPosition(), goal);
    // Ends within 1 unit of the goal, or as soon as the target is gone or hidden; either way the
    // icon counts as landed. The body runs only if `whole` is above 1, so the division never meets
    // zero.
    for (float left = whole; left > 1 && IsShown(target); left = glm::distance(icon->LocalPosition(), goal))
    {
        const float step = speed * Time::DeltaTime() * SpeedFactorAt(1 - left / whole);
        icon->SetLocalPosition(MoveTowards(icon->LocalPosition(), goal, step));
        co_yield NextFrame();
    }

    OnParticleReachedDestination.Raise();
    std::erase(particles, icon);
    icon->Destroy();
    PlaySoundOnParticleDestroy();
    if (shineOnDie && IsShown(target))
        co_yield Shine(target);
}

Routine UIParticles::Shine(Handle<Node> target)
{
    shineOnDie->SetActive(true);
    shineOnDie->SetPosition(target->Position());
    shineOnDie->SetLocalRotation(FromEuler({0, 0, Random::Range(0.0f, 180.0f)}));
    for (float shown = 0; shown < shineTime && IsShown(target); shown += Time::DeltaTime())
        co_yield NextFrame();
    shineOnDie->SetActive(false);
}

void CurrencyParticles::Dress(Node& icon)
{
    const auto [map, type] = Currency();
    const CurrencyUIInfo& look = CurrencyDatabase::Instance()->Get(map, type);
    icon.RequireComponent<Image>().SetSprite(look.EmojiIcon);
    if (!shineOnDie)
        return;
    // The shine may be switched off at this point, so inactive images are searched too; otherwise
    // they would miss the tint.
    for (Image* image : shineOnDie->GetComponentsInChildren<Image>(Search::IncludeInactive))
        image->SetTint(look.GlowColor);
}

void CurrencyParticles::Connect(const WidgetServices& services, Handle<PersistentUI> balances)
{
    sounds = services.Sounds;
    city = services.City;
    hud = std::move(balances);
}

void CurrencyParticles::PlaySoundOnParticleDestroy()
{
    if (sounds)
        sounds->PlayCurrencyParticle();
}

Handle<Node> CurrencyParticles::AimAt(Handle<Node> pivot)
{
    if (shineOnDie && pivot)
    {
        shineOnDie->SetPosition(pivot->Position());
        shineOnDie->SetActive(false);
    }
    return pivot;
}

Handle<Node> SoftCurrencyParticles::Destination()
{
    return AimAt(hud ? hud->SoftCurrencyUIView->ParticlePivot : nullptr);
}

std::pair<MapId, CurrencyType> SoftCurrencyParticles::Currency() const
{
    return {city ? city->ActiveMapId() : MapId::Map0, CurrencyType::Soft};
}

Handle<Node> HardCurrencyParticles::Destination()
{
    return AimAt(hud ? hud->HardCurrencyUIView->ParticlePivot : nullptr);
}

void UIParticlesManager::SetCamera(Camera& camera)
{
    GetNode().RequireComponent<Canvas>().WorldCamera = camera;
}

void UIParticlesManager::Connect(const WidgetServices& services, Handle<PersistentUI> balances)
{
    // The first call copies the handle and the second moves it, so this order has to stay.
    SoftCurrency->Connect(services, balances);
    HardCurrency->Connect(services, std::move(balances));
}

}
