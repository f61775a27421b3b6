#pragma once

#include "economy/rewards/generic_reward_settings.h"
#include "economy/rewards/reward_payment.h"
#include "foundation/time/date_time.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace Fennowick
{

/// What the save knows of the backend's gifts.
struct RemoteRewardData
{
    /// The digest of the last gift that was granted, and when the backend wrote it, as the confirmation of its claim
    /// left it, kept until its document is known to be gone, so that a document that
    /// comes back after a failed deletion is not paid again, neither here nor on a phone that starts from a copy of
    /// this save. Empty when none waits for its deletion. A save that holds no time knows the gift by its digest alone.
    std::string GrantedGift;
    std::string GrantedGiftUpdateTime;
    /// The digest of a gift that this save is owed, and the claim that owes it: claimed for this save, and paid once
    /// its claim is confirmed, which it is only once the cloud copy holds this note. A claim that another phone takes
    /// over owes nothing any more. Empty when none is owed.
    std::string OwedGift;
    std::string OwedGiftClaim;
    /// The claim under which the granted gift was paid, the phone that paid it, and what it paid, while that phone
    /// does not know that a cloud copy holds the payment: a claim counts only once one does. Until then another phone
    /// may pay the gift from a copy that only owes it, and the phone that paid takes its payment back. A copy of the
    /// save on another phone came through the cloud, so its payment counts. Empty when none waits.
    std::string UnsentGiftClaim;
    std::string UnsentGiftPhone;
    std::vector<GenericRewardSettings> UnsentGift;
    /// What its currency rewards paid, in their order: a soft amount counts the production of the city of the
    /// moment, which no later moment tells again. Nothing in a save from before it was noted.
    std::optional<std::vector<PaidCurrency>> UnsentGiftPaid;
    /// The copies that its card rewards drew, and what its boost rewards added, in their order: the draws are chance's,
    /// and a boost may have lengthened one that the player had. Nothing in a save from before they were noted.
    std::optional<std::vector<PaidCards>> UnsentGiftCards;
    std::optional<std::vector<PaidBoost>> UnsentGiftBoosts;
    /// When the backend's clock had the claim made or confirmed, the earlier of the two as the phone heard them;
    /// nothing when the backend did not tell. No other phone may take the claim over before the lapse from then.
    std::optional<DateTime> UnsentGiftClaimedAt;
    /// Set once a later session of the phone that paid starts with the note: a copy that holds the note from then on
    /// went up after the payment's own upload, and does not tell whether that upload reached the cloud in time.
    bool UnsentGiftUnheard = false;

    /// The claims of other phones whose payment came to this save in their cloud copy, the latest first. Such a
    /// payment counts, and the phone that made it, stopped before it heard that its upload went through, finds here
    /// that it does once a cloud copy from this save is up.
    std::vector<std::string> ArrivedGiftClaims;
    static constexpr size_t MostArrivedGiftClaims = 8;

    /// The payment under the unsent claim came from another phone through the cloud, and counts if the copy is the
    /// one that the payment's own upload put there.
    void NoteArrived()
    {
        if (UnsentGiftUnheard)
        {
            ForgetUnsent();
            return;
        }
        std::erase(ArrivedGiftClaims, UnsentGiftClaim);
        ArrivedGiftClaims.insert(ArrivedGiftClaims.begin(), UnsentGiftClaim);
        if (ArrivedGiftClaims.size() > MostArrivedGiftClaims)
            ArrivedGiftClaims.resize(MostArrivedGiftClaims);
        ForgetUnsent();
    }

    /// Whether this save holds the payment made under that claim, as a cloud copy of it tells.
    bool HoldsPayment(const std::string& claim) const
    {
        return !claim.empty() && ((UnsentGiftClaim == claim && !UnsentGiftUnheard) ||
                                  std::ranges::find(ArrivedGiftClaims, claim) != ArrivedGiftClaims.end());
    }

    void ForgetUnsent()
    {
        UnsentGiftClaim.clear();
        UnsentGiftPhone.clear();
        UnsentGift.clear();
        UnsentGiftPaid.reset();
        UnsentGiftCards.reset();
        UnsentGiftBoosts.reset();
        UnsentGiftClaimedAt.reset();
        UnsentGiftUnheard = false;
    }

    /// Whether the gift of that digest, written at that time, has been granted.
    bool Granted(const std::string& digest, const std::string& updateTime) const
    {
        return !digest.empty() && GrantedGift == digest &&
               (GrantedGiftUpdateTime.empty() || GrantedGiftUpdateTime == updateTime);
    }

    /// Whether the gift of that digest is owed under that claim.
    bool Owes(const std::string& digest, const std::string& claim) const
    {
        return !digest.empty() && !claim.empty() && OwedGift == digest && OwedGiftClaim == claim;
    }

    static void Describe(auto& fields, auto& self)
    {
        fields("grantedGift", self.GrantedGift)("grantedGiftUpdateTime", self.GrantedGiftUpdateTime);
        fields("owedGift", self.OwedGift)("owedGiftClaim", self.OwedGiftClaim);
        fields("unsentGiftClaim", self.UnsentGiftClaim)("unsentGiftPhone", self.UnsentGiftPhone);
        fields("unsentGift", self.UnsentGift)("unsentGiftUnheard", self.UnsentGiftUnheard);
        fields("unsentGiftPaid", self.UnsentGiftPaid)("unsentGiftClaimedAt", self.UnsentGiftClaimedAt);
        fields("unsentGiftCards", self.UnsentGiftCards)("unsentGiftBoosts", self.UnsentGiftBoosts);
        fields("arrivedGiftClaims", self.ArrivedGiftClaims);
    }

    static void Mend(auto& mending, RemoteRewardData& self)
    {
        mending.AtMostEntries("arrivedGiftClaims", self.ArrivedGiftClaims, MostArrivedGiftClaims);
    }
};

}
