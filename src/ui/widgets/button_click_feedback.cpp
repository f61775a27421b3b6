/*
 * Plays the answer to a tap as a routine that a button can wait for. The sound comes first and
 * returns whether the click counts; a pooled flash may follow, and the routine lasts as long as
 * the flash does. The flash goes back to its pool when its node is deactivated, whether its
 * animation has ended or the panel around it has closed.
 */
#include "ui/widgets/button_click_feedback.h"

#include "engine/animation/animation.h"
#include "foundation/pools/object_pool_manager.h"
#include "foundation/timers/coroutine_runner.h"
#include "ui/audio/audio_model.h"
#include "ui/ui_manager.h"

namespace Fennowick
{
namespace
{

/// The flash over a tapped button.
class ButtonClickVisualEffect : public BasicPoolableObject
{
public:
    static void Describe(auto& fields, auto& self) { fields("anim", self.anim); }

    static ButtonClickVisualEffect& GetElement()
    {
        return ObjectPoolManager::Instance()
            .GetOrCreatePool("ButtonClickVisualEffectPool", Template("ButtonClickVisualEffect"))
            .GetElement<ButtonClickVisualEffect>();
    }

    static Routine Play(Handle<ButtonClickVisualEffect> flash, Handle<Node> parent)
    {
        Node& node = flash->GetNode();
        node.SetParent(parent.Get());
        node.SetLocalPosition(Vector3(0));
        node.SetActive(true);
        flash->anim->Play();
        // The handle is tested again after every frame, because the flash can be destroyed
        // together with its parent while the routine waits.
        while (flash && flash->anim->IsPlaying())
            co_yield NextFrame();
        // Deactivating the node is what returns the flash: `WhenDisabled` despawns it one frame
        // later.
        if (flash)
            node.SetActive(false);
    }

private:
    /// Also when the button's panel closes in mid-flash. The tree must not change while it is being deactivated.
    void WhenDisabled() override
    {
        CoroutineRunner::DelayCallByFrames(1, [flash = Handle(this)] {
            if (flash)
                flash->Despawn();
        });
    }

    Handle<Animation> anim;
};

REGISTER_COMPONENT(ButtonClickVisualEffect);

bool PlayClickSound()
{
    // Looked up for every click: a reload replaces the session, its interface and its sounds.
    const UIManager* ui = UIManager::Current();
    ISoundEffectsModel* sounds = ui ? ui->Services().Sounds : nullptr;
    // Without sounds the click still counts, so `All` shows its flash even when no session is
    // running.
    return !sounds || sounds->PlayButtonClick();
}

}

Routine ButtonClickFeedback::PlayButtonClick(Handle<Component> behaviour, ButtonFeedbackOptions options)
{
    using enum ButtonFeedbackOptions;
    // For `Visual` the sound is never asked for. For `All` a refused click also suppresses the
    // flash: if `PlayButtonClick` returns false, `clicked` is false and the condition below fails.
    const bool clicked = (options == Sound || options == All) && PlayClickSound();
    if (behaviour && (options == Visual || (options == All && clicked)))
    {
        Routine flash = ButtonClickVisualEffect::Play(ButtonClickVisualEffect::GetElement(), behaviour->GetNode());
        co_yield std::move(flash);
    }
}

void ButtonClickFeedback::PlayButtonClickRoutine(Component& behaviour, ButtonFeedbackOptions options)
{
    if (behaviour.GetNode().IsActiveInHierarchy())
        behaviour.StartCoroutine(PlayButtonClick(behaviour, options));
}

}
