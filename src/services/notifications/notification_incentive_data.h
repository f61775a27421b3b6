#pragma once

namespace Fennowick
{

/// The moments at which the player has already been invited to allow notifications.
struct NotificationIncentiveData
{
    bool AskedTutorial = false;
    bool AskedFirstStadiumReady = false;
    bool AskedRacingStadiumReady = false;

    static void Describe(auto& fields, auto& self)
    {
        fields("askedTutorial", self.AskedTutorial);
        fields("askedFirstStadiumReady", self.AskedFirstStadiumReady);
        fields("askedRacingStadiumReady", self.AskedRacingStadiumReady);
    }
};

}
