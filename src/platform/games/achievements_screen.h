#pragma once

#include "engine/canvas/button.h"
#include "engine/canvas/text.h"

namespace Platform
{

/// The games service's list of achievements. It covers the game until its cross or the back key closes it.
class AchievementsScreen : public Engine::Component
{
public:
    static void Describe(auto& fields, auto& self)
    {
        fields("rows", self.rows)("count", self.count)("summary", self.summary)("signedOut",
                                                                                self.signedOut)("close", self.close);
    }

    /// `progress` maps the ids of achievements to percentages.
    void Show(const Engine::Value& progress, bool signedIn);

private:
    void WhenCreated() override;
    void WhenDestroyed() override { backKey = nullptr; }

    Engine::Handle<Engine::Node> rows, summary, signedOut;
    Engine::Handle<Engine::Text> count;
    Engine::Handle<Engine::Button> close;
    std::shared_ptr<void> backKey;
};

}
