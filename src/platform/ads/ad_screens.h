#pragma once

#include "engine/canvas/button.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/text.h"
#include "platform/ads/ad_records.h"

#include <functional>
#include <memory>

namespace Platform
{
/// A screen of an outside service. It lies over the whole game, takes every touch and the back key, and stays through
/// scene changes until it closes itself.
class ServiceScreen : public Engine::Component
{
protected:
    void WhenEnabled() override;
    void WhenDisabled() override { backKeyBlock.reset(); }
    void Close();

private:
    std::shared_ptr<void> backKeyBlock;
};

/// A rewarded advertisement: a card that counts down in real time. It can be skipped until then, and finished after.
class AdCard final : public ServiceScreen
{
public:
    /// Raised just before a finished card closes. A skipped one only closes.
    Engine::Event<> OnFinished;
    Engine::Event<> OnTapped;

    static AdCard& Show(const AdInfo& ad, float seconds, bool withDebugger);

    static void Describe(auto& fields, auto& self)
    {
        fields("posters", self.posters)("progress", self.progress)("status", self.status);
        fields("skip", self.skip)("finish", self.finish)("debug", self.debug);
    }

private:
    Engine::Routine CountDown(float seconds);

    /// One of its children is shown, each in turn.
    Engine::Handle<Engine::Button> posters;
    Engine::Handle<Engine::Slider> progress;
    Engine::Handle<Engine::Text> status;
    Engine::Handle<Engine::Button> skip;
    Engine::Handle<Engine::Button> finish;
    Engine::Handle<Engine::Button> debug;
};

/// Asks whether advertisements may be personalised, and keeps the answer in the preferences.
class ConsentForm final : public ServiceScreen
{
public:
    static constexpr const char* AnswerKey = "IABTCF_PurposeConsents";

    static void Show(std::function<void()> whenAnswered);

    static void Describe(auto& fields, auto& self) { fields("accept", self.accept)("decline", self.decline); }

private:
    Engine::Handle<Engine::Button> accept;
    Engine::Handle<Engine::Button> decline;
};

/// A page of plain text for developers.
class DebuggerPage final : public ServiceScreen
{
public:
    static void Show(std::string heading, std::string lines);

    static void Describe(auto& fields, auto& self)
    {
        fields("title", self.title)("body", self.body)("close", self.close);
    }

private:
    Engine::Handle<Engine::Text> title;
    Engine::Handle<Engine::Text> body;
    Engine::Handle<Engine::Button> close;
};
} // namespace Platform
