/*
 * Shows a consent notice, then fades it out and destroys it. `Show` and `Hide` share one handle:
 * `Show` makes nothing while a notice still stands, even one that is fading, and `Hide` does
 * nothing without one.
 */
#include "ui/popups/privacy_consent_ui.h"

#include "engine/canvas/canvas_group.h"
#include "engine/core/clock.h"
#include "engine/resources/resources.h"
#include "foundation/localization/localized_text.h"
#include "foundation/text/string_extensions.h"
#include "foundation/timers/yielder.h"
#include "ui/settings/addresses.h"

namespace Fennowick
{

REGISTER_COMPONENT(PrivacyConsentUI);

namespace
{
constexpr float FadeSeconds = 1;

Handle<PrivacyConsentUI> instance;
}

void PrivacyConsentUI::Show()
{
    if (!instance)
        instance = Resources::Instantiate<PrivacyConsentUI>("PrivacyConsentUI");
}

void PrivacyConsentUI::Hide()
{
    if (instance)
        instance->StartCoroutine(instance->FadeAway());
}

void PrivacyConsentUI::WhenCreated()
{
    const Addresses& addresses = Addresses::Get();
    const LocalizedText notice("Generic/privacy_policy_accept_passive");
    consentDescription->SetText(
        StringExtensions::SanitizeQuotes(notice.Format(addresses.PrivacyPolicy, addresses.TermsAndConditions)));
}

Routine PrivacyConsentUI::FadeAway()
{
    // The group, so that the plate behind the words fades with them.
    auto& group = GetNode().RequireComponent<CanvasGroup>();
    // Taps reach what lies behind from the start of the fade, not only once the notice is gone.
    group.BlocksRaycasts = false;
    while (group.Alpha > 0)
    {
        // Goes by time and not by frame: a frame of 0.25 seconds takes off 0.25, so a full fade
        // lasts four of them. `max` keeps the last step from going below 0.
        group.Alpha = std::max(0.0f, group.Alpha - Time::DeltaTime() / FadeSeconds);
        co_yield NextFrame();
    }
    co_yield Yielder::WaitOneSecond;
    GetNode().Destroy();
}

}
