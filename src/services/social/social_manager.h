#pragma once

#include "services/consent/app_tracking_transparency_model_interface.h"

#include <optional>
#include <string>

namespace Fennowick
{
enum class HardCurrencySpentSource;

/// Keeps the social network's service running, tells it whether the player may be tracked, and sends it the game's few
/// social events. Every event passes the analytics send gate.
class FacebookManager final : public Disposable
{
public:
    /// Each time the service has been started or activated, which is also on every resume.
    Event<> OnInitialize;

    /// `onPause` tells of going to the background and coming back.
    FacebookManager(ATT::IAppTrackingTransparencyModel& att, Event<bool>& onPause) : att(att), onPause(onPause) {}

    bool Initialized() const;
    void Initialize();

    /// `parameters` is an object, or null.
    void LogAppEvent(const std::string& logEvent, std::optional<float> valueToSum = {},
                     const Value& parameters = {}) const;
    void LogCompletedTutorial() const { LogAppEvent("fb_mobile_tutorial_completion"); }
    void LogAchievedLevel() const { LogAppEvent("fb_mobile_level_achieved", 1.0f); }
    /// Only every fifth advertisement is a milestone, up to the 35th.
    void LogAdRewarded(int totalAdsWatched) const;
    void LogSpentCredits(HardCurrencySpentSource source, int amount) const;
    void UpdateATTConsent(bool hasPermission) const;

private:
    void WhenDisposed() override { consentDefined.Unsubscribe(); }
    void StartService();
    void OnInitializedListener();

    ATT::IAppTrackingTransparencyModel& att;

    Event<bool>& onPause;
    Subscription consentDefined;
};
}
