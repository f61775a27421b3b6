#pragma once

#include "engine/core/task.h"

#include <string>

/// The store's own review sheet. As on a phone, the game never learns whether it showed or what the player wrote; the
/// local one notes each launch in "reviews.jsonl". Both steps fail with a `ServiceError` whose message names the code.
namespace Platform::StoreReview
{

/// Gives the ticket for one launch.
Engine::Task<std::string> RequestReviewFlow();
Engine::Task<> LaunchReviewFlow(std::string reviewInfo);

}
