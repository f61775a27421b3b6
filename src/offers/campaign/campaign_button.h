#pragma once

#include "engine/resources/localization.h"
#include "foundation/prelude.h"
#include "foundation/timers/coroutine_runner.h"

#include <functional>
#include <utility>

namespace Fennowick
{

/// The state of the campaign's advertisement button, in the popup and in the entrance panel alike. After the free use
/// it rests for a moment, so that a double tap does not run straight into an advertisement.
class CampaignButton
{
public:
    static constexpr float RestAfterFreeUse = 2; // seconds

    /// The view must be on screen, because the rest is timed on it.
    template <class View>
    void Setup(View& view, bool isFree, std::function<void()> whenRested)
    {
        const bool wasFree = std::exchange(wasInFreeAdState, isFree);
        if (isFree)
        {
            view.OverrideAdButtonFreeText(Localization::Translate("Generic/generic_activate"));
            view.SetAsFreeReward();
        }
        else if (wasFree)
        {
            view.SetAsUnavailable();
            rest = BehaviourExtensions::DelayCall(view, RestAfterFreeUse, std::move(whenRested));
        }
        else
            view.SetAsDefaultReward();
    }

    void CancelRest() const { rest.Stop(); }

private:
    RoutineHandle rest;
    bool wasInFreeAdState = false;
};

}
