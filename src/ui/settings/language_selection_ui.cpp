/*
 * Builds a popup with one button per language and passes the choice on to the settings model. A
 * click travels from the coloured button through the entry's OnClick to the view's
 * OnLanguageButtonClick, which adds the language's code, and ends in the model's ChangeLanguage.
 * The popup is made at the first opening and kept for later ones, while the controller listens to
 * it from Enable to Disable.
 */
#include "ui/settings/language_selection_ui.h"

#include "ui/audio/sound_effects_model.h"
#include "ui/settings/game_settings_model_interface.h"

namespace Fennowick
{

REGISTER_COMPONENT(LanguageSelectionEntryUI);
REGISTER_COMPONENT(LanguageSelectionUIView);

void LanguageSelectionEntryUI::WhenCreated()
{
    subscriptions += colored->Button().OnDelayedClick.Subscribe([this] { OnClick.Raise(); });
}

void LanguageSelectionEntryUI::Setup(std::string_view code, std::string_view languageName)
{
    languageCode = code;
    colored->Text().SetText(std::string(languageName));
}

void LanguageSelectionEntryUI::SetActiveLanguage(std::string_view code)
{
    // The codes are compared whole, so a caller passes the plain table code: "en" turns the
    // English button green, while "en-GB" would turn none.
    colored->SetButtonColor(code == languageCode ? ButtonColors::Green : ButtonColors::LightBlue);
}

void LanguageSelectionUIView::Setup(std::span<const Language> languages)
{
    for (const Language& language : languages)
    {
        auto& made = entry.Instantiate<LanguageSelectionEntryUI>(container.Get());
        made.GetNode().SetName(std::string(language.Table));
        made.Setup(language.Code, language.Name);
        // The handler owns its copy of the code as a string, which the event then hands on by
        // reference.
        subscriptions +=
            made.OnClick.Subscribe([this, code = std::string(language.Code)] { OnLanguageButtonClick.Raise(code); });
        entries.emplace_back(made);
    }
}

void LanguageSelectionUIView::SetActiveLanguage(std::string_view code)
{
    for (const Handle<LanguageSelectionEntryUI>& made : entries)
        made->SetActiveLanguage(code);
}

LazyView<LanguageSelectionUIView> LanguageSelectionUIViewFactory::CreateLazy(Node& parent)
{
    return CreateLazyView<LanguageSelectionUIView>("LanguageSelectionUIView", parent);
}

LanguageUIController::LanguageUIController(IGameSettingsModel& model, LazyView<LanguageSelectionUIView> view,
                                           ISoundEffectsModel& audioModel)
    : model(model), view(std::move(view)), audioModel(audioModel)
{
}

void LanguageUIController::Enable()
{
    // Setup appends buttons, so it runs just for a new popup; a second run would list the
    // languages twice.
    if (!view.IsValueCreated())
        view.Value()->Setup(Language::All());
    LanguageSelectionUIView& popup = *view.Value();
    // Enabling twice in a row must not leave two handlers, or one click would change the language
    // twice.
    subscriptions.Clear();
    subscriptions +=
        popup.OnLanguageButtonClick.Subscribe([this](const std::string& code) { model.ChangeLanguage(code); });
    popup.SetActiveLanguage(model.ActiveLanguage());
    audioModel.PlayEntityUI();
    popup.Open();
}

void LanguageUIController::Disable()
{
    subscriptions.Clear();
    if (LanguageSelectionUIView* popup = Existing(view))
        popup->Close();
}

}
