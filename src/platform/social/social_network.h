#pragma once

#include "engine/core/value.h"

#include <functional>
#include <optional>
#include <string>

namespace Platform
{
/// The local social network, which writes each call as a line of "social.jsonl". Main thread only.
class SocialNetwork
{
public:
    /// Completes in a later frame.
    static void Initialize(std::function<void()> whenInitialized);
    static bool IsInitialized();

    static void ActivateApp();
    static void SetAutoLogAppEventsEnabled(bool enabled);
    static void SetAdvertiserTrackingEnabled(bool enabled);
    /// `parameters` is an object, or null.
    static void LogAppEvent(const std::string& name, std::optional<float> valueToSum, const Engine::Value& parameters);
};
}
