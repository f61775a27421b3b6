/*
 * Fills the rows and the popup from upgrade data and turns their button clicks into events. A
 * row's click travels from its button to the row's event and on to the list's event, with the
 * upgrade's id. The popup raises a bare confirmation instead.
 */
#include "cityview/panels/epic/epic_upgrade_ui_view.h"

namespace Fennowick
{
REGISTER_COMPONENT(EpicUpgradeUIElement);
REGISTER_COMPONENT(EpicUpgradeUIView);
REGISTER_COMPONENT(EpicUpgradeConfirmationUI);

void EpicUpgradeUIElement::WhenCreated()
{
    // The id is read at the click, so a row that is set up again reports its newer upgrade.
    subscriptions += Button->OnDelayedClick.Subscribe([this] { OnClick.Raise(Upgrade.Id); });
}

void EpicUpgradeUIElement::Setup(const EpicUpgradeViewModel& upgrade)
{
    Upgrade = upgrade;
    icon->SetSprite(upgrade.Icon());
    titleText->SetText(upgrade.Title());
    descriptionText->SetText(upgrade.Description());
    fillBarUI->UpdateSlider(upgrade.Level, upgrade.MaxLevel);
    completeIcon->SetActive(upgrade.IsMaxLevel);
    Button->GetNode().SetActive(!upgrade.IsMaxLevel);
    // At the top level the button is already hidden, so its price is left as it was.
    if (upgrade.IsMaxLevel)
        return;
    Button->SetPrice(upgrade.NextUpgradeCost);
    Button->Setup(upgrade.NextUpgradeCost.EmojiName(), true);
}

void EpicUpgradeUIView::Initialize(const std::vector<EpicUpgradeViewModel>& upgrades)
{
    UpgradeUIs.Show(upgrades, [this](EpicUpgradeUIElement& row) {
        subscriptions += row.OnClick.Subscribe([this](int id) { OnUpgradeClick.Raise(id); });
    });
}

void EpicUpgradeConfirmationUI::WhenCreated()
{
    // The override replaces the base's version, whose own start-up work would be lost without this
    // call.
    OverlayedCloseableUI::WhenCreated();
    subscriptions += Button->OnDelayedClick.Subscribe([this] { OnConfirm.Raise(); });
}

void EpicUpgradeConfirmationUI::Setup(std::string title, std::string description, Sprite picture,
                                      const CurrencyInfo& cost)
{
    titleText->SetText(std::move(title));
    descriptionText->SetText(std::move(description));
    icon->SetSprite(picture);
    Button->SetPrice(cost);
    Button->Setup(cost.EmojiName(), true);
}

EpicUpgradeConfirmationUI& EpicUpgradeViewFactory::CreateConfirmationPopup(Node& parent)
{
    // Shared by all calls: while the popup stands, a later call gets it back and its `parent` is
    // ignored. Once the handle tests empty, the next call makes a new one.
    static Handle<EpicUpgradeConfirmationUI> instance;
    if (!instance)
        instance = Template("EpicUpgradeConfirmationUI").Instantiate<EpicUpgradeConfirmationUI>(&parent);
    return *instance;
}

LazyView<EpicUpgradeConfirmationUI> EpicUpgradeViewFactory::LazyCreateConfirmationPopup(Handle<Node> parent)
{
    return LazyView<EpicUpgradeConfirmationUI>([parent] { return Handle(CreateConfirmationPopup(*parent)); });
}
}
