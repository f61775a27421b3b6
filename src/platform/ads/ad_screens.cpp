/*
 * Puts up the full-screen card, form and page that lie over the game while an outside service has
 * the player's attention. A static Show instantiates the screen from its resource, ties its
 * buttons to handlers kept in the screen's own subscriptions, and returns without waiting. The
 * screen then stays until one of those handlers calls Close, which destroys its node. Results go
 * back by event or callback, so a caller of AdCard::Show subscribes to the card it is handed.
 */
#include "platform/ads/ad_screens.h"

#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "engine/resources/resources.h"
#include "platform/phone/preferences.h"

#include <fmt/core.h>

#include <cmath>

namespace Platform
{
using namespace Engine;

REGISTER_COMPONENT(AdCard);
REGISTER_COMPONENT(ConsentForm);
REGISTER_COMPONENT(DebuggerPage);

void ServiceScreen::WhenEnabled()
{
    // The block is held through this pointer until WhenDisabled resets it.
    backKeyBlock = Input::BlockBackKey();
    GetNode().KeepAcrossScenes();
}

void ServiceScreen::Close()
{
    GetNode().Destroy();
}

AdCard& AdCard::Show(const AdInfo& ad, float seconds, bool withDebugger)
{
    static std::size_t cardsShown = 0;
    auto& card = Resources::Instantiate<AdCard>("Phone/AdCard");
    const std::vector<Node*>& posters = card.posters->GetNode().Children();
    // The counter lasts as long as the process: with three posters, successive cards show 0, 1, 2
    // and then 0 again. The resource needs at least one poster, since the remainder is taken by
    // their number.
    posters.at(cardsShown++ % posters.size())->SetActive(true);
    card.debug->GetNode().SetActive(withDebugger);

    card.subscriptions += card.posters->OnClick.Subscribe([&card] { card.OnTapped.Raise(); });
    card.subscriptions += card.skip->OnClick.Subscribe([&card] { card.Close(); });
    card.subscriptions += card.finish->OnClick.Subscribe([&card] {
        // Mediation::Present takes a card that vanishes without this event for a skipped one, so
        // it has to come before Close.
        card.OnFinished.Raise();
        card.Close();
    });
    // The advertisement is copied, because a tap can come after the caller's reference has ended.
    card.subscriptions += card.debug->OnClick.Subscribe([ad] {
        DebuggerPage::Show("Creative debugger", fmt::format("Unit: {}\nNetwork: {}\nRevenue: {} USD",
                                                            ad.AdUnitIdentifier, ad.NetworkName, ad.Revenue));
    });
    card.StartCoroutine(card.CountDown(seconds));
    return card;
}

Routine AdCard::CountDown(float seconds)
{
    // Counted by frames, so that time in the background does not count as watching.
    for (float left = seconds; left > 0; left -= std::min(Time::UnscaledDeltaTime(), Time::MaxDeltaTime))
    {
        // With 4 seconds in all and 2.5 left, the bar stands at 0.375 and the text says 3. A
        // length of zero or less never gets here, so nothing is divided by zero and the card can
        // be finished at once.
        progress->SetValue(1 - left / seconds);
        status->SetText(
            fmt::format(fmt::runtime(Localization::Translate("Generic/ad_card_countdown")), std::ceil(left)));
        co_yield NextFrame();
    }
    progress->SetValue(1);
    status->SetTerm("Generic/ad_card_earned");
    skip->GetNode().SetActive(false);
    finish->GetNode().SetActive(true);
}

void ConsentForm::Show(std::function<void()> whenAnswered)
{
    auto& form = Resources::Instantiate<ConsentForm>("Phone/ConsentForm");
    // Each handler keeps its own copy of whenAnswered, as it runs after Show has returned.
    const auto answer = [&](const char* stored) {
        return [&form, stored, whenAnswered] {
            // Stored before the callback runs, so that the callback can already read the answer.
            Preferences::SetString(AnswerKey, stored);
            form.Close();
            whenAnswered();
        };
    };
    form.subscriptions += form.accept->OnClick.Subscribe(answer("1"));
    form.subscriptions += form.decline->OnClick.Subscribe(answer("0"));
}

void DebuggerPage::Show(std::string heading, std::string lines)
{
    auto& page = Resources::Instantiate<DebuggerPage>("Phone/DebuggerPage");
    page.title->SetText(std::move(heading));
    page.body->SetText(std::move(lines));
    page.subscriptions += page.close->OnClick.Subscribe([&page] { page.Close(); });
}
} // namespace Platform
