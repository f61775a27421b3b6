/*
 * Both methods end in one call to the games service, because completion is reported as progress of
 * 100 percent.
 */
#include "account/signin/achievement_reporter.h"

#include "account/signin/social_auth_provider.h"
#include "platform/games/games_service.h"

namespace Fennowick
{

void SocialAchievementReporter::ReportAchievementComplete(const std::string& platformAchievementId, Callback callback)
{
    ReportAchievementProgress(platformAchievementId, 100, std::move(callback));
}

void SocialAchievementReporter::ReportAchievementProgress(const std::string& platformAchievementId, double progress,
                                                          Callback callback)
{
    // Asked anew for each report; nothing is queued for a later sign-in.
    if (platform.Authenticated())
        Platform::IGamesService::Instance().ReportProgress(platformAchievementId, progress, std::move(callback));
}

}
