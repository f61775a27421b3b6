/*
 * Registers the balance views as components and passes taps on the hard balance's button on as the
 * view's own `OnClick`.
 */
#include "ui/hud/balance_views.h"

namespace Fennowick
{

REGISTER_COMPONENT(ProductionUIView);
REGISTER_COMPONENT(SoftCurrencyUIView);
REGISTER_COMPONENT(HardCurrencyUIView);
REGISTER_COMPONENT(HardCurrencyUIViewButtonTag);

void HardCurrencyUIView::WhenCreated()
{
    subscriptions += button->OnClick.Subscribe([this] { OnClick.Raise(); });
}

}
