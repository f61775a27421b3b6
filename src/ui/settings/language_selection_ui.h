/*
 * Declares the language popup in three layers: entries that know one language, a view that holds
 * their list, and a controller that ties the view to the settings model. Events carry clicks
 * upward, and SetActiveLanguage carries the current code back down to the colours. The entries
 * must be set up before the active language is marked, since marking goes through the list that
 * Setup fills.
 */
#pragma once

#include "ui/closeables/closeable_ui.h"
#include "ui/lazy_view.h"
#include "ui/settings/language_settings.h"
#include "ui/widgets/colored_button_ui.h"

namespace Fennowick
{

class IGameSettingsModel;
class ISoundEffectsModel;

/// One language's button; green while that language is the active one.
class LanguageSelectionEntryUI : public Component
{
public:
    Event<> OnClick;

    static void Describe(auto& fields, auto& self) { fields("colored", self.colored); }

    void Setup(std::string_view code, std::string_view languageName);
    void SetActiveLanguage(std::string_view code);

protected:
    void WhenCreated() override;

private:
    Handle<ColoredButtonUI> colored;
    std::string languageCode;
};

class LanguageSelectionUIView : public OverlayedCloseableUI
{
public:
    /// With the language's code.
    Event<const std::string&> OnLanguageButtonClick;

    static void Describe(auto& fields, auto& self)
    {
        OverlayedCloseableUI::Describe(fields, self);
        fields("entry", self.entry)("container", self.container);
    }

    void Setup(std::span<const Language> languages);
    void SetActiveLanguage(std::string_view code);

private:
    // Copied once for each language, with the copies placed under `container`.
    Template entry;
    Handle<Node> container;
    std::vector<Handle<LanguageSelectionEntryUI>> entries;
};

namespace LanguageSelectionUIViewFactory
{
LazyView<LanguageSelectionUIView> CreateLazy(Node& parent);
}

/// The list of languages. Choosing one, even the active one, reloads the game in it.
class LanguageUIController : public Disposable
{
public:
    LanguageUIController(IGameSettingsModel& model, LazyView<LanguageSelectionUIView> view,
                         ISoundEffectsModel& audioModel);

    void Enable();
    void Disable();

private:
    // Disposal takes the same path as closing, so the popup does not stay open with a handler that
    // refers to this controller.
    void WhenDisposed() override { Disable(); }

    IGameSettingsModel& model;
    LazyView<LanguageSelectionUIView> view;
    ISoundEffectsModel& audioModel;
};

}
