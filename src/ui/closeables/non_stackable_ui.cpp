/*
 * Listens to the opening of each main panel and closes the others when one opens.
 */
#include "ui/closeables/non_stackable_ui.h"

namespace Fennowick
{

NonStackableUIController::NonStackableUIController(std::vector<Handle<INonStackableUI>> uis) : uis(std::move(uis))
{
    // `this->` is needed: the parameter of the same name has been moved from.
    for (const Handle<INonStackableUI>& ui : this->uis)
    {
        if (ui)
            subscriptions += ui->OnOpen.Subscribe([this](INonStackableUI& opened) { OnUIOpen(opened); });
    }
}

void NonStackableUIController::OnUIOpen(const INonStackableUI& openedUI)
{
    for (const Handle<INonStackableUI>& ui : uis)
    {
        // Checked again here, since a panel may have ended after the subscriptions were made.
        if (ui && ui != &openedUI)
            ui->Close();
    }
}

}
