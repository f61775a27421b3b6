#pragma once

#include "foundation/util/developer_detection.h"
#include "ui/settings/developer_settings.h"

namespace Fennowick
{

class IFirebaseAuthStateProvider;

/// Tells whether the remote list names the signed-in account. Once a sign-in has found a developer, signing out changes
/// nothing: only a new list is looked at again.
class DeveloperUserDetectionModel final : public Disposable, public Utils::IDeveloperDetectionModel
{
public:
    explicit DeveloperUserDetectionModel(IFirebaseAuthStateProvider& firebaseAuth) : firebaseAuth(firebaseAuth) {}

    /// Evaluates at once.
    void SetDeveloperSettings(IDeveloperSettings& settings);
    bool IsDeveloper() const override { return isDeveloper; }

private:
    void WhenDisposed() override;
    void Evaluate();

    IFirebaseAuthStateProvider& firebaseAuth;
    IDeveloperSettings* remoteDeveloperSettings = nullptr;
    bool isDeveloper = false;
    Subscription signIns, updates;
};

}
