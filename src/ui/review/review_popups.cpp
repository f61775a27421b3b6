/*
 * Connects the rating and feedback popups to their callbacks. The rating popup locks itself when
 * shown and unlocks itself only to deliver its answer, while the feedback popup runs its callback
 * on agreement and is created anew for each use.
 */
#include "ui/review/review_popups.h"

namespace Fennowick
{

REGISTER_COMPONENT(AskForReviewPopupUI);
REGISTER_COMPONENT(AskForFeedbackPopupUI);

void AskForReviewPopupUI::WhenCreated()
{
    subscriptions += rateButton->OnDelayedClick.Subscribe([this] { Answer(true); });
    subscriptions += refuseButton->OnDelayedClick.Subscribe([this] { Answer(false); });
}

void AskForReviewPopupUI::Show(const Platform::RateTexts& texts, std::function<void(bool rates)> answer)
{
    title->SetText(texts.Title);
    message->SetText(texts.Message);
    rateButton->GetNode().GetComponentInChildren<Text>()->SetText(texts.Rate);
    refuseButton->GetNode().GetComponentInChildren<Text>()->SetText(texts.Refuse);
    // Stored before the popup opens, so that an answer always finds its callback.
    onAnswer = std::move(answer);

    auto& popup = GetNode().RequireComponent<OverlayedCloseableUI>();
    popup.SetCanClose(false);
    popup.Open(false);
}

void AskForReviewPopupUI::Answer(bool rates)
{
    auto& popup = GetNode().RequireComponent<OverlayedCloseableUI>();
    // Lifts the lock set in `Show`, which has to happen before `Close`.
    popup.SetCanClose(true);
    popup.CloseEverythingOnTop = false;
    popup.Close();
    // The callback is taken out before it runs. A second click then finds none, and a callback
    // that shows the dialog again can store a new one without losing it.
    if (const auto answer = std::exchange(onAnswer, nullptr))
        answer(rates);
}

void AskForFeedbackPopupUI::WhenCreated()
{
    OverlayedCloseableUI::WhenCreated();
    subscriptions += negativeButton->OnDelayedClick.Subscribe([this] { Close(); });
    subscriptions += positiveButton->OnDelayedClick.Subscribe([this] {
        if (sendFeedback)
            sendFeedback();
        Close();
    });
}

void AskForFeedbackPopupUI::Ask(std::function<void()> sendFeedback)
{
    this->sendFeedback = std::move(sendFeedback);
    OverlayedCloseableUI::Open();
}

void AskForFeedbackPopupUI::OnClosed()
{
    OverlayedCloseableUI::OnClosed();
    // Comes last, after the base class has finished its own closing work on this node.
    GetNode().Destroy();
}

}
