/*
 * Plays the part of an advertisement network inside the game. Requests start coroutines, which
 * read the conditions, change the state of the unit and raise the events. A unit goes from loading
 * to ready or to a recorded error, and showing it takes it out of ready, so the next showing needs
 * another load. The showing flag keeps a second card from opening over the first. Until the
 * coroutine of InitializeSdk has run, loads fail and the consent form is reported as not required.
 */
#include "platform/ads/mediation.h"

#include "engine/core/log.h"
#include "engine/core/ordered_map.h"
#include "engine/scene/node.h"
#include "platform/ads/ad_screens.h"
#include "platform/phone/preferences.h"
#include "platform/services/answer.h"
#include "platform/services/conditions.h"

namespace Platform
{
using namespace Engine;

namespace
{
// An empty optional means that this level says nothing, which lets AdConditions::Of fall back to a
// more general one. The flags have no such state.
struct UnitConditions
{
    std::optional<double> Revenue;
    std::optional<float> LoadSeconds;
    bool NoFill = false;
    bool DisplayFails = false;

    static void Describe(auto& fields, auto& self)
    {
        fields("revenue", self.Revenue)("loadSeconds", self.LoadSeconds)("noFill", self.NoFill)("displayFails",
                                                                                                self.DisplayFails);
    }
};

/// The section's own members speak for every unit.
struct AdConditions : UnitConditions
{
    ConsentGeography Geography = ConsentGeography::Other;
    float CardSeconds = 4;
    OrderedMap<std::string, UnitConditions> Units;

    static void Describe(auto& fields, auto& self)
    {
        UnitConditions::Describe(fields, self);
        fields("geography", self.Geography)("cardSeconds", self.CardSeconds)("units", self.Units);
    }

    static AdConditions Now() { return Conditions::Read<AdConditions>("ads"); }

    // Settles each number from the most particular source: the unit's own, then the section's,
    // then the usual one. A unit whose name ends in "high" and has no revenue of its own earns
    // 0.05 if the section says 0.05, and 0.02 if it says nothing. Both optionals in the result are
    // filled, so callers read them unchecked. A failure flag set for the section holds for every
    // unit, and a unit cannot clear it.
    UnitConditions Of(const std::string& name)
    {
        constexpr float UsualLoadSeconds = 0.5f;
        const UnitConditions& unit = Units[name];
        const double usualRevenue = name.ends_with("high") ? 0.02 : name.ends_with("medium") ? 0.01 : 0.004;
        return {unit.Revenue.value_or(Revenue.value_or(usualRevenue)),
                unit.LoadSeconds.value_or(LoadSeconds.value_or(UsualLoadSeconds)), NoFill || unit.NoFill,
                DisplayFails || unit.DisplayFails};
    }
};

/// A listener that fails must not keep the service from its later events.
void Report(const auto& event, const auto&... arguments)
{
    Log::Guard([&] { event.Raise(arguments...); });
}
} // namespace

Mediation& Mediation::Instance()
{
    // Filled at the first call, and again if the handle has come to hold nothing.
    static Handle<Mediation> instance;
    if (!instance)
    {
        Node& home = Node::Create("Mediation");
        home.KeepAcrossScenes();
        instance = home.AddComponent<Mediation>();
    }
    return *instance;
}

void Mediation::InitializeSdk()
{
    StartCoroutine(Start());
}

Routine Mediation::Start()
{
    // The wait lets a listener that subscribes just after calling InitializeSdk still hear the
    // event.
    co_yield NextFrame();
    configuration = {!Conditions::TakeError("ads.initialize"), AdConditions::Now().Geography};
    // The comparison is stored as 1 or 0. An unknown region writes nothing.
    if (configuration.Geography != ConsentGeography::Unknown)
        Preferences::SetInt(GdprAppliesKey, configuration.Geography == ConsentGeography::Gdpr);
    Report(OnSdkInitializedEvent, configuration);
}

void Mediation::LoadRewardedAd(const std::string& unit)
{
    // A second request for a unit that is still loading starts nothing, and the one event of the
    // first load serves both.
    if (loading.insert(unit).second)
        StartCoroutine(Load(unit));
}

// The name is taken by value, because the coroutine outlives the reference given to
// LoadRewardedAd.
Routine Mediation::Load(std::string unit)
{
    const float seconds = *AdConditions::Now().Of(unit).LoadSeconds;
    co_yield WaitForRealSeconds(seconds);
    // Taken off before any event is raised, so that a listener can ask for the next load from
    // inside its handler.
    loading.erase(unit);

    // Read again after the wait, so that the outcome follows the conditions as they are now.
    const UnitConditions conditions = AdConditions::Now().Of(unit);
    std::optional<AdError> error;
    if (!configuration.IsSuccessfullyInitialized)
        error = AdError{AdErrorCode::NotInitialized, "The service has not been started."};
    else if (Conditions::Offline())
        error = AdError{AdErrorCode::NoNetwork, "The phone is offline."};
    else if (conditions.NoFill)
        error = AdError{AdErrorCode::NoFill, "No network has an advertisement for this unit."};

    if (error)
    {
        // A failed reload also takes away an advertisement that was ready before it.
        ready.erase(unit);
        lastErrors[unit] = *error;
        Report(Rewarded.OnAdLoadFailedEvent, unit, *error);
        co_return;
    }
    const AdInfo ad{unit, "Harbour Ads", "", *conditions.Revenue};
    ready[unit] = ad;
    lastErrors.erase(unit);
    Report(Rewarded.OnAdLoadedEvent, unit, ad);
}

void Mediation::ShowRewardedAd(const std::string& unit)
{
    // The order decides what a refusal costs. While another card is up, the unit is refused before
    // extract and keeps its advertisement; a display failure comes after extract and uses it up.
    if (showing)
        StartCoroutine(Refuse(unit, {AdErrorCode::AdAlreadyShowing, "Another advertisement is on screen."}));
    else if (auto loaded = ready.extract(unit); !loaded)
        StartCoroutine(Refuse(unit, {AdErrorCode::AdNotReady, "The unit holds no advertisement."}));
    else if (AdConditions::Now().Of(unit).DisplayFails)
        StartCoroutine(Refuse(unit, {AdErrorCode::AdDisplayFailed, "The advertisement could not be played."}));
    else
        StartCoroutine(Present(std::move(loaded.mapped())));
}

// The info it reports holds only the unit's name and no revenue, even if an advertisement was
// loaded.
Routine Mediation::Refuse(std::string unit, AdError error)
{
    co_yield NextFrame();
    Report(Rewarded.OnAdDisplayFailedEvent, unit, error, AdInfo{unit, "", "", 0});
}

Routine Mediation::Present(AdInfo ad)
{
    const std::string& unit = ad.AdUnitIdentifier;
    AdCard& shown = AdCard::Show(ad, AdConditions::Now().CardSeconds, creativeDebugger);
    // The handle turns false once the card is destroyed, by skipping or finishing alike, and that
    // ends the wait below.
    const Handle<AdCard> card = shown;
    showing = true;
    bool finished = false;
    Subscriptions listening;
    // The handlers refer to finished and ad, which live in the coroutine's frame across its waits.
    listening += shown.OnFinished.Subscribe([&finished] { finished = true; });
    listening += shown.OnTapped.Subscribe([this, &ad] { Report(Rewarded.OnAdClickedEvent, ad.AdUnitIdentifier, ad); });

    co_yield NextFrame();
    Report(Rewarded.OnAdDisplayedEvent, unit, ad);
    // Paid for appearing, so a card that is skipped later has earned it too.
    Report(Rewarded.OnAdRevenuePaidEvent, unit, ad);
    while (card)
        co_yield NextFrame();

    // The reward waits until the card has gone, so that the player sees it arrive.
    if (finished)
        Report(Rewarded.OnAdReceivedRewardEvent, unit, AdReward{"reward", 1}, ad);
    // Cleared before the hidden event, so that a listener can show the next advertisement from
    // there. During the reward event it is still set, and a showing asked for then is refused.
    showing = false;
    Report(Rewarded.OnAdHiddenEvent, unit, ad);
}

void Mediation::ShowConsentForm(std::function<void(const std::optional<AdError>&)> whenFinished)
{
    // The returned function holds copies of the callback and the error, since it is called after
    // ShowConsentForm has returned.
    const auto finishWith = [&](std::optional<AdError> error) {
        return [whenFinished, error] { whenFinished(error); };
    };
    if (configuration.Geography != ConsentGeography::Gdpr)
        Later(finishWith(AdError{AdErrorCode::FormNotRequired, "No consent is needed in this region."}));
    else if (Conditions::Offline() || Conditions::TakeError("ads.consentForm"))
        Later(finishWith(AdError{AdErrorCode::FormUnavailable, "The form could not be loaded."}));
    else
        ConsentForm::Show(finishWith(std::nullopt));
}

void Mediation::ShowMediationDebugger() const
{
    std::string page = fmt::format("Started: {}\nKey: {}\nUser: {}\nRegion: {}\n",
                                   configuration.IsSuccessfullyInitialized ? "yes" : "no", hasKey ? "set" : "none",
                                   userId.empty() ? "none" : userId, EnumName(configuration.Geography));
    // A unit can be listed twice: while it reloads, its earlier advertisement or error stays in
    // place until the load ends.
    for (const auto& [unit, ad] : ready)
        page += fmt::format("\n{}: ready, {} USD", unit, ad.Revenue);
    for (const std::string& unit : loading)
        page += fmt::format("\n{}: loading", unit);
    for (const auto& [unit, error] : lastErrors)
        page += fmt::format("\n{}: last failed with {}", unit, EnumName(error.Code));
    DebuggerPage::Show("Mediation debugger", page);
}
} // namespace Platform
