#pragma once

#include "foundation/settings/remote_settings.h"
#include "ui/review/review_analytics.h"

namespace Fennowick
{

class GameSettingsModel;
class IManagementCenterWrapper;
class IMapModelWrapper;
class IOpenCity;

enum class AskForReviewSource
{
    BuildFirstStadium,
    BuildStadium,
    Debug,
    Tutorial,
    Settings,
};
DESCRIBE_ENUM(AskForReviewSource, BuildFirstStadium, BuildStadium, Debug, Tutorial, Settings)

struct ReviewSettings
{
    /// The count of earlier requests up to which one more is served: a maximum of 2 serves three.
    int MaximumAskForReviewTimes = 0;

    bool operator==(const ReviewSettings&) const = default;
    static void Describe(auto& fields, auto& self)
    {
        fields("maximumAskForReviewTimes", self.MaximumAskForReviewTimes);
    }
};

namespace RemoteSettings
{
extern RemoteConfigObject<Fennowick::ReviewSettings> ReviewSettings;
}

using IReviewSettings = SettingsSource<ReviewSettings>;
using RemoteReviewSettings = RemoteAdapter<RemoteSettings::ReviewSettings>;

/// Decides when to ask the player for a review: a little after each venue from the fourth on, and when a feature says
/// so.
class ReviewManager : public Disposable
{
public:
    Event<AskForReviewSource> OnAskForReview;

    ReviewManager(IReviewSettings& settings, ILocalReviewAnalytics& analytics, ICoroutineRunner& runner,
                  IOpenCity& city, IMapModelWrapper& maps, IManagementCenterWrapper& centers,
                  GameSettingsModel& playerSettings);

    void Initialize();

    /// Within the remote maximum. The first two requests may show the dialog; later ones go to the store's own sheet.
    void ShowReviewPopup(AskForReviewSource source);
    /// Regardless of every limit. From the settings it opens the store page, otherwise the dialog.
    void ForceShowReviewPopup(AskForReviewSource source);
    void ShowFeedbackPopup();

private:
    void WhenDisposed() override { venueSubscriptions.Clear(); }

    void FollowOpenCity();
    void OnVenueBuilt(int totalVenuesBuilt);
    void Prepare(AskForReviewSource source);

    IReviewSettings& settings;
    ILocalReviewAnalytics& analytics;
    ICoroutineRunner& runner;
    IMapModelWrapper& maps;
    IManagementCenterWrapper& centers;
    GameSettingsModel& playerSettings;
    Subscriptions venueSubscriptions;
};

namespace VelmRateBox
{
/// Shows the store's review sheet, or the store page at `url` if that fails.
Task<> OpenInAppReview(std::string url);
}

}
