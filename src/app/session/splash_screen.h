#pragma once

#include "engine/audio/audio_source.h"
#include "engine/canvas/text.h"
#include "engine/scene/node.h"
#include "foundation/prelude.h"

#include <string>

namespace Velmora
{

/// The first thing the player sees: stays up for a second while the next scene loads behind it, then takes itself away.
class SplashScreen final : public Component
{
public:
    static inline bool IsSoundActive = false;
    static void SetLoadingScene(std::string name) { sceneName = std::move(name); }

    static void Describe(auto& fields, auto& self)
    {
        fields("version", self.version)("splashScreenSfx", self.splashScreenSfx)("splashScreenEndingSfx",
                                                                                 self.splashScreenEndingSfx);
    }

private:
    static constexpr float LogoTime = 1;

    void WhenCreated() override;
    void WhenStarted() override { StartCoroutine(Show()); }
    Routine Show();

    static inline std::string sceneName;
    Handle<Text> version;
    AudioClip splashScreenSfx;
    AudioClip splashScreenEndingSfx;
    /// Empty when sound is off.
    Handle<AudioSource> source;
};

}
