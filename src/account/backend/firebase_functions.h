#pragma once

#include "foundation/prelude.h"

#include <string>

namespace Platform
{
class ICallableFunctions;
class IInstallations;
}

namespace Fennowick
{

class FirebaseManager;

/// The backend's callable functions. Main thread only.
class FirebaseFunctions final : public Disposable
{
public:
    explicit FirebaseFunctions(const FirebaseManager& firebase) : firebase(firebase) {}

    void Initialize();
    /// Made on first use; null, after a report, when it cannot be.
    Platform::ICallableFunctions* Func();
    /// Logs why not, naming the caller.
    bool FunctionsAvailable(std::string_view caller);

    /// A token with which the games service's player can sign in to the backend; empty after any failure.
    Task<std::string> GetCustomAuthenticationLoginToken(std::string uId);

private:
    void WhenDisposed() override { func = nullptr; }

    const FirebaseManager& firebase;
    Platform::ICallableFunctions* func = nullptr;
};

/// The token by which the backend knows this installation. Main thread only.
class FirebaseInstallations final : public Disposable
{
public:
    explicit FirebaseInstallations(const FirebaseManager& firebase) : firebase(firebase) {}

    void Initialize();
    /// Made on first use; null, after a report, when it cannot be.
    Platform::IInstallations* Installations();

    /// Fails without the service.
    Task<std::string> GetTokenAsync();

private:
    void WhenDisposed() override { installations = nullptr; }

    const FirebaseManager& firebase;
    Platform::IInstallations* installations = nullptr;
};

}
