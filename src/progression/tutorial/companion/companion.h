#pragma once

#include "progression/tutorial/companion/companion_model.h"

#include <functional>

namespace Fennowick
{

class ISoundEffectsModel;

/// Ovric, as those who speak through him see him. He applies the remote page skips, and calls the speaker back once,
/// when the bubble goes. Get him from the `TutorialCompanionManager`.
class TutorialCompanion : public Disposable
{
public:
    using Callback = std::function<void()>;

    static constexpr std::string_view COMPANION_DEFAULT_NAME_TERM = "Ovric";

    TutorialCompanion(Owned<TutorialCompanionModel> companionModel, const ITutorialSettingsProvider& settingsProvider);

    /// Gives him his views, which are made at his first speech.
    void Initialize(ISoundEffectsModel& sfxModel);

    /// A big bubble replaces the one on show, whose callback is then never called.
    void ShowBig(TutorialStepId stepId, std::string_view speechTerm, Callback onEnd = {}, bool callOnRemoteSkip = true);
    void ShowBig(TutorialStepId stepId, std::string_view title, std::string_view speechTerm, Callback onEnd,
                 bool callOnRemoteSkip);
    /// A small bubble first dismisses the one on show, callback and all.
    void ShowSmall(TutorialStepId stepId, CompanionAnchor anchor, std::string_view speechTerm, Callback onEnd = {},
                   bool callOnRemoteSkip = true);
    /// No remote skip applies to these two.
    void ShowCustomOvricSmall(CompanionAnchor anchor, std::string_view speechTerm, Callback onEnd = {});
    void ShowCustomSmall(CompanionAnchor anchor, std::string_view speechTerm, bool angry, Callback onEnd = {});

    /// Only his owner can hide him.
    void Hide(const Object& step, bool instantHide);
    void SetOwner(const Object* value) { owner = value; }

private:
    void WhenDisposed() override;

    CompanionSpeechSettings GetSettings(TutorialStepId stepId, std::string_view speechTerm) const;
    void Show(CompanionType type, CompanionAnchor anchor, std::string_view title, std::string_view speechTerm,
              CompanionSpeechSettings settings, Callback onEnd, bool callOnRemoteSkip);
    void OnSpeechDismiss();

    Owned<TutorialCompanionModel> model;
    const ITutorialSettingsProvider& settingsProvider;
    Callback endCallback;
    const Object* owner = nullptr;
};

}
