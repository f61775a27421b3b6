/*
 * Checks the tracking consent model without its popup on screen. Each model is built from
 * settings, a recording analytics object and a version validator, then driven by direct calls, and
 * its results are read from the recorder and from its events. The popup's text is checked
 * separately as a plain string.
 */
#include "services/consent/tracking_manager.h"
#include "support/engine_test.h"

using namespace Velmora::ATT;

namespace
{
struct Answers : IAppTrackingTransparencyAnalytics
{
    std::vector<std::string> Heard;

    void AppTrackingTransparencyEnabled() override { Heard.emplace_back("enabled"); }
    void AppTrackingTransparencyDisabled() override { Heard.emplace_back("disabled"); }
};

using TrackingConsent = EngineTest;

TEST_F(TrackingConsent, OnlyARealAnswerOfThePhonesPromptIsPassedOn)
{
    struct Case
    {
        AuthorizationStatus Status;
        const char* Heard;
        const char* Permission;
    };
    // NotDetermined is no answer, so neither the analytics nor the subscriber may hear of it.
    // Restricted counts as a refusal, just like Denied.
    for (const Case& c : {Case{AuthorizationStatus::NotDetermined, "", ""},
                          {AuthorizationStatus::Restricted, "disabled", "false"},
                          {AuthorizationStatus::Denied, "disabled", "false"},
                          {AuthorizationStatus::Authorized, "enabled", "true"}})
    {
        IAppTrackingTransparencySettings settings({true, AppTrackingTransparencyTime::GameStart});
        Answers analytics;
        AppTrackingTransparencyVersionValidator validator;
        AppTrackingTransparencyModel model(settings, analytics, validator);
        std::string permission;
        // Declared after permission and therefore destroyed before it, so the captured reference
        // stays valid for as long as the subscription exists.
        const auto listening =
            model.OnPermissionStatusChanged.Subscribe([&](bool allowed) { permission = allowed ? "true" : "false"; });

        model.OnAuthorizationRequestDone(c.Status);
        EXPECT_EQ(analytics.Heard.empty() ? "" : analytics.Heard.at(0), c.Heard);
        // The line above looks at the first entry alone, so a repeated report would slip past it.
        EXPECT_LE(analytics.Heard.size(), 1u);
        EXPECT_EQ(permission, c.Permission);
        EXPECT_TRUE(model.IsConsentDefined()) << "this phone has no prompt to wait for";
    }
}

TEST_F(TrackingConsent, TheRemoteSwitchKeepsThePopupClosed)
{
    IAppTrackingTransparencySettings settings({true, AppTrackingTransparencyTime::GameStart});
    Answers analytics;
    AppTrackingTransparencyVersionValidator validator;
    AppTrackingTransparencyModel model(settings, analytics, validator);
    int shown = 0;
    const auto listening = model.OnPopupShow.Subscribe([&] { ++shown; });

    model.AskForPermission();
    // The first request has brought shown to 1. The same model must respect the replaced settings,
    // so the second request may not raise the event again.
    settings.Replace({false, AppTrackingTransparencyTime::GameStart});
    model.AskForPermission();
    EXPECT_EQ(shown, 1);
}

TEST_F(TrackingConsent, ThePopupTextNamesTheGameAndKeepsItsParagraphsApart)
{
    // The placeholder takes the game's name, and a blank line goes between paragraphs but not
    // after the last.
    const AppTrackingTransparencyPopupText text("Harbourdale", {"{0} is free.", "Second.", "Third.", "Fourth."});
    EXPECT_EQ(text.FullText, "Harbourdale is free.\n\nSecond.\n\nThird.\n\nFourth.");
}
}
