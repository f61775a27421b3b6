/*
 * Holds the widgets for epic upgrades: a list of rows inside a panel, and a popup that asks for
 * confirmation. Data comes in through Setup and Initialize, and clicks go out through events, so
 * the widgets neither read the upgrade manager nor buy anything. A row reports its upgrade's id,
 * while the popup's event is bare and its listener must remember what was asked.
 */
#pragma once

#include "cityview/panels/epic/epic_upgrade_view_model.h"
#include "cityview/panels/row_list.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "ui/closeables/closeable_ui.h"
#include "ui/lazy_view.h"
#include "ui/widgets/currency_button_ui.h"
#include "ui/widgets/fill_bar_ui.h"
#include "ui/widgets/interactable.h"

namespace Fennowick
{
/// The row of one epic upgrade.
class EpicUpgradeUIElement final : public Component, public IInteractable
{
public:
    /// With the upgrade's id.
    Event<int> OnClick;

    Handle<CurrencyButtonUI> Button;
    // The snapshot last given to Setup. Before that its Id is the default 0, which is what a click
    // would report.
    EpicUpgradeViewModel Upgrade;

    // `auto& self` also binds to a const object, so one description can serve both reading and
    // writing the fields.
    static void Describe(auto& fields, auto& self)
    {
        fields("icon", self.icon)("completeIcon", self.completeIcon)("button", self.Button);
        fields("titleText", self.titleText)("descriptionText", self.descriptionText)("fillBarUI", self.fillBarUI);
    }

    bool Interactable() const override { return Button->Interactable(); }
    void SetInteractable(bool value) override { Button->SetInteractable(value); }
    void Setup(const EpicUpgradeViewModel& upgrade);

private:
    void WhenCreated() override;

    Handle<Image> icon;
    Handle<Node> completeIcon;
    Handle<Text> titleText;
    Handle<Text> descriptionText;
    Handle<TextContinuousFillBarUI> fillBarUI;
};

/// The epic upgrades of the venue or entrance on show, inside its panel.
class EpicUpgradeUIView final : public Component
{
public:
    Event<int> OnUpgradeClick;

    RowList<EpicUpgradeUIElement> UpgradeUIs;

    static void Describe(auto& fields, auto& self)
    {
        // The list is no component field of its own here; its template and container are described
        // one by one under the view's names.
        fields("epicUpgradeTemplate", self.UpgradeUIs.RowTemplate)("activeUpgradesContainer",
                                                                   self.UpgradeUIs.Container);
    }

    void Initialize(const std::vector<EpicUpgradeViewModel>& upgrades);
    void Open() { GetNode().SetActive(true); }
    void Close() { GetNode().SetActive(false); }
};

/// Asks before hard currency is spent on an epic upgrade.
class EpicUpgradeConfirmationUI final : public OverlayedCloseableUI, public IInteractable
{
public:
    // Raised by the button alone; closing the popup in another way does not raise it from here.
    Event<> OnConfirm;

    Handle<CurrencyButtonUI> Button;

    static void Describe(auto& fields, auto& self)
    {
        // This Describe hides the base's, so the base's fields have to be added by name.
        OverlayedCloseableUI::Describe(fields, self);
        fields("button", self.Button)("descriptionText", self.descriptionText);
        fields("titleText", self.titleText)("icon", self.icon);
    }

    bool Interactable() const override { return Button->Interactable(); }
    void SetInteractable(bool value) override { Button->SetInteractable(value); }
    void Setup(std::string title, std::string description, Sprite picture, const CurrencyInfo& cost);

private:
    void WhenCreated() override;

    Handle<Text> descriptionText;
    Handle<Text> titleText;
    Handle<Image> icon;
};

namespace EpicUpgradeViewFactory
{
/// Every list shares the one popup, for as long as it stands.
EpicUpgradeConfirmationUI& CreateConfirmationPopup(Node& parent);
// `parent` is dereferenced only when the popup is asked for, so it must still be alive then.
LazyView<EpicUpgradeConfirmationUI> LazyCreateConfirmationPopup(Handle<Node> parent);
}
}
