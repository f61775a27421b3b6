#pragma once

#include "engine/core/object.h"

#include <functional>
#include <string>

namespace Platform
{

/// All of these must hold before the dialog shows by itself. Times are seconds.
struct RateConditions
{
    int MinimumSessions = 0;
    int MinimumCustomEvents = 0;
    double DelayAfterInstall = 0;
    double DelayAfterLaunch = 0;
    /// Since the dialog last showed.
    double PostponeCooldown = 0;
};

struct RateTexts
{
    std::string Title, Message, Rate, Refuse;
};

/// Draws the dialog in the game's own look.
class IRateAlert
{
public:
    virtual ~IRateAlert() = default;

    /// It goes away by itself once the player has answered.
    virtual void Show(const RateTexts& texts, std::function<void(bool rates)> answer) = 0;
};

/// The rate-the-app dialog: when it may show, and what the player answered. Once the player has rated or refused, it
/// stays away until the next version of the app. It keeps its statistics among the preferences. Main thread only.
class RateBox
{
public:
    Engine::Handle<IRateAlert> Alert;
    /// If set, the rate button goes here with the store page's address, and not to the page itself.
    std::function<void(const std::string& url)> InAppReview;

    static RateBox& Instance();

    /// The first call of a process counts a session.
    void Initialize(std::string storePage, const RateConditions& showConditions);
    void CountCustomEvent();

    /// Tells whether the conditions let it show.
    bool Show(const RateTexts& texts);
    void ForceShow(const RateTexts& texts);

    /// Both count as having rated.
    void GoToRateUrl();
    void GoToRateUrlOrInAppReview();

private:
    bool ConditionsHold() const;

    std::string rateUrl;
    RateConditions conditions;
    bool sessionCounted = false;
};

}
