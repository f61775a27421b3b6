/*
 * Asks the player for a review, either some seconds after a venue is built or when a feature calls
 * for it. Each opened city renews the venue subscriptions. Both review paths go through `Prepare`,
 * which announces and counts the request and gives `RateBox` the game's own popup, before
 * `RateBox` shows a dialog or goes to the store. `Initialize` supplies the store address and the
 * in-app handler, so it has to run before the first request.
 */
#include "ui/review/review_manager.h"

#include "city/management/management_center.h"
#include "city/map/map.h"
#include "city/venues/attraction.h"
#include "economy/open_city.h"
#include "engine/resources/resources.h"
#include "foundation/timers/coroutine_runner.h"
#include "platform/phone/application.h"
#include "platform/review/store_review.h"
#include "platform/services/service_error.h"
#include "ui/hud/persistent_ui.h"
#include "ui/review/review_popups.h"
#include "ui/settings/addresses.h"
#include "ui/settings/game_settings_model.h"
#include "ui/ui_manager.h"

namespace Fennowick
{

RemoteConfigObject<ReviewSettings> RemoteSettings::ReviewSettings{"reviewSettings", DefaultResource{"review-settings"}};

using Platform::RateBox;

namespace
{

constexpr int VenuesBeforeAsking = 3;
constexpr float DelayAfterBuilding = 5;    // seconds
// One day: 24 * 60 * 60.
constexpr double PostponeCooldown = 86400; // seconds
constexpr int RequestsWithDialog = 2;

Platform::RateTexts DialogTexts()
{
    using Localization::Translate;
    return {Translate("Generic/generic_rate_us"), Translate("Generic/generic_rate_description"),
            Translate("Generic/generic_rate_us"), Translate("Generic/generic_no_thanks")};
}

template <class Popup>
Popup& FindOrCreatePopup(const char* templatePath)
{
    const UIManager* ui = UIManager::Current();
    if (!ui)
        throw InvalidOperationError("There is no interface to ask for a review in.");
    Node& container = *ui->PersistentUIView->PopupsContainer;
    // Inactive popups are searched too, so one that was closed but still sits in the container is
    // reused instead of a second being created.
    auto* popup = container.GetComponentInChildren<Popup>(Search::IncludeInactive);
    return popup ? *popup : Resources::Instantiate<Popup>(templatePath, &container);
}

}

ReviewManager::ReviewManager(IReviewSettings& settings, ILocalReviewAnalytics& analytics, ICoroutineRunner& runner,
                             IOpenCity& city, IMapModelWrapper& maps, IManagementCenterWrapper& centers,
                             GameSettingsModel& playerSettings)
    : settings(settings), analytics(analytics), runner(runner), maps(maps), centers(centers),
      playerSettings(playerSettings)
{
    subscriptions += city.OnCityOpened().Subscribe([this] { FollowOpenCity(); });
}

void ReviewManager::Initialize()
{
    const Addresses& addresses = Addresses::Get();
    RateBox::Instance().Initialize(addresses.StorePages + addresses.GooglePlayID,
                                   {.PostponeCooldown = PostponeCooldown});
    RateBox::Instance().InAppReview = &VelmRateBox::OpenInAppReview;
}

void ReviewManager::FollowOpenCity()
{
    // Drops the previous city's venues first; otherwise they would go on reporting to this manager
    // alongside the new ones.
    venueSubscriptions.Clear();
    IManagementCenterModel* center = centers.Current();
    // The lambda keeps the management center of the city just opened, and is dropped with the
    // other venue subscriptions when the next city opens.
    for (IMapAttractionModel* venue : maps.Current()->Attractions())
        venueSubscriptions +=
            venue->OnAttractionBuilt.Subscribe([this, center] { OnVenueBuilt(center->TotalAttractionsBuilt()); });
}

void ReviewManager::OnVenueBuilt(int totalVenuesBuilt)
{
    if (totalVenuesBuilt <= VenuesBeforeAsking)
        return;
    // The manager may be gone when the delay ends, so the call holds a handle and tests it instead
    // of capturing `this`.
    BehaviourExtensions::DelayCall(runner, DelayAfterBuilding, [manager = Handle(this)] {
        if (manager)
            manager->ShowReviewPopup(AskForReviewSource::BuildStadium);
    });
}

void ReviewManager::ShowReviewPopup(AskForReviewSource source)
{
    // Read before `Prepare`, which counts the present request. With a maximum of 2, earlier counts
    // 0 and 1 show the dialog, 2 goes to the store or its in-app sheet, and 3 returns here because
    // 2 < 3.
    const int earlierRequests = analytics.TimesRequestedReview();
    if (settings->MaximumAskForReviewTimes < earlierRequests)
        return;
    Prepare(source);
    if (earlierRequests >= RequestsWithDialog)
        RateBox::Instance().GoToRateUrlOrInAppReview();
    else
        RateBox::Instance().Show(DialogTexts());
}

void ReviewManager::ForceShowReviewPopup(AskForReviewSource source)
{
    // Forced requests are counted as well, so they use up part of the maximum that
    // `ShowReviewPopup` checks.
    Prepare(source);
    if (source == AskForReviewSource::Settings)
        RateBox::Instance().GoToRateUrl();
    else
        RateBox::Instance().ForceShow(DialogTexts());
}

void ReviewManager::ShowFeedbackPopup()
{
    // Captures the settings model and not the manager, so the model is what must outlive the open
    // popup.
    FindOrCreatePopup<AskForFeedbackPopupUI>("AskForFeedbackPopupUI").Ask([&settings = playerSettings] {
        settings.SendFeedback();
    });
}

void ReviewManager::Prepare(AskForReviewSource source)
{
    OnAskForReview.Raise(source);
    // Comes before the count: without an interface this throws, and the failed request is not
    // counted. The alert must also be in place before `RateBox` shows its dialog.
    RateBox::Instance().Alert = FindOrCreatePopup<AskForReviewPopupUI>("AskForReviewPopupUI");
    analytics.OnReviewRequested();
    Log::Info("Asking for review {}. Count {}", EnumName(source), analytics.TimesRequestedReview());
}

// Takes `url` by value because the coroutine suspends before it may need it, when a caller's
// string could already be gone. Only a `ServiceError` leads to the store page; other exceptions
// pass through to whoever awaits the task.
Task<> VelmRateBox::OpenInAppReview(std::string url)
{
    try
    {
        const std::string reviewInfo = co_await Platform::StoreReview::RequestReviewFlow();
        co_await Platform::StoreReview::LaunchReviewFlow(reviewInfo);
    }
    catch (const Platform::ServiceError& error)
    {
        Log::Error(error.what());
        Platform::Application::OpenUrl(url);
    }
}

}
