#pragma once

#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "ui/tags/base_tagged_ui.h"
#include "ui/widgets/interactable.h"

namespace Fennowick
{

/// The city's production in a minute.
class ProductionUIView : public Component
{
public:
    static void Describe(auto& fields, auto& self) { fields("text", self.text); }

    void SetText(std::string value) { text->SetText(std::move(value)); }

private:
    Handle<Text> text;
};

/// What both balances have.
class CurrencyUIView : public Component
{
public:
    /// Where earned currency flies to.
    Handle<Node> ParticlePivot;

    static void Describe(auto& fields, auto& self) { fields("text", self.text)("particlePivot", self.ParticlePivot); }

    const std::string& GetText() const { return text->GetText(); }
    void SetText(std::string value) { text->SetText(std::move(value)); }

private:
    Handle<Text> text;
};

class SoftCurrencyUIView : public CurrencyUIView
{
};

/// The hard balance, which is also a way into the shop.
class HardCurrencyUIView : public CurrencyUIView, public IInteractable
{
public:
    Event<> OnClick;

    static void Describe(auto& fields, auto& self)
    {
        CurrencyUIView::Describe(fields, self);
        fields("button", self.button);
    }

    bool Interactable() const override { return button->Interactable(); }
    void SetInteractable(bool value) override { button->SetInteractable(value); }

protected:
    void WhenCreated() override;

private:
    Handle<Button> button;
};

/// Takes the hard balance's button away while the essential tutorial runs.
class HardCurrencyUIViewButtonTag : public BaseTaggedUI
{
public:
    std::vector<std::string> UITags() const override { return {UITag::EssentialTutorialDisabled}; }
};

}
