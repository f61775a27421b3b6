#pragma once

#include "events/cards/card_interfaces.h"
#include "foundation/util/developer_detection.h"
#include "progression/tutorial/tutorial_settings.h"
#include "progression/tutorial/tutorial_step_state_provider.h"

/// What the roots hand out in the place of features that are not built yet.
namespace Fennowick::StandIns
{

class EmptyAlbum final : public ICollectibleCardFactory, public ICollectibleCardCollectionModel
{
public:
    const ICollectibleCardCatalogData& CreateRandomCard(const ICardDrawSettings&) override
    {
        throw InvalidOperationError("There are no cards to draw.");
    }
    void AddCard(const ICollectibleCardCatalogData&, int) override {}
    const ICollectibleCardCatalogData* AddCard(const std::string&, int) override { return nullptr; }
};

class CompletedTutorial final : public ITutorialStepStateProvider
{
public:
    bool WasStepTriggered(TutorialStepId) const override { return true; }
    bool IsStepInProgress(TutorialStepId) const override { return false; }
    bool IsStepComplete(TutorialStepId) const override { return true; }
};

class UnskippedTutorial final : public ITutorialSettingsProvider
{
public:
    std::optional<TutorialStepSettings> TryGetSettings(TutorialStepId) const override { return std::nullopt; }
};

class NoDeveloper final : public Utils::IDeveloperDetectionModel
{
public:
    bool IsDeveloper() const override { return false; }
};

}
