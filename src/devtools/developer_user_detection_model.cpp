/*
 * Decides whether the signed-in account is on the remote developer list. Sign-ins and list updates
 * both lead to Evaluate, which stores the answer and raises OnSettingsRefresh, even when the
 * answer is unchanged.
 */
#include "devtools/developer_user_detection_model.h"

#include "ui/settings/auth_state.h"

#include <algorithm>

namespace Fennowick
{

void DeveloperUserDetectionModel::SetDeveloperSettings(IDeveloperSettings& settings)
{
    signIns = firebaseAuth.OnAuthStateChange.Subscribe([this](AuthState state) {
        if (state != AuthState::Connected)
            return;
        Evaluate();
        if (isDeveloper)
            signIns.Unsubscribe();
    });
    remoteDeveloperSettings = &settings;
    updates = settings.OnUpdate.Subscribe([this] { Evaluate(); });
    Evaluate();
}

void DeveloperUserDetectionModel::Evaluate()
{
    const std::string id = firebaseAuth.FirebaseId();
    const auto developers = remoteDeveloperSettings->Value();
    // An empty id counts as no developer, even if the list held an empty entry.
    isDeveloper = !id.empty() && std::ranges::count(developers->DeveloperIds, id) > 0;
    OnSettingsRefresh.Raise();
}

void DeveloperUserDetectionModel::WhenDisposed()
{
    signIns = {};
    updates = {};
}

}
