#pragma once

#include "economy/currency/button_colors.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "foundation/pools/resources_database.h"
#include "ui/widgets/button_behaviour_ui.h"
#include "ui/widgets/interactable.h"

#include <vector>

namespace Fennowick
{

struct ButtonColorDatabaseEntry
{
    ButtonColors Key = ButtonColors::Green;
    Color BackgroundColor, OutlineColor, FontColor;

    static void Describe(auto& fields, auto& self)
    {
        fields("key", self.Key)("backgroundColor",
                                self.BackgroundColor)("outlineColor", self.OutlineColor)("fontColor", self.FontColor);
    }

    /// Its letters are edged in the colour of the button's outline.
    void Dress(Text& label) const;
};

struct ButtonColorDatabase : ResourcesDatabase<ButtonColorDatabase>
{
    std::vector<ButtonColorDatabaseEntry> Entries;

    static void Describe(auto& fields, auto& self) { fields("buttonColors", self.Entries); }

    /// Throws for a colour without an entry.
    const ButtonColorDatabaseEntry& GetButtonColor(ButtonColors color) const;
};

/// Gives the button on its node one of the shared colour schemes.
class ColoredButtonUI : public Component, public IInteractable
{
public:
    static void Describe(auto& fields, auto& self)
    {
        fields("text", self.text)("background", self.background)("outline", self.outline);
    }

    void SetButtonColor(ButtonColors color);
    Engine::Text& Text() const { return *text; }
    /// A coloured button keeps its colours when it is disabled, so this switches its dimming off.
    ButtonBehaviourUI& Button() const;

    bool Interactable() const override { return Button().Interactable(); }
    void SetInteractable(bool value) override { Button().SetInteractable(value); }

private:
    Handle<Engine::Text> text;
    Handle<Image> background, outline;
};

}
