#pragma once

#include "progression/tutorial/tutorial_settings.h"

namespace Velmora
{
class ILocalizationProvider;
}

namespace Fennowick
{

/// The two custom kinds show a random portrait in Ovric's place.
enum class CompanionType
{
    Big,
    Small,
    SmallCustom,
    SmallCustomAngry,
};

/// Where on the screen a small bubble is shown.
enum class CompanionAnchor
{
    TopLeft,
    UpperMidLeft,
    MidLeft,
    BotLeft,
    TopRight,
    MidRight,
    BotRight,
};

/// One page, as the views show it.
struct CompanionSpeech
{
    std::string Title;
    std::string Body;
};

/// The state of the speech bubble: the pages of the current speech, and which of them is on show. A text is broken into
/// pages at each form feed, be it the character itself or written as \f.
class TutorialCompanionModel : public Disposable
{
public:
    Event<CompanionType, CompanionAnchor> OnShow;
    Event<const CompanionSpeech&> OnSpeechUpdate;
    /// For the views, with whether they must go at once. It comes before `OnDismiss`, whose listener may speak again.
    Event<bool> OnEarlyDismiss;
    Event<> OnDismiss;
    Event<> OnDispose;

    explicit TutorialCompanionModel(const ILocalizationProvider& localizationProvider)
        : localizationProvider(localizationProvider)
    {
    }

    bool Showing() const { return showing; }
    int CurrentSpeechIndex() const { return currentSpeechIndex; }

    /// An empty title term keeps the last title. A speech with no page to show is dismissed inside this call.
    void Show(CompanionType type, CompanionAnchor anchor, std::string_view titleTerm, std::string_view speechTerm,
              CompanionSpeechSettings speechSettings);
    /// Turns the page, or dismisses the bubble after the last.
    void EvaluateNextDialogue();
    void Hide(bool instantHide);

private:
    void WhenDisposed() override { OnDispose.Raise(); }

    std::vector<std::string> PagesOf(std::string_view term) const;
    bool TurnPage();
    void AnnouncePage();

    const ILocalizationProvider& localizationProvider;
    CompanionSpeechSettings settings;
    std::vector<std::string> titles;
    std::vector<std::string> speeches;
    int currentSpeechIndex = -1;
    bool showing = false;
};

namespace TutorialCompanionModelFactory
{
Owned<TutorialCompanionModel> Create();
}

}
