#pragma once

#include "foundation/prelude.h"

namespace Engine
{
class AudioSource;
}

namespace Velmora::ATT
{

/// The one sound that the tracking-consent popup asks for.
class IPopupSoundEffect
{
public:
    virtual ~IPopupSoundEffect() = default;

    virtual bool PlayPopup() = 0;
};

} // namespace Velmora::ATT

namespace Fennowick
{

/// Every noise that the game makes, by name. An effect reports true also while
/// the sound is off; only the two that keep a distance between plays report
/// false when they come too soon.
class ISoundEffectsModel : public ATT::IPopupSoundEffect
{
public:
    /// False mutes all effects.
    virtual void SetActive(bool active) = 0;

    virtual bool PlayWoosh() = 0;
    virtual bool PlayStadiumBuilt() = 0;
    virtual bool PlayShortButtonClick() = 0;
    virtual bool PlayButtonClick() = 0;
    virtual bool PlayButtonClick(AudioSource& source) = 0;
    virtual bool PlayLevelBonus() = 0;
    virtual bool PlayEarnSoftCurrency(AudioSource& source) = 0;
    virtual bool PlayEarnSoftCurrency() = 0;
    /// Quiet, and at most once a second in the whole city.
    virtual bool PlayGuestSoftCurrency(AudioSource& source) = 0;
    virtual bool PlayCurrencyParticle() = 0;
    /// A panel or popup opening or closing.
    virtual bool PlayEntityUI() = 0;
    virtual bool PlayBus(AudioSource& source) = 0;
    /// At a slightly different pitch each time, and at most every 0.08 s.
    virtual bool PlayUpgradeButtonClick() = 0;
};

} // namespace Fennowick
