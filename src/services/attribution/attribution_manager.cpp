/*
 * Owns the attribution component on a node of its own and feeds it custom events and advertisement
 * revenue. The constructor only configures the component; `Initialize` subscribes to paid
 * advertisements and starts the service, at once or when the consent status changes. Custom events
 * pass the analytics gate on their way, and disposal destroys the node.
 */
#include "services/attribution/attribution_manager.h"

#include "engine/resources/content_check.h"
#include "platform/attribution/attribution.h"

namespace Velmora::Singular
{
namespace
{
constexpr const char* CurrentProvider = "ApplovinMax";
constexpr const char* SettingsPath = "Settings/AttributionSettings";

// The credentials that the constructor copies onto the component.
struct AttributionSettings
{
    std::string ApiKey;
    std::string ApiSecret;

    static void Describe(auto& fields, auto& self) { fields("apiKey", self.ApiKey)("apiSecret", self.ApiSecret); }
};

REGISTER_TABLE(AttributionSettings, SettingsPath);
}

SingularManager::SingularManager(ATT::IAppTrackingTransparencyModel& att, const IAnalyticsManager& analytics,
                                 Ads::IAdPaidNotifier& adPaidNotifier, std::string facebookAppId)
    : att(att), analytics(analytics), adPaidNotifier(adPaidNotifier)
{
    Node& node = Node::Create("SingularSDKObject");
    // The node stays inactive until every field is set, so the component is not switched on half
    // configured.
    node.SetActive(false);
    node.KeepAcrossScenes();
    service = node.AddComponent<Platform::Attribution>();
    // Starting is left to `DoInitialize`, which runs after the consent check.
    service->InitializeOnStart = false;
    service->CollectOaid = false;
    service->SessionTimeoutSeconds = 0;
    service->ShortLinkResolveTimeoutSeconds = 0;
    service->DeferredDeepLinkTimeoutSeconds = 0;
    service->SocialAppId = std::move(facebookAppId);
    // Without the table the keys keep the component's own defaults, and the node is still
    // activated.
    if (const auto* settings = Resources::LoadTable<AttributionSettings>(SettingsPath))
    {
        service->ApiKey = settings->ApiKey;
        service->ApiSecret = settings->ApiSecret;
    }
    node.SetActive(true);
}

void SingularManager::WhenDisposed()
{
    consentDefined.Unsubscribe();
    // The node is kept across scenes, so a scene change does not remove it and it has to be
    // destroyed here.
    if (service)
        service->GetNode().Destroy();
}

void SingularManager::Initialize()
{
    // A repeated call would otherwise add a second handler and report each payment twice.
    subscriptions.Clear();
    subscriptions +=
        adPaidNotifier.OnAdPaid.Subscribe([this](const Ads::PaidAdDetails& details) { HandleAdPaid(details); });
    if (att.IsConsentDefined())
        DoInitialize();
    else
        consentDefined = att.OnPermissionStatusChanged.Subscribe([this] { DoInitialize(); });
}

void SingularManager::DoInitialize()
{
    // One change of status is enough: later ones must not start the service again. This
    // subscription is kept apart from `subscriptions` so that it can end alone.
    consentDefined.Unsubscribe();
    service->Initialize();
    service->RegisterAppForAdNetworkAttribution();
}

void SingularManager::LogCustomEvent(const std::string& eventName)
{
    // An event that the gate holds back is dropped, not kept for later.
    if (service && analytics.CanSendEvents())
        service->CustomEvent(eventName);
}

void SingularManager::HandleAdPaid(const Ads::PaidAdDetails& paymentDetails)
{
    service->AdRevenue({CurrentProvider, paymentDetails.CurrencyCode, paymentDetails.Value, paymentDetails.AdUnitId,
                        paymentDetails.AdapterName, paymentDetails.PlacementName, paymentDetails.AdType});
    Log::Info("[VELM] Sent Ad payment details.");
}
}
