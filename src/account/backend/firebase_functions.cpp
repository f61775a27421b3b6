/*
 * Makes two backend services on first use and gets a sign-in token and an installation token
 * through them. Each class keeps a pointer that disposal clears, and its accessor calls Initialize
 * again while the pointer is null. The sign-in path logs a failure and answers with an empty
 * string, while the installation path lets it reach the caller.
 */
#include "account/backend/firebase_functions.h"

#include "account/backend/create_service.h"
#include "platform/cloud/functions.h"

namespace Fennowick
{

void FirebaseFunctions::Initialize()
{
    func = CreateService<Platform::ICallableFunctions>(firebase, "functions");
}

Platform::ICallableFunctions* FirebaseFunctions::Func()
{
    if (!func)
        Initialize();
    return func;
}

bool FirebaseFunctions::FunctionsAvailable(std::string_view caller)
{
    // Available is asked first, so no service is made while the backend is unavailable.
    if (firebase.Available() && Func())
        return true;
    Log::Error("Failed to execute {}. Dependency Status={}Func status: {}", caller,
               EnumName(firebase.DependencyStatus()), func ? "FirebaseFunctions" : "");
    return false;
}

Task<std::string> FirebaseFunctions::GetCustomAuthenticationLoginToken(std::string uId)
{
    if (!FunctionsAvailable("GetCustomAuthenticationLoginToken"))
        co_return "";
    try
    {
        // FunctionsAvailable has left func non-null, so it is used directly.
        const Task<Value> call = func->Call("getCustomAuthToken", uId);
        const Value data = co_await call;
        const Value* token = data.Find("token");
        // The handler below catches this, so the caller still gets an empty string.
        if (!token)
            throw KeyNotFoundError("The answer holds no token.");
        co_return token->IsString() ? token->AsString() : "";
    }
    catch (const std::exception& failure)
    {
        Log::Error("Failed to get login token");
        Log::Exception(failure);
    }
    co_return "";
}

void FirebaseInstallations::Initialize()
{
    installations = CreateService<Platform::IInstallations>(firebase, "Installations");
}

Platform::IInstallations* FirebaseInstallations::Installations()
{
    if (!installations)
        Initialize();
    return installations;
}

Task<std::string> FirebaseInstallations::GetTokenAsync()
{
    if (!Installations())
        throw InvalidOperationError("There is no installations service.");
    co_return co_await installations->GetToken(/*forceRefresh*/ false);
}

}
