#include "account/signin/achievement_reporter.h"

#include "account/signin/user.h"
#include "account/signin/user_auth_handler.h"
#include "app/session/application_session.h"
#include "platform/games/games_service.h"

namespace Fennowick
{

SocialAchievementReporter& SocialAchievementReporter::Instance()
{
    static SocialAchievementReporter instance;
    return instance;
}

void SocialAchievementReporter::ReportAchievementComplete(const std::string& platformAchievementId, Callback callback)
{
    ReportAchievementProgress(platformAchievementId, 100, std::move(callback));
}

void SocialAchievementReporter::ReportAchievementProgress(const std::string& platformAchievementId, double progress,
                                                          Callback callback)
{
    if (ApplicationSession::User->AuthHandler->PlatformAuth->Authenticated())
        Platform::IGamesService::Instance().ReportProgress(platformAchievementId, progress, std::move(callback));
}

}
