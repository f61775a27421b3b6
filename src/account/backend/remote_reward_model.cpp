#include "account/backend/remote_reward_model.h"

#include "account/backend/remote_reward_handler.h"
#include "economy/open_city.h"
#include "economy/rewards/reward_fulfillment.h"
#include "foundation/cryptography/md5_hash.h"
#include "foundation/notifiers/connection_verifier.h"
#include "ui/settings/auth_state.h"

#include <algorithm>
#include <cmath>
#include <ranges>

namespace Fennowick
{
namespace
{
constexpr double ReplacementPollSeconds = 0.25;
}

RemoteRewardModel::RemoteRewardModel(IFirestoreRemoteRewardHandler& documents, IFirebaseAuthStateProvider& auth,
                                     IConnectionVerifier& connection, IOpenCity& openCity,
                                     IGenericRewardFulfillment& fulfillment, RemoteRewardData& saved, std::string phone,
                                     std::function<Task<>()> flush, std::function<bool()> mayBeReplaced,
                                     std::function<Task<bool>()> keepInCloud,
                                     std::function<Task<std::optional<bool>>(std::string)> cloudHolds)
    : documents(documents), auth(auth), connection(connection), openCity(openCity), fulfillment(fulfillment),
      saved(saved), phone(std::move(phone)), flush(std::move(flush)), mayBeReplaced(std::move(mayBeReplaced)),
      keepInCloud(std::move(keepInCloud)), cloudHolds(std::move(cloudHolds))
{
    // This session did not make the payment that its save still waits to hear of: whatever goes up from here on is no
    // proof that the payment reached the cloud. Noted before the session's first upload, which comes later.
    if (!saved.UnsentGiftClaim.empty() && saved.UnsentGiftPhone == this->phone)
        saved.UnsentGiftUnheard = true;
}

void RemoteRewardModel::Evaluate()
{
    subscriptions.Clear();
    if (!connection.HasConnection())
    {
        subscriptions += connection.OnConnectionStatusChanged.Subscribe([this](bool online) {
            if (online)
                Evaluate();
        });
    }
    else if (auth.FirebaseId().empty())
    {
        subscriptions += auth.OnAuthStateChange.Subscribe([this](AuthState state) {
            if (state == AuthState::Connected)
                Evaluate();
        });
    }
    else
    {
        Fetch(auth.FirebaseId());
    }
}

Task<> RemoteRewardModel::Fetch(std::string playerId, std::string refused)
{
    // A gift paid into a save that the cloud copy then replaces would be lost with it; and one read before the choice
    // may be paid meanwhile by the phone whose copy that is.
    while (mayBeReplaced && mayBeReplaced())
    {
        const Task<> later = Delay(ReplacementPollSeconds);
        co_await later;
    }

    const Task<IFirestoreRemoteRewardHandler::Lookup> request = documents.LookUpRemoteRewardAsync(playerId);
    const IFirestoreRemoteRewardHandler::Lookup found = co_await request;
    if (!found)
        co_return;
    const std::optional<IFirestoreRemoteRewardHandler::Gift>& gift = *found;
    // A payment that another phone made reached this one in the cloud copy, and counts; that phone may not have heard
    // so, and finds it in the next cloud copy from here.
    if (!saved.UnsentGiftClaim.empty() && saved.UnsentGiftPhone != phone)
        saved.NoteArrived();
    if (gift && PaymentWentElsewhere(&*gift) && NoClaimCouldLapseBefore(*gift))
    {
        // The backend wrote the document anew before the claim of this payment could lapse: no other phone can have
        // taken it over, and none can now.
        Log::Info("The gift paid here was written over before its claim could lapse, and counts.");
        saved.ForgetUnsent();
        try
        {
            const Task<> written = flush();
            co_await written;
        }
        catch (const std::exception& failure)
        {
            Log::Exception(failure);
            co_return;
        }
    }
    if (PaymentWentElsewhere(gift ? &*gift : nullptr))
    {
        // Taken back in the city, where the gift was paid.
        if (openCity.IsCityOpen())
            TakeBackThenFetch(std::move(playerId));
        else
            subscriptions += openCity.OnCityOpened().Subscribe([this, playerId] {
                std::string id = playerId;
                subscriptions.Clear();
                TakeBackThenFetch(std::move(id));
            });
        co_return;
    }
    if (!gift)
    {
        // The document is gone: a deletion cut short before its save was written leaves nothing to wait for, and the
        // same gift sent again later is a new one.
        Forget();
        co_return;
    }
    if (!refused.empty() && gift->UpdateTime == refused)
    {
        // A backend that will not take the gift as it stands is not asked again and again.
        Log::Warning("The backend refused to claim or delete the gift written at {}; it waits for the next session.",
                     refused);
        co_return;
    }

    const Task<std::optional<IFirestoreRemoteRewardHandler::Gift>> claiming = Claim(playerId, *gift);
    const std::optional<IFirestoreRemoteRewardHandler::Gift> claimed = co_await claiming;
    if (!claimed)
        co_return;

    // Soft currency is measured by a city's production, so the gift has to wait for one.
    if (openCity.IsCityOpen())
        Settle(playerId, *claimed);
    else
        subscriptions += openCity.OnCityOpened().Subscribe([this, playerId, waiting = *claimed] {
            // Clearing ends this handler, and what it holds with it.
            std::string id = playerId;
            IFirestoreRemoteRewardHandler::Gift held = waiting;
            subscriptions.Clear();
            Settle(std::move(id), std::move(held));
        });
}

Task<std::optional<IFirestoreRemoteRewardHandler::Gift>> RemoteRewardModel::Claim(
    std::string playerId, IFirestoreRemoteRewardHandler::Gift gift)
{
    using Gift = IFirestoreRemoteRewardHandler::Gift;
    const std::string digest = MD5Hash::GetMD5Hash(gift.Rewards);
    // A payment of another gift than the one the document now tells of, where no cloud copy can tell whether it
    // counts, is no longer waited for: the save keeps it.
    if (!saved.UnsentGiftClaim.empty() && saved.GrantedGift != digest)
        saved.ForgetUnsent();
    // A claim that has been taken over, or a gift written anew, owes this save nothing any more.
    if (!saved.OwedGift.empty() && !saved.Owes(digest, gift.ClaimId))
    {
        saved.OwedGift.clear();
        saved.OwedGiftClaim.clear();
    }
    const bool lapsed =
        !gift.ClaimedAt || std::abs((gift.ReadAt - *gift.ClaimedAt).TotalSeconds()) >= ClaimLapseSeconds;
    const auto waitForLapse = [&] {
        Log::Info("The gift is being paid on another phone of the player, and is looked at again if that phone does "
                  "not confirm its claim.");
        const double left = gift.ClaimedAt ? ClaimLapseSeconds - (gift.ReadAt - *gift.ClaimedAt).TotalSeconds() : 0;
        LookAgainAfter(playerId, std::clamp(left, 0.0, ClaimLapseSeconds) + 1);
    };

    if (saved.Owes(digest, gift.ClaimId))
    {
        // This save's claim, or a copy of it from the cloud, which waits for the phone of the claim.
        if (gift.ClaimedBy == phone)
            co_return gift;
        if (!lapsed)
        {
            waitForLapse();
            co_return std::nullopt;
        }
        // That phone has not been seen since it claimed the gift, and may have paid it into a save that never
        // reached the cloud: this copy claims it anew, so that the other phone takes its payment back if it comes.
        const Task<std::optional<Gift>> claiming = ClaimAnew(std::move(playerId), std::move(gift));
        co_return co_await claiming;
    }

    if (saved.Granted(digest, gift.UpdateTime))
    {
        // This save holds it already, and takes the document away once the cloud copy holds it too.
        if (gift.ClaimedBy == phone)
            co_return gift;
        if (!gift.ClaimedBy.empty())
        {
            // Paid on the phone of the claim, and come here in a cloud copy. That phone may have been stopped before
            // it heard that its upload went through: finding the document gone, it could tell only by the cloud copy
            // as it stands, which a third phone may have replaced since. So it takes the document away itself.
            Log::Info("The gift was paid on another phone of the player, and this save holds it from that phone's "
                      "cloud copy; that phone takes its document away.");
            co_return std::nullopt;
        }
        // Noted before gifts were claimed: the note keeps knowing it by its digest while the claim changes its time.
        saved.GrantedGiftUpdateTime.clear();
        const Task<> noted = flush();
        co_await noted;
        const Task<std::optional<Gift>> claiming = documents.ClaimRemoteReward(playerId, gift.UpdateTime, phone);
        std::optional<Gift> claimed = co_await claiming;
        if (!claimed)
        {
            Log::Info("The gift changed in the backend before it was claimed, and is looked at again.");
            saved.GrantedGiftUpdateTime = gift.UpdateTime;
            Fetch(std::move(playerId), std::move(gift.UpdateTime));
            co_return std::nullopt;
        }
        saved.GrantedGiftUpdateTime = claimed->UpdateTime;
        const Task<> renoted = flush();
        co_await renoted;
        co_return claimed;
    }

    if (gift.Confirmed && gift.ClaimedBy != phone)
    {
        Log::Info("The gift is paid on another phone of the player.");
        co_return std::nullopt;
    }
    if (gift.Confirmed)
    {
        // Confirmed here for a save that owed it, and written anew since, claim and all: a new gift.
        const Task<std::optional<Gift>> claiming = ClaimAnew(std::move(playerId), std::move(gift));
        co_return co_await claiming;
    }
    if (gift.ClaimedBy == phone && !gift.ClaimId.empty())
    {
        // Claimed here before the game ended, and not noted yet.
        saved.OwedGift = digest;
        saved.OwedGiftClaim = gift.ClaimId;
        const Task<> noted = flush();
        co_await noted;
        co_return gift;
    }
    if (!gift.ClaimedBy.empty() && gift.ClaimedBy != phone && !lapsed)
    {
        waitForLapse();
        co_return std::nullopt;
    }
    const Task<std::optional<Gift>> claiming = ClaimAnew(std::move(playerId), std::move(gift));
    co_return co_await claiming;
}

Task<std::optional<IFirestoreRemoteRewardHandler::Gift>> RemoteRewardModel::ClaimAnew(
    std::string playerId, IFirestoreRemoteRewardHandler::Gift gift)
{
    const bool takeOver = !gift.ClaimedBy.empty();
    if (takeOver)
        Log::Info("The claim of another phone of the player on the gift has lapsed, and is taken over.");
    const Task<std::optional<IFirestoreRemoteRewardHandler::Gift>> claiming =
        documents.ClaimRemoteReward(playerId, gift.UpdateTime, phone, takeOver);
    std::optional<IFirestoreRemoteRewardHandler::Gift> claimed = co_await claiming;
    if (!claimed)
    {
        // Another phone was first, or the backend has written the document anew.
        Log::Info("The gift changed in the backend before it was claimed, and is looked at again.");
        Fetch(std::move(playerId), std::move(gift.UpdateTime));
        co_return std::nullopt;
    }
    saved.OwedGift = MD5Hash::GetMD5Hash(claimed->Rewards);
    saved.OwedGiftClaim = claimed->ClaimId;
    const Task<> noted = flush();
    co_await noted;
    co_return claimed;
}

Task<> RemoteRewardModel::LookAgainAfter(std::string playerId, double seconds)
{
    const Task<> later = Delay(seconds);
    co_await later;
    Fetch(std::move(playerId));
}

Task<> RemoteRewardModel::Settle(std::string playerId, IFirestoreRemoteRewardHandler::Gift gift)
{
    try
    {
        const std::string digest = MD5Hash::GetMD5Hash(gift.Rewards);
        if (!gift.Confirmed && saved.Owes(digest, gift.ClaimId))
        {
            // The claim counts only once the cloud copy, which a new phone of the player starts from, holds the note
            // that the gift is owed: until then another phone may take it over.
            if (keepInCloud)
            {
                const Task<bool> uploaded = keepInCloud();
                if (!co_await uploaded)
                {
                    Log::Warning("The cloud copy does not hold the gift's claim yet; it is not paid until it does.");
                    co_return;
                }
            }
            const Task<std::optional<std::string>> confirming =
                documents.ConfirmRemoteReward(playerId, gift.UpdateTime);
            const std::optional<std::string> confirmed = co_await confirming;
            if (!confirmed)
            {
                Log::Info("The gift changed in the backend before its claim was confirmed, and is looked at again.");
                Fetch(std::move(playerId), std::move(gift.UpdateTime));
                co_return;
            }
            gift.UpdateTime = *confirmed;
            gift.Confirmed = true;
        }
        if (gift.Confirmed && saved.Owes(digest, gift.ClaimId))
        {
            RewardsPaid paid = Grant(gift.Rewards);
            saved.OwedGift.clear();
            saved.OwedGiftClaim.clear();
            saved.GrantedGift = digest;
            saved.GrantedGiftUpdateTime = gift.UpdateTime;
            if (keepInCloud)
            {
                saved.UnsentGiftClaim = gift.ClaimId;
                saved.UnsentGiftPhone = phone;
                saved.UnsentGift = gift.Rewards;
                saved.UnsentGiftPaid = std::move(paid.Currency);
                saved.UnsentGiftCards = std::move(paid.Cards);
                saved.UnsentGiftBoosts = std::move(paid.Boosts);
                saved.UnsentGiftClaimedAt = gift.ClaimedAt;
            }
            // The backend hears that the gift was taken only once the save that holds it is on the disk.
            const Task<> written = flush();
            co_await written;
        }
        // And in the cloud copy, which a new phone of the player starts from.
        if (keepInCloud)
        {
            const Task<bool> uploaded = keepInCloud();
            if (!co_await uploaded)
            {
                Log::Warning("The cloud copy does not hold the gift yet; it stays in the backend until it does.");
                co_return;
            }
        }
        if (!saved.UnsentGiftClaim.empty())
        {
            // The payment counts from now on, wherever the player goes.
            saved.ForgetUnsent();
            const Task<> sent = flush();
            co_await sent;
        }
        const Task<bool> deleted = documents.ConsumeRemoteReward(playerId, gift.UpdateTime);
        if (!co_await deleted)
        {
            // The backend has written a new gift over this one since it was read, or taken it back: the note of this
            // one stays until the next is granted, or is found gone.
            Log::Info("The gift changed in the backend while it was paid, and is looked at again.");
            Fetch(std::move(playerId), std::move(gift.UpdateTime));
            co_return;
        }
        saved.GrantedGift.clear();
        saved.GrantedGiftUpdateTime.clear();
        const Task<> forgotten = flush();
        co_await forgotten;
    }
    catch (const std::exception& failure)
    {
        // Before the deletion the document stays, and the next session looks at it again.
        Log::Exception(failure);
    }
}

bool RemoteRewardModel::PaymentWentElsewhere(const IFirestoreRemoteRewardHandler::Gift* gift) const
{
    // The document gone, or the same gift under another claim: another phone has paid it from a copy that only owed
    // it, or will, and this save's payment may never have reached the cloud.
    if (saved.UnsentGiftClaim.empty() || saved.UnsentGiftPhone != phone)
        return false;
    if (!gift)
        return true;
    if (MD5Hash::GetMD5Hash(gift->Rewards) == saved.GrantedGift)
        return gift->ClaimId != saved.UnsentGiftClaim;
    // Another gift written over the document hides whatever became of the claim; only the cloud copy can tell.
    return static_cast<bool>(cloudHolds);
}

bool RemoteRewardModel::NoClaimCouldLapseBefore(const IFirestoreRemoteRewardHandler::Gift& gift) const
{
    if (!saved.UnsentGiftClaimedAt)
        return false;
    const double since = (gift.ReadAt - *saved.UnsentGiftClaimedAt).TotalSeconds();
    return since >= 0 && since < ClaimLapseSeconds;
}

Task<> RemoteRewardModel::TakeBackThenFetch(std::string playerId)
{
    try
    {
        // Stopped between its upload and the note that it went through, this phone cannot tell by the document: the
        // cloud copy, or a copy of it on another phone that took the document away, tells.
        if (cloudHolds)
        {
            const Task<std::optional<bool>> reading = cloudHolds(saved.UnsentGiftClaim);
            const std::optional<bool> holds = co_await reading;
            if (!holds)
            {
                Log::Warning("The cloud copy cannot be read to tell whether it holds the gift paid here; it is looked "
                             "at again in the next session.");
                co_return;
            }
            if (*holds)
            {
                Log::Info("The gift paid here reached the cloud before this phone heard so, and counts.");
                saved.ForgetUnsent();
                const Task<> written = flush();
                co_await written;
                Fetch(std::move(playerId));
                co_return;
            }
        }
        Log::Warning("The gift was paid on another phone of the player before the cloud copy held its payment here, "
                     "and is taken back.");
        // The note of what was paid is taken at its word only while it is the gift that was granted: a note damaged
        // on the disk would take back what was never paid.
        if (MD5Hash::GetMD5Hash(saved.UnsentGift) != saved.GrantedGift)
        {
            Log::Warning("The save's note of what the gift paid is not the gift that was granted, and nothing is taken "
                         "back.");
        }
        else
        {
            // Exactly what was paid, from the wallet that took it: a soft amount read again now would count the
            // production of another moment, or of another city. A save from before that was noted can only read the
            // amounts again.
            if (saved.UnsentGiftPaid && !PaidInOrder(*saved.UnsentGiftPaid))
                Log::Warning("The save's note of what the gift's currency paid is not the gift's, and no currency is "
                             "taken back.");
            else if (saved.UnsentGiftPaid)
                for (const PaidCurrency& paid : *saved.UnsentGiftPaid)
                    Log::Guard([&] { fulfillment.TakeBackPaid(paid.CurrencyType, paid.Amount, paid.MapId); });
            else
                for (const GenericRewardSettings& reward : saved.UnsentGift)
                    Log::Guard([&] { fulfillment.TakeBack(reward); });
            TakeBackCardsAndBoosts();
        }
        saved.GrantedGift.clear();
        saved.GrantedGiftUpdateTime.clear();
        saved.ForgetUnsent();
        const Task<> written = flush();
        co_await written;
    }
    catch (const std::exception& failure)
    {
        Log::Exception(failure);
        co_return;
    }
    Fetch(std::move(playerId));
}

Task<> RemoteRewardModel::Forget()
{
    // A gift owed under a claim whose document is gone was taken over and paid elsewhere, or taken back: the phone of
    // a confirmed claim deletes it only once its own save holds the gift.
    if (saved.GrantedGift.empty() && saved.OwedGift.empty())
        co_return;
    saved.GrantedGift.clear();
    saved.GrantedGiftUpdateTime.clear();
    saved.OwedGift.clear();
    saved.OwedGiftClaim.clear();
    try
    {
        const Task<> forgotten = flush();
        co_await forgotten;
    }
    catch (const std::exception& failure)
    {
        Log::Exception(failure);
    }
}

RewardsPaid RemoteRewardModel::Grant(const std::vector<GenericRewardSettings>& rewards)
{
    // A reward that fails must not hold back the others, or those before it would be paid again in every session.
    RewardsPaid paid;
    for (const GenericRewardSettings& reward : rewards)
        Log::Guard([&] { fulfillment.GrantTellingPaid(reward, paid); });
    return paid;
}

void RemoteRewardModel::TakeBackCardsAndBoosts()
{
    const std::vector<GenericRewardSettings>& gift = saved.UnsentGift;
    // A note is taken at its word only as far as the gift could have paid it: one that the disk damaged would take
    // what the player has of their own.
    int64_t draws = 0, copies = 0;
    bool boosts = false;
    for (const GenericRewardSettings& reward : gift)
    {
        if (reward.CollectibleCardReward)
            draws += std::max(reward.CollectibleCardReward->AmountToReward, 0);
        boosts = boosts || reward.IncomeBoostReward;
    }
    if (const std::optional<std::vector<PaidCards>>& drawn = saved.UnsentGiftCards; !drawn)
    {
        if (draws > 0)
            Log::Warning("The gift's cards were paid before the save noted which they were, and stay.");
    }
    else
    {
        for (const PaidCards& cards : *drawn)
            copies += cards.Copies;
        if (copies > draws)
            Log::Warning("The save's note of the gift's cards holds more than it drew, and no card is taken back.");
        else
            for (const PaidCards& cards : *drawn)
                Log::Guard([&] { fulfillment.TakeBackPaid(cards); });
    }

    if (const std::optional<std::vector<PaidBoost>>& added = saved.UnsentGiftBoosts; !added)
    {
        if (boosts)
            Log::Warning("The gift's boosts were paid before the save noted what they added, and stay.");
    }
    else if (!NotedInOrder(*added))
        Log::Warning("The save's note of the gift's boosts is not the gift's, and no boost is taken back.");
    else
        // The last one added ran last, after the others of its id.
        for (const PaidBoost& boost : std::views::reverse(*added))
            Log::Guard([&] { fulfillment.TakeBackPaid(boost); });
}

bool RemoteRewardModel::PaidInOrder(const std::vector<PaidCurrency>& paid) const
{
    // A currency reward that failed is not noted. Gems are paid as the reward counts them, a whole number that the
    // save's text of it may miss by a little; money as the city's production made it then, which nothing tells again.
    size_t next = 0;
    for (const GenericRewardSettings& reward : saved.UnsentGift)
        if (const std::optional<CurrencyReward>& currency = reward.CurrencyReward;
            currency && next < paid.size() && paid[next].CurrencyType == currency->CurrencyType &&
            (currency->CurrencyType != CurrencyType::Hard ||
             std::abs(static_cast<double>(paid[next].Amount) - static_cast<double>(currency->CurrencyAmount)) < 1))
            ++next;
    return next == paid.size();
}

bool RemoteRewardModel::NotedInOrder(const std::vector<PaidBoost>& added) const
{
    // A boost reward that failed is not noted.
    size_t next = 0;
    for (const GenericRewardSettings& reward : saved.UnsentGift)
        if (const std::optional<TimedBoostReward>& boost = reward.IncomeBoostReward;
            boost && next < added.size() && added[next].Id == boost->Id &&
            added[next].Multiplier == boost->Multiplier && added[next].Seconds == boost->Duration)
            ++next;
    return next == added.size();
}
} // namespace Fennowick
