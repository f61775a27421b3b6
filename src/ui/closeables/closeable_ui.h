#pragma once

#include "ui/closeables/closeable_ui_manager.h"
#include "ui/tags/base_tagged_ui.h"

namespace Fennowick
{

/// A panel or popup that the player can close. It joins the session's stack whenever it becomes active, so its template
/// starts inactive. See docs/interface.md.
class CloseableUI : public BaseTaggedUI, public ICloseable
{
public:
    Event<> OnOpen;
    /// After it has closed, by whatever means.
    Event<> OnClose;

    /// Whether closing it first closes everything that was opened above it.
    bool CloseEverythingOnTop = true;

    static void Describe(auto& fields, auto& self)
    {
        fields("canClose", self.canClose)("closeEverythingOnTop", self.CloseEverythingOnTop)("tags", self.tags);
    }

    std::vector<std::string> UITags() const override { return tags; }
    bool CanClose() const override { return canClose; }
    void SetCanClose(bool value) { canClose = value; }
    bool IsOpen() const override { return IsAlive() && GetNode().IsActive(); }

    void Close() override { SilentClose(); }
    virtual void SilentClose();
    /// Hides it and takes it off the stack, leaving whatever was opened above it.
    void Withdraw();
    void OnClosed() override;

protected:
    void WhenEnabled() override;
    void WhenDestroyed() override;

    std::vector<std::string> tags;

private:
    bool canClose = true;
};

/// A popup over the shared dim overlay.
class OverlayedCloseableUI : public CloseableUI
{
public:
    static void Describe(auto& fields, auto& self)
    {
        CloseableUI::Describe(fields, self);
        fields("enableOverlayClose", self.enableOverlayClose);
    }

    /// Whether a tap beside the popup closes it.
    virtual bool EnableOverlayClose() const { return enableOverlayClose; }
    void SetEnableOverlayClose(bool value) { enableOverlayClose = value; }

    /// Shows it in front of the other popups of its container.
    virtual void Open() { Open(EnableOverlayClose()); }
    virtual void Open(bool allowOverlayClose);

protected:
    void WhenDestroyed() override;

private:
    bool enableOverlayClose = true;
};

}
