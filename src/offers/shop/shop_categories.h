#pragma once

#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/scene/template.h"
#include "ui/widgets/button_behaviour_ui.h"
#include "ui/widgets/interactable.h"

#include <vector>

namespace Fennowick
{

struct CurrencyExchangeViewModel;

/// One section of the shop's column.
class IShopCategory
{
public:
    virtual ~IShopCategory() = default;
    virtual void SetActive(bool active) = 0;
};

/// One trade on the shop's shelf.
class CurrencyExchangeUIView : public Component
{
public:
    /// With the id of the trade that it shows.
    Event<int> OnClick;

    static void Describe(auto& fields, auto& self)
    {
        fields("price", self.price)("time", self.time)("reward", self.reward);
        fields("picture", self.picture)("button", self.button);
    }

    void Setup(const CurrencyExchangeViewModel& product);
    void SetPicture(Sprite sprite) { picture->SetSprite(sprite); }

protected:
    void WhenCreated() override;

private:
    Handle<Text> price, time, reward;
    Handle<Image> picture;
    Handle<ButtonBehaviourUI> button;
    int productId = 0;
};

class CurrencyExchangeCategory : public Component, public IShopCategory
{
public:
    /// With the trade's id.
    Event<int> OnClick;

    static void Describe(auto& fields, auto& self)
    {
        fields("categoryHeader", self.categoryHeader)("rowTemplate", self.rowTemplate);
        fields("productsContainer", self.productsContainer)("pictures", self.pictures);
    }

    /// Surplus rows are hidden, and kept.
    void Setup(const std::vector<CurrencyExchangeViewModel>& products);
    const std::vector<Handle<CurrencyExchangeUIView>>& CurrencyExchangeUIs() const { return rows; }
    void SetActive(bool active) override { GetNode().SetActive(active); }

private:
    void AddRow();

    Handle<Node> categoryHeader, productsContainer;
    Template rowTemplate;
    /// One for each row, from the smallest heap up; rows beyond them keep their template's.
    std::vector<Sprite> pictures;
    std::vector<Handle<CurrencyExchangeUIView>> rows;
};

/// The gift of the shop's lesson.
class FreeHardCurrencyIAPView : public Component, public IInteractable
{
public:
    Event<> OnClick;

    static void Describe(auto& fields, auto& self) { fields("rewardText", self.rewardText)("button", self.button); }

    void Setup(std::string text) { rewardText->SetText(std::move(text)); }
    ButtonBehaviourUI& Button() const { return *button; }
    bool Interactable() const override { return button->Interactable(); }
    void SetInteractable(bool value) override { button->SetInteractable(value); }

protected:
    void WhenCreated() override;

private:
    Handle<Text> rewardText;
    Handle<ButtonBehaviourUI> button;
};

/// The section that the shop's lesson puts first, from the template of the same name.
class TutorialHardCurrencyIAPCategory : public Component, public IShopCategory, public IInteractable
{
public:
    Event<> OnClick;
    std::vector<Handle<FreeHardCurrencyIAPView>> FreeHardCurrencyIAP;

    static void Describe(auto& fields, auto& self) { fields("freeHardCurrencyIAP", self.FreeHardCurrencyIAP); }

    void SetRewardText(const std::string& text);
    void SetActive(bool active) override { GetNode().SetActive(active); }
    /// Only when every item is.
    bool Interactable() const override;
    void SetInteractable(bool value) override;

protected:
    void WhenCreated() override;
};

}
