#pragma once

#include "foundation/ads/ad_manager_interface.h"
#include "ui/widgets/colored_button_ui.h"

#include <optional>
#include <string>

namespace Fennowick
{

/// The button that starts an advertisement. It is available, unavailable (loading or offline), or free.
class AdButtonUI : public ColoredButtonUI
{
public:
    std::optional<std::string> OverrideFreeText;
    /// When false, the free state hides the neighbour: the price button that offers the same thing.
    bool IgnoreSibling = true;

    static void Describe(auto& fields, auto& self)
    {
        ColoredButtonUI::Describe(fields, self);
        fields("adIcon", self.adIcon)("autoUpdate", self.autoUpdate)("type", self.type)("ignoreSibling",
                                                                                        self.IgnoreSibling);
    }

    /// Gives the label of the available state, "Watch" unless told otherwise, and evaluates the state.
    void Setup();
    void Setup(std::string availableText);

    bool IsAvailable() const;
    void EvaluateState();
    void SetAvailableState();
    void SetUnavailableState();
    void SetFreeState();

    /// Whether it follows the advertisements and the connection by itself.
    bool AutoUpdate() const { return autoUpdate; }
    void SetAutoUpdate(bool value);

protected:
    void WhenEnabled() override;
    void WhenDisabled() override { following.Clear(); }

private:
    void Follow();
    void Show(std::string label, bool isFree, bool interactable);

    Handle<Image> adIcon;
    bool autoUpdate = true;
    Ads::AdType type = Ads::AdType::Rewarded;
    std::optional<std::string> initialText;
    Subscriptions following;
};

}
