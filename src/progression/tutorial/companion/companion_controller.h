#pragma once

#include "progression/tutorial/companion/companion_views.h"

namespace Fennowick
{

class ISoundEffectsModel;

/// Puts the companion's speech on screen and types it out. A tap completes the page that is being typed, and the next
/// one turns it. Just after a bubble has appeared taps do nothing, so that a busy finger does not wipe it away unread.
class TutorialCompanionController final : public Disposable
{
public:
    static constexpr float INITIAL_DELAY = 0.5f;        // seconds before a speech's first letter
    static constexpr float DEFAULT_CLICK_DELAY = 1.25f; // seconds before the first tap counts

    TutorialCompanionController(TutorialCompanionModel& model, ISoundEffectsModel& sfxModel,
                                LazyView<TutorialCompanionBigUIView> viewBig,
                                LazyView<TutorialCompanionSmallUIView> viewSmall,
                                LazyView<TutorialCompanionSmallCustomUIView> viewCustom);

private:
    void OnShow(CompanionType type, CompanionAnchor anchor);
    void OnSpeechUpdate(const CompanionSpeech& speech);
    void OnViewClick();
    void OnModelDisposed();
    void Activate(BaseTutorialCompanionUIView& view);
    Routine TypewriterRoutine(int textLength);

    TutorialCompanionModel& model;
    ISoundEffectsModel& sfxModel;
    LazyView<TutorialCompanionBigUIView> viewBig;
    LazyView<TutorialCompanionSmallUIView> viewSmall;
    LazyView<TutorialCompanionSmallCustomUIView> viewCustom;
    Handle<BaseTutorialCompanionUIView> activeView;
    Subscription viewClicked;
    UniqueCoroutine typewriterCoroutine;
    double showTime = 0;
    float clickDelay = 0;
};

}
