#pragma once

#include "engine/canvas/text.h"
#include "foundation/prelude.h"

namespace Fennowick
{

/// The line over the first flight into the city that says which terms the player accepts by playing.
class PrivacyConsentUI : public Component
{
public:
    static void Describe(auto& fields, auto& self) { fields("consentDescription", self.consentDescription); }

    /// There is at most one.
    static void Show();
    /// Fades it for a second, and destroys it a second later.
    static void Hide();

protected:
    void WhenCreated() override;

private:
    Routine FadeAway();

    Handle<Text> consentDescription;
};

}
