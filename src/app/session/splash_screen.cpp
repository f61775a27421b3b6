/*
 * Shows the splash for at least its logo time while the next scene loads, then activates that
 * scene and unloads its own. The name of the next scene must be set before this component starts.
 */
#include "app/session/splash_screen.h"

#include "app/session/scene_utils.h"
#include "engine/core/clock.h"
#include "foundation/timers/yielder.h"
#include "platform/phone/application.h"

namespace Velmora
{

REGISTER_COMPONENT(SplashScreen);

void SplashScreen::WhenCreated()
{
    version->SetText(Platform::Application::Version());
    if (!IsSoundActive)
        return;
    // Kept across scenes, so that the ending sound is not cut off when the splash unloads.
    Node& speaker = Node::Create("IntroAudioSource");
    speaker.KeepAcrossScenes();
    source = speaker.AddComponent<AudioSource>();
}

Routine SplashScreen::Show()
{
    const double startTime = Time::GameTime();
    const std::shared_ptr<SceneOperation> load = Scenes::LoadAsync(sceneName);
    load->AllowActivation = false;
    if (source)
        source->PlayOneShot(splashScreenSfx);

    while (load->Progress() < Utils::SceneUtils::ReadyProgress)
        co_yield NextFrame();
    // Waits only for what is left of the second: a load ready after 0.4 s leaves 0.6 s. After a
    // slower load the figure is negative.
    co_yield Yielder::Wait(static_cast<float>(startTime + LogoTime - Time::GameTime()));
    load->AllowActivation = true;
    co_yield WaitFor(load);

    if (source)
    {
        source->PlayOneShot(splashScreenEndingSfx);
        // The speaker outlives this scene, so it has to be given its own end.
        source->GetNode().DestroyAfter(splashScreenEndingSfx.Length() + 1);
    }
    Scenes::UnloadAsync(*GetNode().GetScene());
}

}
