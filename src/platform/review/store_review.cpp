/*
 * Both steps run inside AnswerLater, so the conditions are checked when the work's turn comes and
 * a failure arrives through the task.
 */
#include "platform/review/store_review.h"

#include "platform/phone/application.h"
#include "platform/random_token.h"
#include "platform/services/answer.h"
#include "platform/services/service_error.h"
#include "platform/services/services_folder.h"

namespace Platform::StoreReview
{
namespace
{

void RequireStore(std::string_view operation, int code, const char* codeName)
{
    // While offline, TakeError is not reached, so an injected error's call count stands still. Its
    // own code and message give way to the step's.
    if (Conditions::Offline() || Conditions::TakeError(operation))
        throw ServiceError(code, codeName);
}

}

Engine::Task<std::string> RequestReviewFlow()
{
    return AnswerLater([] {
        RequireStore("review.request", 1, "ErrorRequestingFlow");
        return RandomToken();
    });
}

Engine::Task<> LaunchReviewFlow(std::string reviewInfo)
{
    return AnswerLater([reviewInfo] {
        RequireStore("review.launch", 2, "ErrorLaunchingFlow");
        ServicesFolder::AppendLog("reviews.jsonl",
                                  Engine::Value::Object({{"flow", reviewInfo}, {"version", Application::Version()}}));
    });
}

}
