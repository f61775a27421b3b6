/*
 * Lets tutorial steps speak through the companion's bubbles. All the public ways to show a speech
 * end in the private Show, which applies the settings of the speech, deals with a bubble already
 * on view, stores the caller's callback and passes the text to the model. The model's dismissal
 * event then runs that callback. One callback is held at a time.
 */
#include "progression/tutorial/companion/companion.h"

#include "progression/tutorial/companion/companion_controller.h"

namespace Fennowick
{

TutorialCompanion::TutorialCompanion(Owned<TutorialCompanionModel> companionModel,
                                     const ITutorialSettingsProvider& settingsProvider)
    : model(std::move(companionModel)), settingsProvider(settingsProvider)
{
    // The parameter has been moved from by now, so only the member may be used.
    subscriptions += model->OnDismiss.Subscribe([this] { OnSpeechDismiss(); });
}

void TutorialCompanion::Initialize(ISoundEffectsModel& sfxModel)
{
    const TutorialCompanionViewFactory factory;
    Own<TutorialCompanionController>(*model, sfxModel, factory.CreateLazy<TutorialCompanionBigUIView>(),
                                     factory.CreateLazy<TutorialCompanionSmallUIView>(),
                                     factory.CreateLazy<TutorialCompanionSmallCustomUIView>());
}

void TutorialCompanion::ShowBig(TutorialStepId stepId, std::string_view speechTerm, Callback onEnd,
                                bool callOnRemoteSkip)
{
    ShowBig(stepId, COMPANION_DEFAULT_NAME_TERM, speechTerm, std::move(onEnd), callOnRemoteSkip);
}

void TutorialCompanion::ShowBig(TutorialStepId stepId, std::string_view title, std::string_view speechTerm,
                                Callback onEnd, bool callOnRemoteSkip)
{
    Show(CompanionType::Big, CompanionAnchor::TopLeft, title, speechTerm, GetSettings(stepId, speechTerm),
         std::move(onEnd), callOnRemoteSkip);
}

void TutorialCompanion::ShowSmall(TutorialStepId stepId, CompanionAnchor anchor, std::string_view speechTerm,
                                  Callback onEnd, bool callOnRemoteSkip)
{
    Show(CompanionType::Small, anchor, {}, speechTerm, GetSettings(stepId, speechTerm), std::move(onEnd),
         callOnRemoteSkip);
}

void TutorialCompanion::ShowCustomOvricSmall(CompanionAnchor anchor, std::string_view speechTerm, Callback onEnd)
{
    Show(CompanionType::Small, anchor, {}, speechTerm, {}, std::move(onEnd), true);
}

void TutorialCompanion::ShowCustomSmall(CompanionAnchor anchor, std::string_view speechTerm, bool angry, Callback onEnd)
{
    Show(angry ? CompanionType::SmallCustomAngry : CompanionType::SmallCustom, anchor, {}, speechTerm, {},
         std::move(onEnd), true);
}

void TutorialCompanion::Hide(const Object& step, bool instantHide)
{
    // The owner is compared by address. While none is set, no step matches and the call does
    // nothing.
    if (&step == owner)
        model->Hide(instantHide);
}

CompanionSpeechSettings TutorialCompanion::GetSettings(TutorialStepId stepId, std::string_view speechTerm) const
{
    // The first speech with the same term wins, and an unknown step or term yields default
    // settings. The result is a copy, because the step's settings live only as long as this loop.
    if (const std::optional<TutorialStepSettings> step = settingsProvider.TryGetSettings(stepId))
        for (const CompanionSpeechSettings& speech : step->SpeechSettings)
            if (speech.SpeechTerm == speechTerm)
                return speech;
    return {};
}

void TutorialCompanion::Show(CompanionType type, CompanionAnchor anchor, std::string_view title,
                             std::string_view speechTerm, CompanionSpeechSettings settings, Callback onEnd,
                             bool callOnRemoteSkip)
{
    if (settings.SkipsSpeech())
    {
        // The callback runs before Show returns, so a tutorial can move on without the bubble. A
        // caller that passed false hears nothing. A bubble already on view stays, with its
        // callback.
        if (onEnd && callOnRemoteSkip)
            onEnd();
        return;
    }
    // This has to precede the storing of the new callback. The dismissal runs whatever is stored,
    // so in the other order the new speaker would be called back before the speech was even shown.
    if (type != CompanionType::Big && model->Showing())
        model->Hide(false);
    endCallback = std::move(onEnd);
    model->Show(type, anchor, title, speechTerm, std::move(settings));
}

void TutorialCompanion::OnSpeechDismiss()
{
    // The field is emptied before the call, because the callback may show the next speech and
    // store a new callback. Emptying it afterwards would erase that one.
    if (const Callback callback = std::exchange(endCallback, nullptr))
        callback();
}

void TutorialCompanion::WhenDisposed()
{
    // Unsubscribing first keeps a dismissal raised during the model's disposal from running the
    // stored callback.
    subscriptions.Clear();
    model->Dispose();
}

}
