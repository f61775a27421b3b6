/*
 * Answers the game's calls to backend functions and hands out the installation's token, both
 * locally. Call knows one function, which issues a sign-in token through TokenOffice once the
 * games service confirms the player. Both services check the connection first, so being offline
 * hides any other error.
 */
#include "platform/cloud/functions.h"

#include "platform/games/games_service.h"
#include "platform/identity/token_office.h"
#include "platform/random_token.h"
#include "platform/services/answer.h"
#include "platform/services/instance.h"

namespace Platform
{
using namespace Engine;

namespace
{

constexpr int NotFound = 5;
constexpr int PermissionDenied = 7;
constexpr int Unavailable = 14;

Value GetCustomAuthToken(const Value& playerId)
{
    const IGamesService& games = IGamesService::Instance();
    // The argument is compared as a whole Value, so one that is not the id is refused before
    // AsString reads it.
    if (!games.IsAuthenticated() || playerId != Value(games.LocalUserId()))
        throw ServiceError(PermissionDenied, "That is not the signed-in player's id.");
    return Value::Object({{"token", TokenOffice::Issue(Issuer::Backend, playerId.AsString())}});
}

class LocalFunctions : public ICallableFunctions
{
public:
    Task<Value> Call(std::string name, Value argument) override
    {
        return AnswerLater([=] {
            RequireReachable<ServiceError>("functions.call", Unavailable);
            if (name != "getCustomAuthToken")
                throw ServiceError(NotFound, "There is no function " + name + ".");
            return GetCustomAuthToken(argument);
        });
    }
};

class LocalInstallations : public Object, public IInstallations
{
public:
    Task<std::string> GetToken(bool forceRefresh) override
    {
        co_await AwaitTurn();
        RequireReachable<ServiceError>("installations.getToken", Unavailable);
        // The token is made on the first request and kept until a forced refresh replaces it. A
        // failed connection check leaves it unchanged.
        if (forceRefresh || token.empty())
            token = RandomToken();
        co_return token;
    }

private:
    std::string token;
};

}

ICallableFunctions& ICallableFunctions::Instance()
{
    return InstanceOf<LocalFunctions>();
}

IInstallations& IInstallations::Instance()
{
    return InstanceOf<LocalInstallations>();
}

}
