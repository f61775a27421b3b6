#pragma once

#include "economy/visuals/fullscreen_ui_color_database.h"
#include "engine/canvas/image.h"
#include "ui/closeables/closeable_ui.h"
#include "ui/widgets/tab_selection_ui.h"

namespace Fennowick
{

/// A main panel, whether it fills the screen or rises from its bottom.
class BaseFullscreenUI : public CloseableUI
{
public:
    /// For any such panel. Only `Open` raises the first.
    static inline Event<> OnUIOpened, OnUIClosed;

    virtual void Open();
    void OnClosed() override;
};

/// A main panel whose background and tabs take one of the shared colour schemes.
class ColoredFullscreenUI : public BaseFullscreenUI
{
public:
    static void Describe(auto& fields, auto& self)
    {
        BaseFullscreenUI::Describe(fields, self);
        fields("background", self.background)("tabs", self.tabs);
    }

    virtual void SetColor(const IFullscreenUIColorSettings& colorSettings);
    void SetTabsInteractable(bool interactable);

protected:
    Handle<Image> background;
    /// May be absent.
    Handle<TabSelectionUI> tabs;
};

}
