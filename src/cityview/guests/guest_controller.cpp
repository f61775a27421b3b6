/*
 * Makes an avatar for each generated guest and keeps it in step with the model. Position,
 * rotation, seat and state arrive as events, and the constructor also applies the current values
 * once. State selects the animation, partly at random, so that a crowd does not move alike. The
 * avatar is destroyed when the model is disposed.
 */
#include "cityview/guests/guest_controller.h"

#include "city/guests/guest_generator.h"
#include "city/venues/grandstand_model.h"
#include "cityview/guests/guest_view.h"
#include "engine/core/random.h"
#include "foundation/collections/list_extensions.h"

namespace Fennowick
{
namespace
{

constexpr float HAPPY_CHANCE = 0.2f;
const std::string HAPPY = "Guest-happy-legacy";
const std::string IDLE = "Guest-idle-legacy";
const std::string WALK = "Guest-walk-legacy";
const std::vector<std::string> CHEERS{"Guest-Cheering-01-idle-legacy", "Guest-Cheering-02-legacy",
                                      "Guest-Cheering-03-legacy", "Guest-Cheering-04-legacy"};

}

GuestController::GuestController(IGuestModel& guest, GuestView& avatar) : model(guest), view(avatar)
{
    view->Setup(model.Id());
    model.SetTransform(view->GetNode());

    subscriptions += model.OnPositionSet.Subscribe([this](Vector3 position) { view->GetNode().SetPosition(position); });
    subscriptions +=
        model.OnRotationSet.Subscribe([this](Quaternion rotation) { view->GetNode().SetRotation(rotation); });
    subscriptions += model.OnDisposed.Subscribe([this] { Dispose(); });
    subscriptions += model.OnGrandstandSeatChange.Subscribe([this](const GrandstandSeat* seat) { TakeSeat(seat); });
    subscriptions += model.OnAttractionLeft.Subscribe([this] { view->GetNode().SetActive(true); });
    subscriptions += model.OnGuestStateChange.Subscribe([this](GuestState state) { SetState(state); });

    // Changes made before the subscriptions above raised no event here, so the present state,
    // position and rotation are applied by hand.
    SetState(model.State());
    view->GetNode().SetPosition(model.Position());
    view->GetNode().SetRotation(model.Rotation());
}

void GuestController::WhenDisposed()
{
    if (view)
        view->Dispose();
}

// A guest with a seat is visible on it. A null seat hides the avatar until a seat is given or
// `OnAttractionLeft` shows it again.
void GuestController::TakeSeat(const GrandstandSeat* seat)
{
    view->GetNode().SetActive(seat != nullptr);
    if (!seat)
        return;
    // The position goes through the model, so that it too knows where the guest is; the rotation
    // below is set on the avatar alone.
    model.SetPosition(seat->Position());
    view->GetNode().SetRotation(seat->Rotation());
}

// Any state other than cheering or idle counts as walking. A draw of 0.5 is above `HAPPY_CHANCE`
// and plays the plain walk; 0.1 plays the happy clip first.
void GuestController::SetState(GuestState state)
{
    if (state == GuestState::Cheering)
        view->Play(IListExtensions::Random(CHEERS));
    else if (state == GuestState::Idle)
        view->Play(IDLE);
    else if (Random::Value() > HAPPY_CHANCE)
        view->Play(WALK);
    else
    {
        view->Play(HAPPY);
        // Queued, so the guest goes on to the walk once the happy clip is over.
        view->PlayQueued(WALK);
    }
}

// `guestFactory` is captured by reference and must outlive this controller's subscription.
GuestGeneratorController::GuestGeneratorController(IGuestGeneratorModel& model, GuestViewFactory& guestFactory)
{
    subscriptions += model.OnGuestGenerated.Subscribe([this, &guestFactory](IGuestModel& guest) {
        // Another listener of the same event may have disposed of the guest already. Its
        // `OnDisposed` would then have passed, and the new avatar would stay behind.
        if (!guest.IsDisposed())
            Own<GuestController>(guest, guestFactory.Create());
    });
    subscriptions += model.OnDisposed.Subscribe([this] { Dispose(); });
}

}
