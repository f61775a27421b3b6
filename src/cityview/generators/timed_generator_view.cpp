/*
 * Gives a stall's icon and its coin burst the same picture, and shows the collected amount for a
 * moment.
 */
#include "cityview/generators/timed_generator_view.h"

#include "foundation/timers/coroutine_runner.h"

namespace Fennowick
{
namespace
{
constexpr float LabelSeconds = 2;
}

REGISTER_COMPONENT(TimedGeneratorView);
REGISTER_COMPONENT(TimedGeneratorUIView);

void TimedGeneratorView::SetCurrencyTexture(const Sprite& texture)
{
    currencyIcon->Picture = texture;
    particles->SetCurrencyParticlesTexture(texture);
}

void TimedGeneratorUIView::OnRewarded(std::string reward)
{
    // Set before the node is shown, so that the previous amount does not appear.
    rewardText->SetText(std::move(reward));
    GetNode().SetActive(true);
    BehaviourExtensions::DelayCall(*this, LabelSeconds, [this] { GetNode().SetActive(false); });
}

}
