#pragma once

#include "engine/core/event.h"
#include "engine/core/record.h"

#include <string>

// What the advertisement mediation service tells the game.
namespace Platform
{
struct AdInfo
{
    std::string AdUnitIdentifier;
    std::string NetworkName;
    std::string Placement;
    /// In US dollars.
    double Revenue = 0;
};

enum class AdErrorCode
{
    NotInitialized,
    NoNetwork,
    NoFill,
    AdNotReady,
    AdAlreadyShowing,
    AdDisplayFailed,
    FormUnavailable,
    FormNotRequired,
};
DESCRIBE_ENUM(AdErrorCode, NotInitialized, NoNetwork, NoFill, AdNotReady, AdAlreadyShowing, AdDisplayFailed,
              FormUnavailable, FormNotRequired)

struct AdError
{
    AdErrorCode Code = AdErrorCode::NoFill;
    std::string Message;

    std::string ToString() const { return Engine::EnumName(Code) + ": " + Message; }
};

struct AdReward
{
    std::string Label;
    int Amount = 0;
};

/// Which rules of consent hold where the player is.
enum class ConsentGeography
{
    Unknown,
    Gdpr,
    Other,
};
DESCRIBE_ENUM(ConsentGeography, Unknown, Gdpr, Other)

struct MediationConfiguration
{
    bool IsSuccessfullyInitialized = false;
    ConsentGeography Geography = ConsentGeography::Unknown;
};

/// The events of one kind of advertisement. Each names the unit first.
struct AdEvents
{
    using InfoEvent = Engine::Event<const std::string&, const AdInfo&>;

    InfoEvent OnAdLoadedEvent;
    Engine::Event<const std::string&, const AdError&> OnAdLoadFailedEvent;
    InfoEvent OnAdDisplayedEvent;
    InfoEvent OnAdClickedEvent;
    InfoEvent OnAdHiddenEvent;
    Engine::Event<const std::string&, const AdError&, const AdInfo&> OnAdDisplayFailedEvent;
    InfoEvent OnAdRevenuePaidEvent;
};

struct RewardedAdEvents : AdEvents
{
    Engine::Event<const std::string&, const AdReward&, const AdInfo&> OnAdReceivedRewardEvent;
};

/// The preference in which a consent platform says whether the GDPR applies: 1 or 0, and absent while unknown.
inline constexpr const char* GdprAppliesKey = "IABTCF_gdprApplies";
} // namespace Platform
