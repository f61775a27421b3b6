/*
 * Fills the venue panel's widgets and passes their clicks upwards. The rows and the selector
 * report to events on their parent views, and controllers subscribe there. Initialize stores the
 * map settings that later calls read for names, icons and colours, so it has to come before
 * SetAttraction and before SetColor by id.
 */
#include "cityview/panels/venue/map_attraction_ui_view.h"

#include "cityview/effects/particle_pools.h"
#include "economy/visuals/workstation_id_extensions.h"
#include "economy/visuals/workstation_visual_settings.h"
#include "foundation/text/format.h"

namespace Fennowick
{
REGISTER_COMPONENT(AttractionBonusProgressUI);
REGISTER_COMPONENT(AttractionStatsUI);
REGISTER_COMPONENT(MapAttractionCommonUpgradesUIView);
REGISTER_COMPONENT(MapAttractionCommonUpgradesCollectionUIView);
REGISTER_COMPONENT(MapAttractionUIView);

void AttractionBonusProgressUI::Setup(float nextBonus, int currentBonusLevel, int currentLevel, int nextBonusLevel,
                                      int hardCurrencyBonus, const std::string& currencyEmoji)
{
    ShowProgress(currentBonusLevel, currentLevel, nextBonusLevel);
    nextBonusText->SetText(currencyEmoji + "+" + ToText(nextBonus) + "%");
    nextHardCurrencyBonusText->SetText(CurrencyInfo::GetEmoji(MapId::Invalid, CurrencyType::Hard) + "+" +
                                       ToText(hardCurrencyBonus));

    // Past the last bonus level the balance goes on naming it as the next one.
    const bool bonusAhead = currentLevel < nextBonusLevel;
    // With the next bonus at level 25, level 24 shows both rewards, while 25 and above hide them.
    nextBonusText->GetNode().SetActive(bonusAhead);
    nextHardCurrencyBonusText->GetNode().SetActive(bonusAhead);
}

void MapAttractionCommonUpgradesUIView::WhenCreated()
{
    // These last beyond any one venue: on a change the controller drops its own subscriptions, not
    // these.
    subscriptions += UpgradeIncomeButton->OnUpgradeClick.Subscribe([this] { OnUpgradeIncomeClick.Raise(); });
    subscriptions += UpgradeCapacityButton->OnUpgradeClick.Subscribe([this] { OnUpgradeCapacityClick.Raise(); });
    subscriptions += UpgradeQueueButton->OnUpgradeClick.Subscribe([this] { OnUpgradeQueueClick.Raise(); });
}

void MapAttractionCommonUpgradesUIView::PlayHappyParticles()
{
    HappyParticlesViewFactory::PlayAndDisable(*HappyParticlesPivot, *this);
}

void MapAttractionCommonUpgradesCollectionUIView::WhenCreated()
{
    subscriptions +=
        SelectionUI->OnTargetChanged.Subscribe([this](WorkstationId id) { OnAttractionChanged.Raise(id); });
}

void MapAttractionCommonUpgradesCollectionUIView::Initialize(std::vector<WorkstationId> availableAttractions,
                                                             const IMapSettings& settings)
{
    mapSettings = &settings;
    // The selector gets a callback rather than an id, so it reads the venue on show at the moment
    // it asks.
    SelectionUI->Initialize(std::move(availableAttractions), [this] { return selectedAttraction; });
}

void MapAttractionCommonUpgradesCollectionUIView::SetAttraction(WorkstationId id)
{
    const IWorkstationVisualSettings& look = mapSettings->GetWorkstationVisualSettings(id);
    // This has to be set before EvaluateState, which asks the callback for it to choose the
    // selected dot.
    selectedAttraction = id;
    currentAttractionName->SetText(WorkstationIdExtensions::ToLocalizedString(id, mapSettings->MapId));
    currentAttractionIcon->SetSprite(look.Icon);
    SetColor(look.FullScreenUIColor());
    SelectionUI->EvaluateState();
}

void MapAttractionCommonUpgradesCollectionUIView::SetColor(const IFullscreenUIColorSettings& colors)
{
    SelectionUI->SetColors(colors.UnlockedSelection, colors.LockedSelection);
}

void MapAttractionUIView::Initialize(const IMapSettings& settings)
{
    // Only the address is kept, so the settings must outlive the panel's use of them, and each
    // city has to pass its own.
    mapSettings = &settings;
    InitializeTabs({CommonUpgradesTabContents.Get()});
}

void MapAttractionUIView::SetColor(WorkstationId id)
{
    SetColor(mapSettings->GetWorkstationVisualSettings(id).FullScreenUIColor());
}

void MapAttractionUIView::SetColor(const IFullscreenUIColorSettings& colors)
{
    // The qualified name calls the base version; a plain SetColor(colors) would call this override
    // again without end.
    TabbedPanel::SetColor(colors);
    CommonUpgradesTabContents->SetColor(colors);
}
}
