/*
 * Answers the dependency check from the conditions: a set error is thrown, a missing section means
 * Available, and anything else is read as a status.
 */
#include "platform/backend/backend.h"

#include "platform/services/answer.h"
#include "platform/services/conditions.h"

namespace Platform
{

Engine::Task<DependencyStatus> LocalBackend::CheckAndFixDependencies()
{
    return AnswerLater([] {
        if (const auto injected = Conditions::TakeError("backend.check"))
            throw ServiceError(injected->Code, injected->Message);
        const Engine::Value status = Conditions::Section("dependencyStatus");
        return status.IsNull() ? DependencyStatus::Available : Engine::ReadValue<DependencyStatus>(status);
    });
}

}
