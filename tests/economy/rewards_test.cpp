#include "account/backend/remote_reward_handler.h"
#include "account/backend/remote_reward_model.h"
#include "app/session/game_context.h"
#include "economy/catalog/catalog_model.h"
#include "economy/catalog/inventory_model.h"
#include "economy/open_city.h"
#include "economy/rewards/reward_fulfillment.h"
#include "events/cards/card_collection_model.h"
#include "events/cards/card_factory.h"
#include "events/cards/card_fulfillment.h"
#include "foundation/cryptography/md5_hash.h"
#include "foundation/notifiers/connection_verifier.h"
#include "foundation/providers/date_time_provider.h"
#include "platform/cloud/documents.h"
#include "support/fixture_city.h"
#include "test_economy.h"
#include "ui/reveals/earn_item_feedback.h"
#include "ui/settings/auth_state.h"

#include <limits>
#include <regex>

namespace Fennowick
{
namespace
{
/// Another phone of the player, with a save of its own; it counts what it is paid.
struct OtherPhone final : IGenericRewardFulfillment
{
    void GrantReward(const GenericRewardSettings&) override { ++grants; }
    void GrantTellingPaid(const GenericRewardSettings&, RewardsPaid&) override { ++grants; }
    bool TakeBack(const GenericRewardSettings&) override
    {
        --grants;
        return true;
    }
    void TakeBackPaid(CurrencyType, Number, MapId) override { --grants; }
    void TakeBackPaid(const PaidCards&) override {}
    void TakeBackPaid(const PaidBoost&) override {}

    RemoteRewardData saved;
    int grants = 0;
};

/// Everything around the rewards: the open city, the reveals, an album without cards, and the backend.
class RewardTest : public EconomyTest,
                   public ICurrencyGenerationInfoProvider,
                   public IEarnItemFeedback,
                   public ICollectibleCardFulfillment,
                   public IFirestoreRemoteRewardHandler,
                   public IFirebaseAuthStateProvider,
                   public IConnectionVerifier,
                   public IOpenCity
{
protected:
    Event<>& OnCityOpened() override { return GameContext::OnGameContextInitialized; }
    bool IsCityOpen() const override { return GameContext::Current() && GameContext::Current()->Initialized; }
    MapId ActiveMapId() const override { return MapId::Map0; }

    ICurrencyGenerationInfo& CurrencyGenerationInfo() const override { return *city; }

    bool IsAnimating() const override { return false; }
    void Show(const CurrencyInfo& amount) override { happened += "reveal " + amount.ToFormattedString() + ", "; }
    void Show(const std::string&, ICatalogModel&) override {}
    void Show(std::shared_ptr<const IEarnableItem>) override {}

    void GrantReward(const ICardDrawSettings& draw) override
    {
        if (!album)
            throw InvalidOperationError("no card was drawn");
        album->GrantReward(draw);
    }
    void GrantTellingDrawn(const ICardDrawSettings& draw, std::vector<PaidCards>& drawn) override
    {
        if (!album)
            throw InvalidOperationError("no card was drawn");
        album->GrantTellingDrawn(draw, drawn);
    }
    void GrantReward(const ProductReward&) override { happened += "product, "; }
    void TakeBack(const PaidCards& drawn) override
    {
        if (album)
            album->TakeBack(drawn);
    }

    Task<Rewards> GetRemoteRewardAsync(std::string id) override
    {
        happened += "fetch " + id + ", ";
        return TaskFromResult(FromJson<Rewards>(gift));
    }

    /// The document as it stands at the call, answered once `lookedUp` lets it.
    Task<Lookup> LookUpRemoteRewardAsync(std::string id) override
    {
        happened += "fetch " + id + ", ";
        if (unreachable)
            return TaskFromResult(Lookup{});
        const Lookup read = Read();
        return [](Task<> answer, Lookup found) -> Task<Lookup> {
            co_await answer;
            co_return found;
        }(lookedUp.GetTask(), read);
    }

    Lookup Read() const
    {
        const Rewards rewards = FromJson<Rewards>(gift);
        if (!rewards)
            return Lookup(std::in_place);
        return Lookup{Gift{.Rewards = *rewards,
                           .UpdateTime = UpdateTime(),
                           .ClaimedBy = claimedBy,
                           .ClaimId = claimId,
                           .ClaimedAt = claimedAt,
                           .Confirmed = confirmed,
                           .ReadAt = servicesNow}};
    }

    /// Only the first of the phones that read the document as it stands gets it, as the backend's precondition makes
    /// it.
    Task<std::optional<Gift>> ClaimRemoteReward(std::string, std::string updateTime, std::string phone,
                                                bool takeOver) override
    {
        happened += (takeOver ? "take over " : "claim ") + phone + ", ";
        if (gift == "null" || updateTime != UpdateTime() || (!claimedBy.empty() && !takeOver && claimedBy != phone))
            return TaskFromResult(std::optional<Gift>());
        if (claimedBy.empty() || takeOver)
        {
            claimedBy = phone;
            claimId = phone + "@" + updateTime;
            claimedAt = servicesNow;
            confirmed = false;
            ++writes;
        }
        return TaskFromResult(std::optional<Gift>(**Read()));
    }

    Task<std::optional<std::string>> ConfirmRemoteReward(std::string, std::string updateTime) override
    {
        happened += "confirm, ";
        if (gift == "null" || updateTime != UpdateTime() || claimedBy.empty())
            return TaskFromResult(std::optional<std::string>());
        confirmed = true;
        claimedAt = servicesNow;
        ++writes;
        return TaskFromResult(std::optional(UpdateTime()));
    }

    /// A document written since it was read stays, as the backend's precondition keeps it.
    Task<bool> ConsumeRemoteReward(std::string id, std::string updateTime) override
    {
        happened += "delete " + id + ", ";
        if (deletionFails)
            throw Platform::DocumentError(Platform::DocumentError::Unavailable, "the backend cannot be reached");
        if (gift == "null" || updateTime != UpdateTime() || refusesDeletion)
            return TaskFromResult(false);
        gift = "null";
        Unclaim();
        return [](Task<> answer) -> Task<bool> {
            co_await answer;
            co_return true;
        }(deleted.GetTask());
    }

    /// The backend writes the player's one document anew.
    void Send(std::string rewards)
    {
        gift = std::move(rewards);
        Unclaim();
        ++writes;
    }
    void Unclaim()
    {
        claimedBy.clear();
        claimId.clear();
        claimedAt.reset();
        confirmed = false;
    }
    std::string UpdateTime() const { return "write " + std::to_string(writes); }

    /// The phones are away for that long: time passes on the backend's clock as on theirs.
    void AwayFor(double seconds)
    {
        StayAway(seconds);
        servicesNow = servicesNow.AddSeconds(seconds);
    }

    /// Held until the test lets it end, as a write on a slow disk is; but the note that a claimed gift is owed goes
    /// through at once.
    Task<> Flush()
    {
        happened += "flush, ";
        flushed.push_back(saved);
        if (!saved.OwedGift.empty())
            return CompletedTask();
        return written.GetTask();
    }

    /// Starts the first session over a gift of 25 gems, which it pays, and whose deletion then fails.
    void PayAGiftWhoseDeletionFails()
    {
        Send(R"([{"currencyReward":{"currencyType":1,"currencyAmount":"25"}}])");
        deletionFails = true;
        written.SetResult();
        ExpectLogError("the backend cannot be reached");
        gifts.Initialize();
        GameContext::OnGameContextInitialized.Raise();
        EXPECT_EQ(gems.Current(), 25);
    }

    /// Ends the session and starts the next one over the same save and backend, up to its open city. Tells what the
    /// next one did.
    const std::string& NextSession()
    {
        (sessions.empty() ? gifts : *sessions.back()).Dispose();
        happened.clear();
        sessions.emplace_back(MakeOwned<RemoteRewardModel>(
            *this, *this, *this, *this, rewards, saved, "here", [this] { return Flush(); }, nullptr, nullptr,
            cloudHolds));
        sessions.back()->Initialize();
        GameContext::OnGameContextInitialized.Raise();
        return happened;
    }

    static TaskSource<> Completed()
    {
        TaskSource<> done;
        done.SetResult();
        return done;
    }

    std::string FirebaseId() const override { return playerId; }
    AuthState State() const override { return playerId.empty() ? AuthState::Disconnected : AuthState::Connected; }
    bool HasConnection() const override { return online; }
    void Initialize() override {}

    ICurrencyGenerationInfo* city = &production;
    /// The album that the cards go to, when the test has one.
    ICollectibleCardFulfillment* album = nullptr;
    CurrencyFulfillment currency{*this, *this};
    TimedBoostFulfillment boost{income};
    GenericRewardFulfillment rewards{currency, *this, boost};
    RemoteRewardData saved;
    /// What each flush wrote.
    std::vector<RemoteRewardData> flushed;
    TaskSource<> written, deleted = Completed(), lookedUp = Completed();
    RemoteRewardModel gifts{*this, *this, *this, *this, rewards, saved, "here", [this] { return Flush(); }};
    std::vector<Owned<RemoteRewardModel>> sessions;
    /// How the next sessions read the cloud copy; without it they cannot.
    std::function<Task<std::optional<bool>>(std::string)> cloudHolds;
    /// The cloud copy as the uploads leave it, and an upload that never answers.
    RemoteRewardData cloud;
    TaskSource<bool> never;

    /// The phone "here" is sent a gift of 25 gems, and pays it as `PayAndStop` says.
    void PayTwentyFiveGems(bool paidSaveReachesCloud)
    {
        Send(R"([{"currencyReward":{"currencyType":1,"currencyAmount":"25"}}])");
        written.SetResult();
        gifts.Dispose();
        PayAndStop(paidSaveReachesCloud);
    }

    /// The next sessions read `cloud` as the cloud copy stands.
    void ReadTheCloudCopy()
    {
        cloudHolds = [this](std::string claim) {
            return TaskFromResult(std::optional<bool>(cloud.HoldsPayment(claim)));
        };
    }

    /// The phone "here" pays the gift: its upload of the claim goes through, and its upload of the paid save reaches
    /// the cloud or not, and the phone is stopped before it hears which.
    void PayAndStop(bool paidSaveReachesCloud, const std::string& phone = "here")
    {
        int uploads = 0;
        const auto upload = [&, paidSaveReachesCloud]() -> Task<bool> {
            if (uploads++ == 0 || paidSaveReachesCloud)
                cloud = saved;
            return uploads == 1 ? TaskFromResult(true) : never.GetTask();
        };
        RemoteRewardModel first{*this, *this, *this, *this, rewards, saved, phone, [this] { return Flush(); },
                                {},    upload};
        first.Initialize();
        GameContext::OnGameContextInitialized.Raise();
    }

    /// A session of another phone over its own save, which goes to the cloud as it stands afterwards when `uploads`.
    /// The claim made here lapses on the backend, and the other phone, starting from the cloud copy, pays the gift.
    /// Gives how often it paid it.
    int ClaimLapsesAndTheOtherPhonePays()
    {
        AwayFor(RemoteRewardModel::ClaimLapseSeconds + 1);
        OtherPhone other;
        other.saved = cloud;
        OtherSession(other);
        return other.grants;
    }

    void OtherSession(OtherPhone& other, const std::string& phone = "other", bool uploads = true)
    {
        RemoteRewardModel next{*this, *this, *this, *this, other, other.saved, phone, [] { return CompletedTask(); }};
        next.Initialize();
        GameContext::OnGameContextInitialized.Raise();
        if (uploads)
            cloud = other.saved;
    }
    std::string happened, gift = "null", playerId = "ada", claimedBy, claimId;
    std::optional<DateTime> claimedAt;
    /// The backend's own clock, which the phones' clocks do not move.
    DateTime servicesNow = DateTime::UtcNow();
    int writes = 0;
    bool confirmed = false, online = true, deletionFails = false, unreachable = false, refusesDeletion = false;
};

TEST_F(RewardTest, EveryPartButTheProductIsGrantedInTheOpenCity)
{
    rewards.GrantReward({});
    rewards.GrantReward(FromJson<GenericRewardSettings>(R"({"currencyReward":{"currencyAmount":"59.9","mapId":4},
        "productReward":{"productId":"hat","amount":1},"incomeBoostReward":{"id":"gift","multiplier":2,"duration":60}})"));
    EXPECT_EQ(Money(), 150 + 2 * 59);
    EXPECT_EQ(income.GetTotalMultiplier(MapId::Map5), 2);
    EXPECT_EQ(happened, "reveal 118, ");
}

TEST_F(RewardTest, AnAmountBeyondAnIntThatSlippedPastTheChecksIsPaidAsTheMostAnIntHolds)
{
    rewards.GrantReward(FromJson<GenericRewardSettings>(R"({"currencyReward":{"currencyAmount":"5E+9"}})"));
    rewards.GrantReward(
        FromJson<GenericRewardSettings>(R"({"currencyReward":{"currencyType":1,"currencyAmount":"1E+30"}})"));
    EXPECT_EQ(Money(), 150 + 2.0 * std::numeric_limits<int>::max());
    EXPECT_EQ(gems.Current(), std::numeric_limits<int>::max());
}

TEST_F(RewardTest, TheGiftIsFetchedOnceAfterComingOnlineAndSigningIn)
{
    online = false;
    playerId.clear();
    gifts.Initialize();
    OnConnectionStatusChanged.Raise(online = true);
    OnAuthStateChange.Raise(AuthState::Connecting);
    EXPECT_EQ(happened, "");

    playerId = "ada";
    OnAuthStateChange.Raise(AuthState::Connected);
    OnConnectionStatusChanged.Raise(true);
    OnAuthStateChange.Raise(AuthState::Connected);
    GameContext::OnGameContextInitialized.Raise();
    EXPECT_EQ(happened, "fetch ada, ");
}

TEST_F(RewardTest, AGiftWaitsForTheCityAndIsDeletedEvenIfOneRewardFails)
{
    gift =
        R"([{"currencyReward":{"currencyType":1,"currencyAmount":"5"}},{"collectibleCardReward":{"amountToReward":1}},
        {"currencyReward":{"currencyAmount":"10"}}])";
    gifts.Initialize();
    StepFrames(2);
    EXPECT_EQ(happened, "fetch ada, claim here, flush, ");

    ExpectLogError("no card was drawn");
    GameContext::OnGameContextInitialized.Raise();
    GameContext::OnGameContextInitialized.Raise();
    EXPECT_EQ(happened, "fetch ada, claim here, flush, confirm, reveal 5, reveal 20, flush, ");
    written.SetResult();
    EXPECT_EQ(happened, "fetch ada, claim here, flush, confirm, reveal 5, reveal 20, flush, delete ada, flush, ");
}

TEST_F(RewardTest, AGiftIsDeletedOnlyOnceTheSaveThatHoldsItIsOnTheDisk)
{
    gift = R"([{"currencyReward":{"currencyType":1,"currencyAmount":"25"}}])";
    gifts.Initialize();
    GameContext::OnGameContextInitialized.Raise();
    EXPECT_EQ(happened, "fetch ada, claim here, flush, confirm, reveal 25, flush, ");
    EXPECT_FALSE(saved.GrantedGift.empty());

    // The session ends while the disk is slow: the document stays, and the next session deletes it without paying.
    EXPECT_EQ(NextSession(), "fetch ada, delete ada, flush, ");
    written.SetResult();
    EXPECT_EQ(gems.Current(), 25);
    EXPECT_TRUE(saved.GrantedGift.empty());

    // Gone from the backend, the same gift sent again is a new one.
    Send(R"([{"currencyReward":{"currencyType":1,"currencyAmount":"25"}}])");
    EXPECT_EQ(NextSession(), "fetch ada, claim here, flush, confirm, reveal 25, flush, delete ada, flush, ");
    EXPECT_EQ(gems.Current(), 50);
}

TEST_F(RewardTest, AGrantedGiftWhoseDeletionFailsIsNotPaidAgain)
{
    gift = R"([{"currencyReward":{"currencyType":1,"currencyAmount":"25"}}])";
    deletionFails = true;
    written.SetResult();
    ExpectLogError("the backend cannot be reached");
    gifts.Initialize();
    GameContext::OnGameContextInitialized.Raise();
    EXPECT_EQ(happened, "fetch ada, claim here, flush, confirm, reveal 25, flush, delete ada, ");

    ExpectLogError("the backend cannot be reached");
    EXPECT_EQ(NextSession(), "fetch ada, delete ada, ");
    EXPECT_EQ(gems.Current(), 25);

    deletionFails = false;
    EXPECT_EQ(NextSession(), "fetch ada, delete ada, flush, ");
    EXPECT_EQ(gems.Current(), 25);
    EXPECT_TRUE(saved.GrantedGift.empty());
}

TEST_F(RewardTest, AGiftDeletedJustBeforeTheGameEndsLeavesTheSameGiftSentLaterToBePaid)
{
    gift = R"([{"currencyReward":{"currencyType":1,"currencyAmount":"25"}}])";
    written.SetResult();
    deleted = {};
    gifts.Initialize();
    GameContext::OnGameContextInitialized.Raise();
    EXPECT_EQ(happened, "fetch ada, claim here, flush, confirm, reveal 25, flush, delete ada, ");

    // The game ends after the document is gone, before the save that forgets it is written.
    gifts.Dispose();
    deleted.SetResult();
    gift = "null";
    EXPECT_EQ(NextSession(), "fetch ada, flush, ");
    EXPECT_TRUE(saved.GrantedGift.empty());

    // The same gift sent again later is a new one.
    gift = R"([{"currencyReward":{"currencyType":1,"currencyAmount":"25"}}])";
    EXPECT_EQ(NextSession(), "fetch ada, claim here, flush, confirm, reveal 25, flush, delete ada, flush, ");
    EXPECT_EQ(gems.Current(), 50);
}

TEST_F(RewardTest, AGiftWrittenWhileTheLastOneIsPaidIsPaidInItsTurn)
{
    const std::string first = R"([{"currencyReward":{"currencyType":1,"currencyAmount":"25"}}])";
    // The backend writes the next gift, the same again or another, while the save that holds the first is written.
    for (const auto& [next, reveal] :
         {std::pair{first, "reveal 25, "},
          {R"([{"currencyReward":{"currencyType":1,"currencyAmount":"10"}}])", "reveal 10, "}})
    {
        written = {};
        Send(first);
        EXPECT_EQ(NextSession(), "fetch ada, claim here, flush, confirm, reveal 25, flush, ");
        Send(next);
        happened.clear();
        written.SetResult();
        EXPECT_EQ(happened, "delete ada, fetch ada, claim here, flush, ") << next;
        // No city is current in these tests: the next gift waits for one to open, as at a start.
        GameContext::OnGameContextInitialized.Raise();
        EXPECT_EQ(happened, "delete ada, fetch ada, claim here, flush, confirm, " + std::string(reveal) +
                                "flush, delete ada, flush, ")
            << next;
        EXPECT_EQ(gift, "null") << next;
        EXPECT_TRUE(saved.GrantedGift.empty()) << next;
    }
    EXPECT_EQ(gems.Current(), 25 + 25 + 25 + 10);
}

TEST_F(RewardTest, ABackendThatRefusesToDeleteAGiftAsItStandsIsNotAskedAgainInThatSession)
{
    Send(R"([{"currencyReward":{"currencyType":1,"currencyAmount":"25"}}])");
    refusesDeletion = true;
    written.SetResult();
    gifts.Initialize();
    GameContext::OnGameContextInitialized.Raise();
    StepSeconds(5);
    EXPECT_EQ(happened, "fetch ada, claim here, flush, confirm, reveal 25, flush, delete ada, fetch ada, ");
    EXPECT_EQ(CountLogged("The backend refused to claim or delete the gift"), 1);

    refusesDeletion = false;
    EXPECT_EQ(NextSession(), "fetch ada, delete ada, flush, ");
    EXPECT_EQ(gems.Current(), 25);
}

TEST_F(RewardTest, ACopyOfTheSaveFromWhileAGiftWasPaidTakesTheSameGiftSentLater)
{
    const std::string gift25 = R"([{"currencyReward":{"currencyType":1,"currencyAmount":"25"}}])";
    Send(gift25);
    gifts.Initialize();
    GameContext::OnGameContextInitialized.Raise();
    // The copy that goes to the cloud after this save holds the gift and its note.
    const RemoteRewardData copy = saved;
    written.SetResult();
    EXPECT_EQ(happened, "fetch ada, claim here, flush, confirm, reveal 25, flush, delete ada, flush, ");

    // Another phone takes that copy, and the backend has sent the same gift again.
    saved = copy;
    Send(gift25);
    EXPECT_EQ(NextSession(), "fetch ada, claim here, flush, confirm, reveal 25, flush, delete ada, flush, ");
    EXPECT_EQ(gems.Current(), 50);
}

TEST_F(RewardTest, ANoteFromAnOlderSaveKnowsTheGrantedGiftByItsDigestAlone)
{
    PayAGiftWhoseDeletionFails();

    // An older save noted no time, and cannot tell this document from one written again.
    saved.GrantedGiftUpdateTime.clear();
    Send(gift);
    deletionFails = false;
    EXPECT_EQ(NextSession(), "fetch ada, flush, claim here, flush, delete ada, flush, ");
    EXPECT_EQ(gems.Current(), 25);
}

TEST_F(RewardTest, AGrantedGiftsTimeThatIsNoTextReadsAsNoneAndTheGiftIsKnownByItsDigest)
{
    PayAGiftWhoseDeletionFails();

    // The time is the backend's own text, compared as it stands: one damaged into a number or a truth value tells no
    // time, and the save knows the gift by its digest alone.
    for (const Value& damaged : {Value(1767000306), Value(true)})
    {
        Value stored = WriteValue(saved);
        stored.Set("grantedGiftUpdateTime", damaged);
        const int naming = CountLogged("grantedGiftUpdateTime cannot be read");
        saved = FromStoredJson<RemoteRewardData>(stored.ToJson(), "The save");
        EXPECT_EQ(CountLogged("grantedGiftUpdateTime cannot be read"), naming + 1) << damaged.ToJson();
        EXPECT_EQ(saved.GrantedGiftUpdateTime, "") << damaged.ToJson();
    }
    Send(gift);
    deletionFails = false;
    EXPECT_EQ(NextSession(), "fetch ada, flush, claim here, flush, delete ada, flush, ");
    EXPECT_EQ(gems.Current(), 25);
}

TEST_F(RewardTest, AGrantedGiftIsRememberedWhileTheBackendIsOutOfReach)
{
    PayAGiftWhoseDeletionFails();

    // Out of reach, the backend may still hold the granted document.
    unreachable = true;
    EXPECT_EQ(NextSession(), "fetch ada, ");
    EXPECT_FALSE(saved.GrantedGift.empty());

    unreachable = deletionFails = false;
    EXPECT_EQ(NextSession(), "fetch ada, delete ada, flush, ");
    EXPECT_EQ(gems.Current(), 25);
}

TEST_F(RewardTest, AGiftWaitsWhileAnotherSaveMayTakeThePlaceOfThisOne)
{
    gift = R"([{"currencyReward":{"currencyType":1,"currencyAmount":"25"}}])";
    written.SetResult();
    bool choosing = true;
    RemoteRewardModel waiting{
        *this, *this, *this, *this, rewards, saved, "here", [this] { return Flush(); }, [&] { return choosing; }};
    waiting.Initialize();
    GameContext::OnGameContextInitialized.Raise();
    StepSeconds(5);
    EXPECT_EQ(happened, "") << "what is read before the choice may be paid meanwhile on the other phone";

    choosing = false;
    StepSeconds(1);
    GameContext::OnGameContextInitialized.Raise();
    EXPECT_EQ(happened, "fetch ada, claim here, flush, confirm, reveal 25, flush, delete ada, flush, ");
    EXPECT_EQ(gems.Current(), 25);
    waiting.Dispose();
}

TEST_F(RewardTest, AGiftWhoseSaveCannotBeWrittenStaysInTheBackend)
{
    gift = R"([{"currencyReward":{"currencyType":1,"currencyAmount":"25"}}])";
    written.SetFailure(std::make_exception_ptr(InvalidOperationError("the disk is full")));
    ExpectLogError("the disk is full");
    gifts.Initialize();
    GameContext::OnGameContextInitialized.Raise();
    EXPECT_EQ(happened, "fetch ada, claim here, flush, confirm, reveal 25, flush, ");
}

TEST_F(RewardTest, ASessionThatEndsBeforeItsCityOpensLeavesTheGiftAlone)
{
    gift = R"([{"currencyReward":{"currencyAmount":"10"}}])";
    gifts.Initialize();
    gifts.Dispose();
    GameContext::OnGameContextInitialized.Raise();
    EXPECT_EQ(happened, "fetch ada, claim here, flush, ");
}

TEST_F(RewardTest, OfTwoPhonesThatReadTheGiftAtOnceOnlyTheFirstToClaimItPaysIt)
{
    Send(R"([{"currencyReward":{"currencyType":1,"currencyAmount":"25"}}])");
    written.SetResult();
    lookedUp = {};
    OtherPhone there;
    RemoteRewardModel second{*this, *this, *this, *this, there, there.saved, "there", [] { return CompletedTask(); }};
    gifts.Initialize();
    second.Initialize();
    lookedUp.SetResult();
    GameContext::OnGameContextInitialized.Raise();
    EXPECT_EQ(happened, "fetch ada, fetch ada, claim here, flush, claim there, fetch ada, confirm, reveal 25, flush, "
                        "delete ada, flush, ");
    EXPECT_EQ(CountLogged("The gift is being paid on another phone of the player"), 1);
    EXPECT_EQ(gems.Current(), 25);
    EXPECT_EQ(there.grants, 0);
    second.Dispose();
}

TEST_F(RewardTest, APhoneThatAsksWhichSaveToKeepLeavesTheGiftToTheOnePayingItMeanwhile)
{
    Send(R"([{"currencyReward":{"currencyType":1,"currencyAmount":"25"}}])");
    OtherPhone there;
    bool choosing = true;
    RemoteRewardModel second{*this,
                             *this,
                             *this,
                             *this,
                             there,
                             there.saved,
                             "there",
                             [] { return CompletedTask(); },
                             [&] { return choosing; }};
    second.Initialize();
    StepSeconds(1);

    // The first phone has claimed the gift, and its save is still being written.
    gifts.Initialize();
    GameContext::OnGameContextInitialized.Raise();
    choosing = false;
    StepSeconds(1);
    GameContext::OnGameContextInitialized.Raise();
    EXPECT_EQ(happened, "fetch ada, claim here, flush, confirm, reveal 25, flush, fetch ada, ");
    written.SetResult();
    EXPECT_EQ(happened, "fetch ada, claim here, flush, confirm, reveal 25, flush, fetch ada, delete ada, flush, ");
    EXPECT_EQ(gems.Current(), 25);
    EXPECT_EQ(there.grants, 0);
    second.Dispose();
}

TEST_F(RewardTest, AClaimCountsOnlyOnceTheCloudCopyHoldsItAndLapsesForTheNextPhoneOtherwise)
{
    Send(R"([{"currencyReward":{"currencyType":1,"currencyAmount":"25"}}])");
    written.SetResult();
    TaskSource<bool> uploaded;
    const auto upload = [&] {
        happened += "upload, ";
        return uploaded.GetTask();
    };
    gifts.Dispose();
    RemoteRewardModel first{*this, *this, *this, *this, rewards, saved, "here", [this] { return Flush(); }, {}, upload};
    first.Initialize();
    GameContext::OnGameContextInitialized.Raise();
    EXPECT_EQ(happened, "fetch ada, claim here, flush, upload, ");
    EXPECT_EQ(gems.Current(), 0) << "nothing is paid before the cloud copy holds the claim";

    // The player moves to a new phone meanwhile, and keeps the cloud copy from before the gift: the claim stands.
    OtherPhone moved;
    {
        RemoteRewardModel next{*this, *this, *this, *this, moved, moved.saved, "new", [] { return CompletedTask(); }};
        next.Initialize();
        GameContext::OnGameContextInitialized.Raise();
    }
    EXPECT_EQ(moved.grants, 0);
    EXPECT_EQ(CountLogged("The gift is being paid on another phone of the player"), 1);

    // The upload fails: the claim is not confirmed, and nothing is paid.
    uploaded.SetResult(false);
    first.Dispose();
    EXPECT_EQ(happened, "fetch ada, claim here, flush, upload, fetch ada, ");
    EXPECT_EQ(CountLogged("The cloud copy does not hold the gift's claim yet"), 1);
    EXPECT_EQ(gems.Current(), 0);
    EXPECT_FALSE(confirmed);

    // The first phone is not seen again for a while: its claim lapses, and the new phone pays the gift.
    AwayFor(RemoteRewardModel::ClaimLapseSeconds + 1);
    happened.clear();
    {
        RemoteRewardModel next{*this, *this, *this, *this, moved, moved.saved, "new", [] { return CompletedTask(); }};
        next.Initialize();
        GameContext::OnGameContextInitialized.Raise();
    }
    EXPECT_EQ(happened, "fetch ada, take over new, confirm, delete ada, ");
    EXPECT_EQ(moved.grants, 1);
    EXPECT_EQ(gift, "null");

    // The first phone comes back with what it owed: it owes nothing any more.
    EXPECT_FALSE(saved.OwedGift.empty());
    EXPECT_EQ(NextSession(), "fetch ada, flush, ");
    EXPECT_TRUE(saved.OwedGift.empty());
    EXPECT_EQ(gems.Current(), 0);
}

TEST_F(RewardTest, APhoneKilledAtAnyStepOfPayingLeavesTheGiftToExactlyOneSave)
{
    // The first phone's writes, in turn: the note of its claim, the upload that holds it, the save that holds the
    // gift, the upload of that, the save that knows the cloud copy holds it, and the save that forgets the gift once
    // its document is gone. The phone is killed while one of them is under way (what was not finished reaches neither
    // the disk nor the cloud), or an upload fails and the phone is quit. The player's other phone starts from the
    // cloud copy, and the first phone comes back: before the claim lapses on the backend's clock, after it, or with
    // the phones' clocks a day ahead or behind, which moves nothing on the backend. The gift is held once in all:
    // paid on one phone, or paid, counted and then copied with the cloud copy, as a copy of a save is. A payment counts
    // once its upload has reached the cloud, though the phone is killed before it knows: the first phone keeps it.
    enum class Passes
    {
        Nothing,
        TheLapse,
        ADayOnThePhones,
        ADayBackOnThePhones,
    };
    struct Case
    {
        int killedAt;
        bool uploadFails;
        int firstHolds, otherHolds;         // when the claim has not lapsed
        int firstHoldsAway, otherHoldsAway; // after it lapsed
    };
    written.SetResult();
    for (const Case& step : {Case{0, false, 1, 0, 0, 1}, Case{1, false, 1, 0, 0, 1}, Case{1, true, 1, 0, 0, 1},
                             Case{2, false, 1, 0, 0, 1}, Case{3, false, 1, 0, 0, 1}, Case{3, true, 1, 0, 0, 1},
                             Case{4, false, 1, 1, 1, 1}, Case{5, false, 1, 1, 1, 1}, Case{6, false, 1, 1, 1, 1}})
        for (const Passes passes :
             {Passes::Nothing, Passes::TheLapse, Passes::ADayOnThePhones, Passes::ADayBackOnThePhones})
        {
            SCOPED_TRACE(testing::Message() << step.killedAt << (step.uploadFails ? ", the upload fails" : "")
                                            << ", passes " << static_cast<int>(passes));
            Send(R"([{"currencyReward":{"currencyType":1,"currencyAmount":"25"}}])");
            const int gemsBefore = gems.Current();
            RemoteRewardData disk = saved;
            cloud = saved;
            int diskGems = gemsBefore, writesDone = 0;
            TaskSource<bool> never;
            TaskSource<> neverWritten;
            const auto flush = [&]() -> Task<> {
                if (writesDone++ == step.killedAt)
                    return neverWritten.GetTask();
                disk = saved;
                diskGems = gems.Current();
                return CompletedTask();
            };
            const auto upload = [&]() -> Task<bool> {
                if (writesDone++ == step.killedAt)
                    return step.uploadFails ? TaskFromResult(false) : never.GetTask();
                cloud = saved;
                return TaskFromResult(true);
            };
            ReadTheCloudCopy();
            {
                RemoteRewardModel first{*this, *this, *this, *this, rewards, saved, "here", flush, {}, upload};
                first.Initialize();
                GameContext::OnGameContextInitialized.Raise();
            }
            saved = disk;
            if (gems.Current() > diskGems)
                gems.SpendSilent(gems.Current() - diskGems);

            OtherPhone other;
            other.saved = cloud;
            const int copied = cloud.GrantedGift.empty() ? 0 : 1;
            const auto otherSession = [&] {
                RemoteRewardModel next{*this, *this,       *this,   *this,
                                       other, other.saved, "other", [] { return CompletedTask(); }};
                next.Initialize();
                GameContext::OnGameContextInitialized.Raise();
                // Its save goes to the cloud as it stands.
                cloud = other.saved;
            };
            if (passes == Passes::TheLapse)
            {
                AwayFor(RemoteRewardModel::ClaimLapseSeconds + 1);
                otherSession();
                NextSession();
            }
            else
            {
                if (passes != Passes::Nothing)
                    StayAway(passes == Passes::ADayOnThePhones ? 86400 : -86400);
                otherSession();
                NextSession();
                otherSession();
            }
            const bool away = passes == Passes::TheLapse;
            EXPECT_EQ(gems.Current() - gemsBefore, 25 * (away ? step.firstHoldsAway : step.firstHolds));
            EXPECT_EQ(copied + other.grants, away ? step.otherHoldsAway : step.otherHolds);
            EXPECT_LE(other.grants, 1);
            EXPECT_EQ(gift, "null");
            EXPECT_TRUE(saved.OwedGift.empty() && saved.GrantedGift.empty() && saved.UnsentGiftClaim.empty());
            sessions.back()->Dispose();
            cloudHolds = nullptr;
            if (passes == Passes::ADayOnThePhones)
                StayAway(-86400);
            if (passes == Passes::ADayBackOnThePhones)
                StayAway(86400);
        }
}

TEST_F(RewardTest, ACopyThatOwesAConfirmedClaimTakesItOverBeforeItPays)
{
    // The first phone confirms its claim and pays, and is killed while the upload of the paid save is under way.
    PayTwentyFiveGems(false);
    ASSERT_EQ(gems.Current(), 25);
    ASSERT_TRUE(confirmed);
    ASSERT_EQ(saved.UnsentGiftClaim, claimId);

    // Half an hour on the backend, the next phone pays the gift from the cloud copy that owes it, and is killed
    // before the save that holds it is written.
    AwayFor(RemoteRewardModel::ClaimLapseSeconds + 1);
    OtherPhone other;
    other.saved = cloud;
    TaskSource<> slowDisk;
    {
        RemoteRewardModel next{*this,
                               *this,
                               *this,
                               *this,
                               other,
                               other.saved,
                               "other",
                               [&]() -> Task<> {
                                   return other.saved.GrantedGift.empty() ? CompletedTask() : slowDisk.GetTask(); }};
        next.Initialize();
        GameContext::OnGameContextInitialized.Raise();
    }
    EXPECT_EQ(other.grants, 1);
    EXPECT_EQ(claimedBy, "other") << "the claim is the next phone's before it pays";

    // The first phone comes back while the document stands: its payment is taken back.
    NextSession();
    EXPECT_EQ(CountLogged("is taken back"), 1);
    EXPECT_EQ(gems.Current(), 0);
    EXPECT_TRUE(saved.GrantedGift.empty() && saved.UnsentGiftClaim.empty());
}

TEST_F(RewardTest, APaymentThatReachedTheCloudUnheardIsKeptAndOnlyTheCloudCopyCanTellSo)
{
    // The first phone pays, and its upload of the paid save reaches the cloud, but the phone is stopped before it hears
    // so.
    PayTwentyFiveGems(true);
    ASSERT_EQ(gems.Current(), 25);
    ASSERT_EQ(cloud.UnsentGiftClaim, claimId);

    // The player's other phone starts from that copy and puts its own save in the cloud; it leaves the document to the
    // phone that paid, but the backend takes the document back before that phone returns.
    OtherPhone other;
    other.saved = cloud;
    OtherSession(other);
    EXPECT_NE(gift, "null");
    EXPECT_EQ(other.grants, 0);
    Send("null");

    // While the cloud copy cannot be read, the first phone cannot tell whether another phone paid the gift instead: it
    // keeps what it paid, and its note, for later.
    cloudHolds = [](std::string) { return TaskFromResult(std::optional<bool>()); };
    NextSession();
    EXPECT_EQ(CountLogged("The cloud copy cannot be read"), 1);
    EXPECT_EQ(gems.Current(), 25);
    EXPECT_FALSE(saved.UnsentGiftClaim.empty());

    // Once it can, the copy tells that the payment reached the cloud: it counts, and nothing is taken back.
    ReadTheCloudCopy();
    NextSession();
    EXPECT_EQ(CountLogged("is taken back"), 0);
    EXPECT_EQ(gems.Current(), 25);
    EXPECT_TRUE(saved.GrantedGift.empty() && saved.UnsentGiftClaim.empty());
}

TEST_F(RewardTest, APaymentThatReachedTheCloudUnheardIsKeptThoughAThirdPhoneHasSinceReplacedTheCloudCopy)
{
    // The first phone pays, and its upload of the paid save reaches the cloud, but the phone is stopped before it hears
    // so.
    PayTwentyFiveGems(true);
    ASSERT_EQ(gems.Current(), 25);
    ASSERT_EQ(cloud.UnsentGiftClaim, claimId);
    const std::string paidClaim = claimId;

    // The second phone starts from that copy and keeps the payment; it leaves the document to the phone that paid.
    OtherPhone second;
    second.saved = cloud;
    OtherSession(second, "second", /*uploads*/ false);
    ASSERT_NE(gift, "null");
    ASSERT_EQ(second.grants, 0);
    ASSERT_TRUE(second.saved.HoldsPayment(paidClaim)) << "the second phone holds the first one's payment, as a copy";

    // A third phone, whose save the cloud has known before, puts its own save up as it stands, as every flush of a
    // save that the cloud knows does, without asking.
    const RemoteRewardData third;
    cloud = third;

    // The first phone comes back: its payment had reached the cloud, and the second phone holds a copy of it.
    ReadTheCloudCopy();
    NextSession();
    EXPECT_EQ(CountLogged("is taken back"), 0);
    EXPECT_EQ(gems.Current(), 25) << "a payment that had reached the cloud is never taken back";
    EXPECT_EQ(gift, "null");
}

TEST_F(RewardTest, APaymentThatNeverReachedTheCloudIsTakenBackThoughTheBackendHasSentAnotherGiftSince)
{
    // The first phone confirms its claim and pays 25 gems, and is stopped before the cloud copy holds the payment.
    PayTwentyFiveGems(false);
    ASSERT_EQ(gems.Current(), 25);
    ASSERT_FALSE(saved.UnsentGiftClaim.empty());

    // Half an hour on the backend, the next phone takes the claim over from the cloud copy that owes it, pays, and
    // takes the document away.
    ASSERT_EQ(ClaimLapsesAndTheOtherPhonePays(), 1);
    ASSERT_EQ(gift, "null");

    // The backend then sends another gift, before the first phone comes back.
    Send(R"([{"currencyReward":{"currencyType":1,"currencyAmount":"10"}}])");
    ReadTheCloudCopy();
    NextSession();
    // The city stays open, as the fixture's one raise does not say.
    GameContext::OnGameContextInitialized.Raise();
    EXPECT_EQ(gems.Current(), 10) << "the first gift is paid once in all, on the other phone; the second here";
}

TEST_F(RewardTest, ANoteOfWhatTheGiftPaidThatTheDiskDamagedTakesNothingBack)
{
    // The first phone pays 25 gems and is stopped before the cloud copy holds the payment; the other phone takes the
    // claim over. Between the two, the first phone's note of what it paid is read back from the disk, damaged or not.
    for (const std::string amount : {R"("25")", "25", "1e12", "-1e6", R"("x")", "0.5", "null", "[]"})
    {
        SCOPED_TRACE(amount);
        const bool sound = amount == R"("25")" || amount == "25";
        Send(R"([{"currencyReward":{"currencyType":1,"currencyAmount":"25"}}])");
        written.SetResult();
        gems.Earn(100, CurrencyEarnSource::Shop);
        const int before = gems.Current();
        PayAndStop(false);
        ASSERT_EQ(gems.Current(), before + 25);
        const std::string kept = ToJson(saved);
        const std::regex paid(R"("currencyAmount":("[^"]*"|[^,}]*))");
        ASSERT_TRUE(std::regex_search(kept, paid)) << kept;
        saved = FromStoredJson<RemoteRewardData>(std::regex_replace(kept, paid, R"("currencyAmount":)" + amount),
                                                 "the gift's note");

        EXPECT_EQ(ClaimLapsesAndTheOtherPhonePays(), 1);

        NextSession();
        EXPECT_EQ(gems.Current(), sound ? before : before + 25) << "a damaged note takes back neither more nor less";
        EXPECT_TRUE(saved.GrantedGift.empty() && saved.UnsentGiftClaim.empty());
        sessions.back()->Dispose();
    }
}

TEST_F(RewardTest, ANoteOfWhatTheGiftsCurrencyPaidThatIsNotTheGiftsTakesNothingBack)
{
    // The same with the note of what the currency paid, the gift itself as it was: more gems than it paid, the payment
    // twice, money in the place of the gems, or fewer gems, would take back what the player holds of their own, or
    // take back less.
    struct Case
    {
        const char* what;
        const char* paid;
        int takenBack;
    };
    for (const Case& step :
         {Case{"as it was paid", R"([{"currencyType":1,"amount":"25"}])", 25},
          Case{"more", R"([{"currencyType":1,"amount":"2500"}])", 0},
          Case{"twice", R"([{"currencyType":1,"amount":"25"},{"currencyType":1,"amount":"25"}])", 0},
          Case{"as money", R"([{"amount":"25"}])", 0}, Case{"fewer", R"([{"currencyType":1,"amount":"5"}])", 0},
          Case{"none, as when the reward failed", "[]", 0}})
    {
        SCOPED_TRACE(step.what);
        saved = {};
        Send(R"([{"currencyReward":{"currencyType":1,"currencyAmount":"25"}}])");
        written.SetResult();
        gems.Earn(100, CurrencyEarnSource::Shop);
        wallets.GetSoftCurrencyWallet(MapId::Map0).EarnSilent(Number(100), CurrencyEarnSource::Shop);
        const int before = gems.Current();
        const double money = Money();
        PayAndStop(false);
        ASSERT_EQ(gems.Current(), before + 25);
        const std::string kept = ToJson(saved);
        const std::regex paid(R"("unsentGiftPaid":\[[^\]]*\])");
        ASSERT_TRUE(std::regex_search(kept, paid)) << kept;
        saved = FromStoredJson<RemoteRewardData>(
            std::regex_replace(kept, paid, std::string(R"("unsentGiftPaid":)") + step.paid), "the gift's note");

        EXPECT_EQ(ClaimLapsesAndTheOtherPhonePays(), 1);

        NextSession();
        EXPECT_EQ(gems.Current(), before + 25 - step.takenBack);
        EXPECT_EQ(Money(), money) << "the gift paid no money";
        EXPECT_TRUE(saved.GrantedGift.empty() && saved.UnsentGiftClaim.empty());
        sessions.back()->Dispose();
    }
}

TEST_F(RewardTest, GemsThatTheNoteSaysWerePaidAreTakenBackWhateverTheirCount)
{
    // Kept as a mantissa of thousands, a count of gems read back from the save may lie a little off the whole number
    // that was paid: it is still that number.
    for (const int amount : {1, 999, 1234, 21474, 987654, 123456789, std::numeric_limits<int>::max() - 1})
    {
        SCOPED_TRACE(amount);
        saved = {};
        gems.SpendSilent(gems.Current());
        Send(fmt::format(R"([{{"currencyReward":{{"currencyType":1,"currencyAmount":"{}"}}}}])", amount));
        written.SetResult();
        PayAndStop(false);
        ASSERT_EQ(gems.Current(), amount);
        saved = FromStoredJson<RemoteRewardData>(ToJson(saved), "the gift's note");

        EXPECT_EQ(ClaimLapsesAndTheOtherPhonePays(), 1);

        NextSession();
        EXPECT_EQ(gems.Current(), 0);
        sessions.back()->Dispose();
    }
}

TEST_F(RewardTest, APhoneWhoseClaimWasTakenOverOwesNothingWhateverBecomesOfTheOtherClaim)
{
    Send(R"([{"currencyReward":{"currencyType":1,"currencyAmount":"25"}}])");
    written.SetResult();
    gifts.Dispose();
    {
        RemoteRewardModel first{*this,   *this,
                                *this,   *this,
                                rewards, saved,
                                "here",  [this] { return Flush(); },
                                {},      [] { return TaskFromResult(false); }};
        first.Initialize();
        GameContext::OnGameContextInitialized.Raise();
    }
    ASSERT_FALSE(saved.OwedGift.empty());

    // The other phone takes the lapsed claim over and confirms it, and is killed before the save that holds the gift
    // is written.
    AwayFor(RemoteRewardModel::ClaimLapseSeconds + 1);
    OtherPhone other;
    TaskSource<> slowDisk;
    RemoteRewardData otherDisk;
    const auto writeOther = [&]() -> Task<> {
        if (!other.saved.GrantedGift.empty())
            return slowDisk.GetTask();
        otherDisk = other.saved;
        return CompletedTask();
    };
    {
        RemoteRewardModel next{*this, *this, *this, *this, other, other.saved, "other", writeOther};
        next.Initialize();
        GameContext::OnGameContextInitialized.Raise();
    }
    ASSERT_TRUE(confirmed);

    // The first phone comes back: the confirmed claim is not its own.
    happened.clear();
    EXPECT_EQ(NextSession(), "fetch ada, ");
    EXPECT_EQ(CountLogged("The gift is paid on another phone of the player"), 1);
    EXPECT_EQ(gems.Current(), 0);

    // The other phone comes back and finishes.
    other.saved = otherDisk;
    other.grants = 0;
    happened.clear();
    RemoteRewardModel again{*this, *this, *this, *this, other, other.saved, "other", [] { return CompletedTask(); }};
    again.Initialize();
    GameContext::OnGameContextInitialized.Raise();
    EXPECT_EQ(happened, "fetch ada, delete ada, ");
    EXPECT_EQ(other.grants, 1);
    EXPECT_EQ(gift, "null");
    again.Dispose();
}

TEST_F(RewardTest, AGiftThatAnOlderSaveNotedAsPaidIsClaimedWithoutBeingPaidAgain)
{
    // The save noted the gift, as it was written, before gifts were claimed.
    Send(R"([{"currencyReward":{"currencyType":1,"currencyAmount":"25"}}])");
    saved.GrantedGift = MD5Hash::GetMD5Hash(FromJson<Rewards>(gift).value());
    saved.GrantedGiftUpdateTime = UpdateTime();
    written.SetResult();
    gifts.Initialize();
    EXPECT_EQ(happened, "fetch ada, flush, claim here, flush, ");

    // The game is killed after the claim, before the save that notes its time is written.
    gifts.Dispose();
    saved = flushed.front();
    EXPECT_EQ(NextSession(), "fetch ada, delete ada, flush, ");
    EXPECT_EQ(gems.Current(), 0);
}

/// The phones of one player around a gift that the phone "here" pays: its upload of the claim goes through, and its
/// upload of the paid save reaches the cloud or not, and the phone is stopped before it hears which.
class GiftPhonesTest : public RewardTest
{
protected:
    void SetUp() override
    {
        RewardTest::SetUp();
        written.SetResult();
        gifts.Dispose();
        ReadTheCloudCopy();
    }

    /// The next session of the first phone, under that name, which reads the cloud copy.
    void SessionHereAs(const std::string& phone)
    {
        RemoteRewardModel next{*this,   *this,   *this,     *this, rewards, saved, phone, [this] { return Flush(); },
                               nullptr, nullptr, cloudHolds};
        next.Initialize();
        GameContext::OnGameContextInitialized.Raise();
        GameContext::OnGameContextInitialized.Raise();
    }
};

TEST_F(GiftPhonesTest, AGiftPaidOnTheOnlyPhoneIsKeptWhenTheBackendWritesAnotherOverItBeforeAnyClaimCouldLapse)
{
    // The player has one phone. It pays 25 gems; the upload of the paid save fails. A minute later the backend writes
    // another gift over the document, or the same one again: no other phone could have taken the claim over by then.
    const std::string first = R"([{"currencyReward":{"currencyType":1,"currencyAmount":"25"}}])";
    for (const auto& [next, paid] :
         {std::pair{std::string(R"([{"currencyReward":{"currencyType":1,"currencyAmount":"10"}}])"), 10}, {first, 25}})
    {
        SCOPED_TRACE(next);
        saved = {};
        gems.SpendSilent(gems.Current());
        const int takenBefore = CountLogged("is taken back");
        Send(first);
        PayAndStop(false);
        ASSERT_EQ(gems.Current(), 25);
        AwayFor(60);
        Send(next);

        SessionHereAs("here");
        EXPECT_EQ(CountLogged("is taken back"), takenBefore);
        EXPECT_EQ(gems.Current(), 25 + paid) << "the first gift, paid on the one phone the player has, is lost";
    }
}

TEST_F(GiftPhonesTest, ACloudCopyOfTheGiftThatAPhoneOpenMeanwhileWritesOverLeavesItHeldOnceInAll)
{
    // The first phone claims 25 gems, and the cloud copy holds the note that it owes them; it pays, and its paid save
    // reaches the cloud or not, and the phone is stopped before it hears which. The player's second phone was open all
    // along, from a copy of before the gift or from the one that only owes it, and its own copy goes up over whichever
    // the cloud holds. Then either phone comes back first, before the claim could lapse or after it.
    for (const bool paidSaveReachesCloud : {true, false})
        for (const bool secondOwes : {false, true})
            for (const bool lapses : {false, true})
                for (const bool firstComesBackFirst : {false, true})
                {
                    SCOPED_TRACE(testing::Message()
                                 << (paidSaveReachesCloud ? "the paid save reaches the cloud" : "it does not")
                                 << (secondOwes ? ", the second phone owes the gift" : "")
                                 << (lapses ? ", the claim lapses" : "")
                                 << (firstComesBackFirst ? ", the first phone comes back first" : ""));
                    saved = {};
                    cloud = {};
                    flushed.clear();
                    gems.SpendSilent(gems.Current());
                    Send(R"([{"currencyReward":{"currencyType":1,"currencyAmount":"25"}}])");
                    PayAndStop(paidSaveReachesCloud);
                    ASSERT_EQ(gems.Current(), 25);
                    ASSERT_EQ(cloud.HoldsPayment(claimId), paidSaveReachesCloud);

                    OtherPhone second;
                    if (secondOwes)
                        second.saved = *std::ranges::find_if(
                            flushed, [](const RemoteRewardData& written) { return !written.OwedGift.empty(); });
                    cloud = second.saved;
                    AwayFor(lapses ? RemoteRewardModel::ClaimLapseSeconds + 1 : 60);
                    if (firstComesBackFirst)
                        SessionHereAs("here");
                    OtherSession(second, "second");
                    SessionHereAs("here");
                    OtherSession(second, "second");

                    EXPECT_EQ(gems.Current() / 25 + second.grants, 1) << "paid once in all";
                    EXPECT_LE(second.grants, 1);
                    EXPECT_EQ(gift, "null");
                    EXPECT_TRUE(saved.OwedGift.empty() && saved.GrantedGift.empty() && saved.UnsentGiftClaim.empty());
                }
}

TEST_F(GiftPhonesTest, ASoftGiftTakenBackTakesNoMoreThanItPaidAndOnlyWhereItPaid)
{
    // The first phone pays 60 seconds of its city's production, 120, and its paid save never reaches the cloud; the
    // other phone takes the claim over and pays. Before the first phone comes back, its city has grown, a boost runs
    // (the gift's own, say), or the player has moved to another city.
    struct Case
    {
        const char* what;
        double grownPerSecond, boost;
        bool anotherCity;
    };
    for (const Case& step : {Case{"the city grew tenfold", 20, 1, false}, Case{"a boost runs", 2, 3, false},
                             Case{"another city is open", 2, 1, true}})
    {
        SCOPED_TRACE(step.what);
        saved = {};
        venue.PerSecond = 2;
        venue.Boost = 1;
        venue.OnProductionChanged.Raise();
        FixedProduction otherVenue{2};
        Fennowick::CurrencyGenerationInfo otherCity{MapId::Map1, wallets, {&otherVenue},
                                                    entrance,    income,  fullProduction};
        wallets.GetSoftCurrencyWallet(MapId::Map0).EarnSilent(Number(100000), CurrencyEarnSource::Shop);
        wallets.GetSoftCurrencyWallet(MapId::Map1).EarnSilent(Number(100000), CurrencyEarnSource::Shop);
        const double before = Money(), beforeThere = Money(MapId::Map1);
        const int takenBefore = CountLogged("is taken back");
        Send(R"([{"currencyReward":{"currencyAmount":"60"}}])");
        PayAndStop(false);
        ASSERT_EQ(Money(), before + 120);

        ASSERT_EQ(ClaimLapsesAndTheOtherPhonePays(), 1);

        venue.PerSecond = step.grownPerSecond;
        venue.Boost = step.boost;
        venue.OnProductionChanged.Raise();
        if (step.anotherCity)
            city = &otherCity;
        SessionHereAs("here");
        EXPECT_EQ(CountLogged("is taken back"), takenBefore + 1);
        EXPECT_EQ(Money(), before) << "what was paid is taken back, and no more";
        EXPECT_EQ(Money(MapId::Map1), beforeThere) << "nothing was paid in the other city";
        city = &production;
    }
}

TEST_F(GiftPhonesTest, ASoftGiftTakenBackTakesWhatTheWalletHoldsOfItAndASaveFromBeforeReadsItAgain)
{
    // The first phone pays 120, and the other phone takes the claim over. Meanwhile the player has spent some of it,
    // or the save is one from before what was paid was noted.
    struct Case
    {
        const char* what;
        double spent;
        bool noted;
        double left;
    };
    for (const Case& step : {Case{"spent all but 50", 170, true, 0}, Case{"spent it all", 220, true, 0},
                             Case{"a save from before", 0, false, 100}})
    {
        SCOPED_TRACE(step.what);
        saved = {};
        auto& wallet = wallets.GetSoftCurrencyWallet(MapId::Map0);
        wallet.SpendSilent(wallet.Current());
        wallet.EarnSilent(Number(100), CurrencyEarnSource::Shop);
        Send(R"([{"currencyReward":{"currencyAmount":"60"}}])");
        PayAndStop(false);
        ASSERT_EQ(Money(), 220);
        ASSERT_TRUE(saved.UnsentGiftPaid);
        wallet.SpendSilent(Number(step.spent));
        if (!step.noted)
            saved = FromStoredJson<RemoteRewardData>(
                std::regex_replace(ToJson(saved), std::regex(R"("unsentGiftPaid":\[[^\]]*\],?)"), ""), "the save");
        ASSERT_EQ(saved.UnsentGiftPaid.has_value(), step.noted);

        ASSERT_EQ(ClaimLapsesAndTheOtherPhonePays(), 1);
        SessionHereAs("here");
        EXPECT_EQ(Money(), step.left) << "never below zero, and what the production reads now in a save from before";
        EXPECT_TRUE(saved.GrantedGift.empty() && saved.UnsentGiftClaim.empty());
    }
}

/// As `GiftPhonesTest`, around a gift of 25 gems, two rare cards and an income boost of two hours. The album holds a
/// rare card and a common one, which are foil at three copies and raise income by a tenth and a hundredth, twice as
/// much when foil.
class GiftAlbumTest : public GiftPhonesTest
{
protected:
    static constexpr const char* Gift = R"([{"currencyReward":{"currencyType":1,"currencyAmount":"25"},
        "collectibleCardReward":{"amountToReward":2,"rareCardDropChance":1},
        "incomeBoostReward":{"id":"gift","multiplier":2,"duration":7200}}])";

    void SetUp() override
    {
        GiftPhonesTest::SetUp();
        albumModel.Initialize();
        cardBoost.Initialize();
        album = &cards;
    }

    static CatalogItemData Card(const std::string& athlete, CollectibleCardRarity rarity)
    {
        return FromJson<CatalogItemData>(fmt::format(
            R"({{"id":"collectible_card_{}","name":"Main/tobbin_name","customData":{{"rarity":{},"country":"Savara","sportId":1}}}})",
            athlete, static_cast<int>(rarity)));
    }
    const CollectibleCardCatalogData& RareCard() const { return *database.FindByCatalogId("collectible_card_rare"); }
    int Copies() const { return inventory.GetItemCount("collectible_card_rare"); }
    /// A phone that holds one rare card and nothing of the gift: no save of it, no boost, no gems.
    void HoldingOneRareCard()
    {
        saved = {};
        owned.Items.clear();
        income.ClearBoost("gift");
        gems.SpendSilent(gems.Current());
        albumModel.AddCard(RareCard(), 1);
    }
    /// The multiplier that the album's cards add to income.
    float AlbumBoost() const { return income.GetBoost(CollectibleCardBoostManager::BOOST_ID)->Multiplier; }

    /// The first phone pays the gift and is stopped before the cloud copy holds it; `meanwhile` runs on its save. Half
    /// an hour later on the backend, the other phone pays the gift from the cloud copy, and the first phone comes back.
    void PaidOnBothPhones(const std::function<void()>& meanwhile = {})
    {
        Send(Gift);
        PayAndStop(false);
        ASSERT_EQ(gems.Current(), 25);
        ASSERT_TRUE(income.GetBoost("gift"));
        if (meanwhile)
            meanwhile();
        ASSERT_EQ(ClaimLapsesAndTheOtherPhonePays(), 1);
        SessionHereAs("here");
    }

    ICatalogSettings items{
        {{Card("rare", CollectibleCardRarity::Rare), Card("common", CollectibleCardRarity::Common)}}};
    CatalogModel catalog{items};
    CollectibleCardDatabase database{catalog};
    InventoryData owned;
    InventoryModel inventory{owned};
    CollectibleCardCollectionData albumData;
    ICollectibleCardSettings cardSettings{{3, 4}};
    ICollectibleCardBoostSettings cardBoosts{{2, {0.01f, 1}, {0.1f, 10}, {}, {}}};
    FixtureAnalytics analytics;
    CollectibleCardCollectionModel albumModel{albumData, inventory, database, cardSettings, analytics, cardBoosts};
    CollectibleCardFactory factory{database, RandomProvider::Instance()};
    CollectibleCardFulfillment cards{factory, *this, albumModel};
    CollectibleCardBoostManager cardBoost{cardBoosts, income, albumModel};
};

TEST_F(GiftAlbumTest, AGiftsCardsAndBoostTakenBackAreWhatItAddedAndNoMore)
{
    // The player holds a copy of the rare card. The first phone pays the gift, which makes the card foil, and its paid
    // save never reaches the cloud; the other phone pays the gift too. Meanwhile, on the first phone, the player's own
    // boost of the gift's id ran before the gift, or is taken again after it, another copy of the card comes from
    // elsewhere, or the gift's boost runs out and the player takes one of its id anew. The first phone takes back what
    // the gift added, and only that: the boost's time that is left of it, and the copies that it drew.
    struct Case
    {
        const char* what;
        std::function<void()> before, meanwhile;
        double away;
        int copies;
        /// Of the boost of the gift's id; none when it is 0.
        double secondsLeft;
        float multiplier;
    };
    const double lapse = RemoteRewardModel::ClaimLapseSeconds + 1;
    const std::vector<Case> cases{
        {"the gift alone", {}, {}, 0, 1, 0, 0},
        {"the player's boost of that id ran before",
         [this] { income.ActivateGlobalBoost("gift", 1.5f, 3600); },
         {},
         0,
         1,
         3600 - lapse,
         1.5f},
        {"the player took it again after", {}, [this] { income.ActivateGlobalBoost("gift", 3, 600); }, 0, 1, 600, 3},
        {"the player's boost of that id ran before, and they took it again after at the gift's multiplier",
         [this] { income.ActivateGlobalBoost("gift", 1.5f, 3600); },
         [this] { income.ActivateGlobalBoost("gift", 2, 600); }, 0, 1, 3600 - lapse + 600, 2},
        {"another copy came from elsewhere", {}, [this] { albumModel.AddCard(RareCard(), 1); }, 0, 2, 0, 0},
        {"the gift's boost ran out and the player took one anew", {}, {}, 7200, 1, 3600, 1.5f},
    };
    for (const Case& step : cases)
    {
        SCOPED_TRACE(step.what);
        HoldingOneRareCard();
        ASSERT_FLOAT_EQ(AlbumBoost(), 1.1f);
        if (step.before)
            step.before();
        const int takenBefore = CountLogged("is taken back");
        PaidOnBothPhones([&] {
            ASSERT_EQ(Copies(), 3);
            ASSERT_FLOAT_EQ(AlbumBoost(), 1.2f) << "foil";
            if (step.meanwhile)
                step.meanwhile();
            if (step.away > 0)
            {
                AwayFor(step.away);
                StepSeconds(2);
                ASSERT_FALSE(income.GetBoost("gift"));
                income.ActivateGlobalBoost("gift", 1.5f, 3600 + lapse);
            }
        });
        EXPECT_EQ(CountLogged("is taken back"), takenBefore + 1);
        EXPECT_EQ(gems.Current(), 0);
        EXPECT_EQ(Copies(), step.copies) << "the copies that the gift drew, and no more";
        EXPECT_FLOAT_EQ(AlbumBoost(), step.copies >= 3 ? 1.2f : 1 + 0.1f * static_cast<float>(step.copies > 0));
        const SharedBoost boost = income.GetBoost("gift");
        EXPECT_EQ(static_cast<bool>(boost), step.secondsLeft > 0) << "the gift's boost is over";
        if (boost && step.secondsLeft > 0)
        {
            EXPECT_NEAR(boost->TimeLeft().TotalSeconds(), step.secondsLeft, 1) << "the player's own time is kept";
            EXPECT_EQ(boost->Multiplier, step.multiplier);
        }
    }
}

TEST_F(GiftAlbumTest, ANoteOfTheCardsAndBoostsTakesBackNoMoreThanTheGiftAddedWhateverTheDiskHolds)
{
    // The first phone pays the gift and is stopped before the cloud copy holds it; the other phone pays it too. Between
    // the two, the first phone's note of what the gift's cards and boost added is read back from the disk: sound,
    // damaged, or from a save from before it was noted, which keeps them, as before.
    struct Case
    {
        const char* what;
        const char* pattern;
        const char* replacement;
        int copies;
        bool boostStays;
    };
    for (const Case& step : {
             Case{"sound", "", "", 1, false},
             {"more copies than the gift drew", R"("copies":2)", R"("copies":3)", 3, false},
             {"fewer copies", R"("copies":2)", R"("copies":1)", 2, false},
             {"copies below zero", R"("copies":2)", R"("copies":-2)", 3, false},
             {"more copies held before", R"("before":1)", R"("before":2)", 2, false},
             {"a card that the album lacks", "collectible_card_rare", "collectible_card_gone", 3, false},
             {"cards that cannot be read", R"("unsentGiftCards":\[[^\]]*\])", R"("unsentGiftCards":"x")", 3, false},
             {"another boost", R"("unsentGiftBoosts":\[\{"id":"gift")", R"("unsentGiftBoosts":[{"id":"other")", 1,
              true},
             {"a longer boost", R"("seconds":7200)", R"("seconds":9000)", 1, true},
             {"another start, where the boost is known by when it was begun", R"("start":"[^"]*")",
              R"("start":"2026-01-01T00:00:00Z")", 1, false},
             {"another beginning", R"("begun":"[^"]*")", R"("begun":"2026-01-01T00:00:00Z")", 1, true},
             {"a note from before the boost's beginning was kept", R"(,"begun":"[^"]*")", "", 1, false},
             {"another start in a note from before the beginning was kept",
              R"re("start":"[^"]*"([^}]*),"begun":"[^"]*")re", R"("start":"2026-01-01T00:00:00Z"$1)", 1, true},
             {"a length before below zero", R"(("unsentGiftBoosts":\[\{))", R"($1"before":-60,)", 1, false},
             {"a multiplier before that is none", R"(("unsentGiftBoosts":\[\{))", R"($1"multiplierBefore":-1,)", 1,
              false},
             {"a boost that cannot be read", R"("unsentGiftBoosts":\[[^\]]*\])", R"("unsentGiftBoosts":7)", 1, true},
             {"a save from before the cards and boosts were noted", R"re(,"unsentGift(Cards|Boosts)":\[[^\]]*\])re", "",
              3, true},
             {"a save from before anything paid was noted", R"re(,"unsentGift(Paid|Cards|Boosts)":\[[^\]]*\])re", "", 3,
              true},
         })
    {
        SCOPED_TRACE(step.what);
        HoldingOneRareCard();
        PaidOnBothPhones([&] {
            const std::string kept = ToJson(saved);
            ASSERT_TRUE(std::regex_search(kept, std::regex(step.pattern))) << kept;
            saved = FromStoredJson<RemoteRewardData>(
                std::regex_replace(kept, std::regex(step.pattern), step.replacement), "the gift's note");
        });
        EXPECT_EQ(gems.Current(), 0);
        EXPECT_EQ(Copies(), step.copies);
        EXPECT_EQ(static_cast<bool>(income.GetBoost("gift")), step.boostStays);
        EXPECT_TRUE(saved.GrantedGift.empty() && saved.UnsentGiftClaim.empty());
    }
}

TEST_F(GiftAlbumTest, AGiftWhoseRewardsLengthenOneBoostOrFailTakesBackWhatEachAdded)
{
    // Two rewards of the gift draw a copy each and lengthen the player's own boost of their id in turn, each with a
    // multiplier of its own: the copies and both lengths go, and the boost runs on at the player's own multiplier.
    albumModel.AddCard(RareCard(), 1);
    income.ActivateGlobalBoost("gift", 1.5f, 3600);
    Send(R"([{"collectibleCardReward":{"amountToReward":1,"rareCardDropChance":1},
             "incomeBoostReward":{"id":"gift","multiplier":2,"duration":3600}},
            {"collectibleCardReward":{"amountToReward":1,"rareCardDropChance":1},
             "incomeBoostReward":{"id":"gift","multiplier":3,"duration":1800}}])");
    PayAndStop(false);
    ASSERT_EQ(Copies(), 3);
    ASSERT_EQ(income.GetBoost("gift")->Multiplier, 3);
    ASSERT_EQ(saved.UnsentGiftCards, (std::vector<PaidCards>{{"collectible_card_rare", 2, 1}}));
    ClaimLapsesAndTheOtherPhonePays();
    SessionHereAs("here");
    EXPECT_EQ(Copies(), 1);
    const SharedBoost own = income.GetBoost("gift");
    ASSERT_TRUE(own);
    EXPECT_NEAR(own->TimeLeft().TotalSeconds(), 3600 - RemoteRewardModel::ClaimLapseSeconds - 1, 1);
    EXPECT_EQ(own->Multiplier, 1.5f);

    // The cards of the first reward cannot be drawn, and its boost is not granted; the second one's is, and only that
    // one is taken back.
    saved = {};
    album = nullptr;
    income.ClearBoost("gift");
    ExpectLogError("no card was drawn");
    Send(R"([{"collectibleCardReward":{"amountToReward":1,"rareCardDropChance":1},
             "incomeBoostReward":{"id":"first","multiplier":2,"duration":3600}},
            {"incomeBoostReward":{"id":"second","multiplier":2,"duration":3600}}])");
    PayAndStop(false);
    ASSERT_FALSE(income.GetBoost("first"));
    ASSERT_TRUE(income.GetBoost("second"));
    ClaimLapsesAndTheOtherPhonePays();
    SessionHereAs("here");
    EXPECT_EQ(CountLogged("no boost is taken back"), 0);
    EXPECT_FALSE(income.GetBoost("second"));
    EXPECT_TRUE(saved.GrantedGift.empty() && saved.UnsentGiftClaim.empty());
}

TEST_F(GiftAlbumTest, AGiftsBoostIsTakenBackWhereverThePhonesClockWentMeanwhile)
{
    // The first phone pays the gift's two hours of boost, and its paid save never reaches the cloud; the other phone
    // pays the gift too. Meanwhile the first phone's clock is set back a day, which moves the boost's start back with
    // it, and is still behind when the payment is taken back, or comes forward again after. Or it runs a day ahead,
    // over the boost's end: the boost waits to run on if the clock is put right, which it is before the payment is
    // taken back, or after, while the player may have lengthened the boost after the gift, or taken a boost of the
    // gift's id anew while the clock ran ahead, which runs on with the gift's once the clock is put right. Nothing of
    // the gift's boost is left on that phone; the player's own time stays, of which the time that passed is spent: of
    // their hour before the gift, all of it; of the time bought after, what passed since the take-back, as the gift's
    // seconds ran first.
    constexpr double hour = 3600, day = 86400;
    struct Case
    {
        const char* what;
        /// The player's own seconds of the gift's boost, before the gift, and those by which they lengthen it after.
        double own, later;
        std::vector<double> meanwhile, after;
        /// Seconds of the gift's id that the player takes anew, each time after as many of the clock's moves meanwhile.
        double anew = 0;
        std::vector<size_t> anewAfter{std::numeric_limits<size_t>::max()};
    };
    const std::vector<Case> cases{
        Case{"set back a day", 0, 0, {-day}, {}},
        {"set back a day, with the player's own hour before", hour, 0, {-day}, {}},
        {"set back a day, and forward again after", 0, 0, {-day}, {day}},
        {"set back a day, with the player's hour after, and forward again after", 0, hour, {-day}, {day}},
        {"a day ahead, and put right after", 0, 0, {day}, {-day}},
        {"a day ahead, with the player's own hour before, and put right after", hour, 0, {day}, {-day}},
        {"a day ahead, with the player's hour after, and put right after", 0, hour, {day}, {-day}},
        {"a day ahead, with the player's hours before and after, and put right after", hour, hour, {day}, {-day}},
        {"a day ahead, and put right before", 0, 0, {day, -day}, {}},
        {"a day ahead, with the player's own hour before, and put right before", hour, 0, {day, -day}, {}},
        {"a day ahead, with the player's hour after, and put right before", 0, hour, {day, -day}, {}},
        {"a day ahead, the player takes the boost anew, and put right after", 0, 0, {day}, {-day}, hour},
        {"a day ahead, the player takes the boost anew, and put right before", 0, 0, {day, -day}, {}, hour, {1}},
        {"a day ahead, with the player's own hour before, the player takes the boost anew, and put right before",
         hour,
         0,
         {day, -day},
         {},
         hour,
         {1}},
        {"a day ahead, with the player's hour after, the player takes the boost anew, and put right before",
         0,
         hour,
         {day, -day},
         {},
         hour,
         {1}},
        {"a day ahead twice, the player takes the boost anew each time, and put right before each time",
         0,
         0,
         {day, -day, day, -day},
         {},
         hour,
         {1, 3}},
        {"a day ahead twice, the player takes the boost anew the second time, and put right after",
         0,
         0,
         {day, -day, day},
         {-day},
         hour,
         {3}},
    };
    // In front of the player, or while the game is in the background.
    for (const bool background : {false, true})
        for (const Case& step : cases)
        {
            SCOPED_TRACE(testing::Message() << step.what << (background ? ", in the background" : ""));
            // Each case starts from a clock that the boosts have followed, and that has never been set back.
            savedBoosts.IncomeBehind = TimeSpan{};
            ClockLedger seen;
            DateTimeProvider::Instance().KeepCount(&seen);
            const std::shared_ptr<void> stopCounting(nullptr,
                                                     [&seen](void*) { DateTimeProvider::Instance().StopCount(&seen); });
            saved = {};
            income.ClearBoost("gift");
            gems.SpendSilent(gems.Current());
            // The time that passed is what the clock ran, less its moves.
            const DateTime begun = DateTime::UtcNow();
            double moved = 0;
            const auto move = [&moved, background](double jump) {
                if (background)
                    DateTimeProvider::Instance().Away(true);
                StayAway(jump);
                if (background)
                    DateTimeProvider::Instance().Away(false);
                moved += jump;
                StepSeconds(1.1);
            };
            if (step.own > 0)
                income.ActivateGlobalBoost("gift", 1.5f, static_cast<float>(step.own));
            const int takenBefore = CountLogged("is taken back");
            PaidOnBothPhones([&] {
                if (step.later > 0)
                    income.ActivateGlobalBoost("gift", 1.5f, static_cast<float>(step.later));
                for (size_t index = 0; index <= step.meanwhile.size(); ++index)
                {
                    for (const size_t after : step.anewAfter)
                        if (step.anew > 0 && index == std::min(after, step.meanwhile.size()))
                            income.ActivateGlobalBoost("gift", 1.5f, static_cast<float>(step.anew));
                    if (index < step.meanwhile.size())
                        move(step.meanwhile[index]);
                }
            });
            const DateTime takenBack = DateTime::UtcNow();
            const double movedBefore = moved;
            for (const double jump : step.after)
                move(jump);
            ASSERT_EQ(CountLogged("is taken back"), takenBefore + 1);
            EXPECT_EQ(gems.Current(), 0);
            const SharedBoost boost = income.GetBoost("gift");
            const double own = step.own + step.later + step.anew * static_cast<double>(step.anewAfter.size());
            if (own == 0)
            {
                EXPECT_FALSE(boost) << "the gift's boost stays, though the other phone paid it: "
                                    << boost->TimeLeft().TotalSeconds() << " seconds left";
            }
            else
            {
                // The player's hour before ran from the start; what they bought after, only once the gift's seconds
                // were taken back.
                const double passed = step.own > 0
                                          ? (DateTime::UtcNow() - begun).TotalSeconds() - moved
                                          : (DateTime::UtcNow() - takenBack).TotalSeconds() - (moved - movedBefore);
                ASSERT_TRUE(boost);
                EXPECT_NEAR(boost->TimeLeft().TotalSeconds(), own - passed, 2)
                    << "more is the gift's time that stays, less the player's own time that is lost";
                EXPECT_EQ(boost->Multiplier, 1.5f);
            }
            EXPECT_TRUE(savedBoosts.LapsedIncomeBoosts.empty()) << "a boost waits to run on";
        }
}

}
}
