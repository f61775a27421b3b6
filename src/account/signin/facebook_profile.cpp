/*
 * Answers what the current session permits, reading the session afresh on each call.
 */
#include "account/signin/facebook_profile.h"

#include "platform/identity/social_login.h"

#include <algorithm>

namespace Velmora::Facebook
{

std::optional<std::vector<std::string>> LocalFacebookUser::Permissions()
{
    const auto& session = Platform::ISocialLogin::Instance().CurrentAccessToken();
    return session ? std::optional(session->Permissions) : std::nullopt;
}

bool LocalFacebookUser::AllowsFriendList()
{
    const auto permissions = Permissions();
    // No session counts as no permission, and the name must match exactly.
    return permissions && std::ranges::count(*permissions, FRIENDS_PERMISSION) > 0;
}

}
