#pragma once

#include "economy/rewards/generic_reward_settings.h"
#include "economy/rewards/reward_payment.h"

#include <optional>

namespace Fennowick
{
class ICurrencyGenerationInfoProvider;
class IRewardReveal;
class ITimedBoostProvider;

/// Pays a reward's currency in the city in play, and reveals it. Fails while no
/// city is open.
class ICurrencyFulfillment
{
public:
    virtual ~ICurrencyFulfillment() = default;

    /// Gives what it paid: the amount as it was paid, and the wallet that took it.
    virtual AbsoluteCurrency GrantReward(const CurrencyReward& reward) = 0;
    /// Takes the reward's amount back as it reads now, or what the wallet holds of it, without a reveal.
    virtual void TakeBack(const CurrencyReward& reward) = 0;
    /// Takes back an amount as it was paid, from the wallet of that type and city, or what that wallet holds of it,
    /// without a reveal, whichever city is open.
    virtual void TakeBackPaid(CurrencyType type, Number amount, MapId city) = 0;
};

/// Puts cards into the album, and reveals each. The album is the card game's, which brings the way it is done.
class ICollectibleCardFulfillment
{
public:
    virtual ~ICollectibleCardFulfillment() = default;

    virtual void GrantReward(const ICardDrawSettings& draw) = 0;
    /// Grants the draw as `GrantReward` does, and notes each copy in `drawn` as it is drawn: a card already noted
    /// there counts one copy more.
    virtual void GrantTellingDrawn(const ICardDrawSettings& draw, std::vector<PaidCards>& drawn) = 0;
    virtual void GrantReward(const ProductReward& product) = 0;
    /// Takes back copies that a draw put into the album, without a reveal: no more than it put there, and never so
    /// many that the album holds fewer than before them.
    virtual void TakeBack(const PaidCards& drawn) = 0;
};

/// Starts or lengthens an income boost for every city, without a reveal.
class ITimedBoostFulfillment
{
public:
    virtual ~ITimedBoostFulfillment() = default;

    /// Gives what it added to the boost of the reward's id.
    virtual PaidBoost GrantReward(const TimedBoostReward& reward) = 0;
    /// Takes back what is left of what a reward added to a boost, running, lapsed while the clock ran ahead, or taken
    /// in by one of its id taken anew meanwhile as it ran on once the clock was put right, and gives the boost the
    /// multiplier that it had before, unless another has been given to it since. Of a lapsed one, what is left is what
    /// the time until it runs on leaves. A boost of that id begun since, after the reward's one ran out, keeps its
    /// time, and so does one whose start the clock has moved since, when the note or the boost is from before the game
    /// kept when a boost was begun.
    virtual void TakeBack(const PaidBoost& added) = 0;
};

/// Grants the parts that a reward has: currency, then cards, then the boost.
class IGenericRewardFulfillment
{
public:
    virtual ~IGenericRewardFulfillment() = default;

    virtual void GrantReward(const GenericRewardSettings& reward) = 0;
    /// Grants the reward as `GrantReward` does, and adds to `paid` what each part paid as soon as it is paid: the
    /// amount as it was paid and its wallet (a soft amount counts the city's production at that moment), the copies
    /// that were drawn, and what the boost added.
    virtual void GrantTellingPaid(const GenericRewardSettings& reward, RewardsPaid& paid) = 0;
    /// Takes back what can be taken back of a reward that was granted, knowing nothing of what it paid: its currency.
    /// Gives whether that was all of it; cards and boosts stay.
    virtual bool TakeBack(const GenericRewardSettings& reward) = 0;
    /// Takes back what a reward paid, as `GrantTellingPaid` told it.
    virtual void TakeBackPaid(CurrencyType type, Number amount, MapId city) = 0;
    virtual void TakeBackPaid(const PaidCards& drawn) = 0;
    virtual void TakeBackPaid(const PaidBoost& added) = 0;
};

/// The session's ways of granting rewards.
class IRewardFulfillmentModel : public Disposable
{
public:
    virtual ICurrencyFulfillment& CurrencyFulfillment() = 0;
    virtual ICollectibleCardFulfillment& CollectibleCardFulfillment() = 0;
    virtual ITimedBoostFulfillment& TimedBoostFulfillment() = 0;
    virtual IGenericRewardFulfillment& GenericRewardFulfillment() = 0;
};

class CurrencyFulfillment final : public ICurrencyFulfillment
{
public:
    CurrencyFulfillment(ICurrencyGenerationInfoProvider& city, IRewardReveal& reveals) : city(city), reveals(reveals) {}

    AbsoluteCurrency GrantReward(const CurrencyReward& reward) override;
    void TakeBack(const CurrencyReward& reward) override;
    void TakeBackPaid(CurrencyType type, Number amount, MapId city) override;

private:
    ICurrencyGenerationInfoProvider& city;
    IRewardReveal& reveals;
};

class TimedBoostFulfillment final : public ITimedBoostFulfillment
{
public:
    explicit TimedBoostFulfillment(ITimedBoostProvider& incomeBoosts) : incomeBoosts(incomeBoosts) {}

    PaidBoost GrantReward(const TimedBoostReward& reward) override;
    void TakeBack(const PaidBoost& added) override;

private:
    ITimedBoostProvider& incomeBoosts;
};

class GenericRewardFulfillment final : public IGenericRewardFulfillment
{
public:
    GenericRewardFulfillment(ICurrencyFulfillment& currency, ICollectibleCardFulfillment& cards,
                             ITimedBoostFulfillment& boosts)
        : currency(currency), cards(cards), boosts(boosts)
    {
    }

    void GrantReward(const GenericRewardSettings& reward) override;
    void GrantTellingPaid(const GenericRewardSettings& reward, RewardsPaid& paid) override;
    bool TakeBack(const GenericRewardSettings& reward) override;
    void TakeBackPaid(CurrencyType type, Number amount, MapId city) override;
    void TakeBackPaid(const PaidCards& drawn) override;
    void TakeBackPaid(const PaidBoost& added) override;

private:
    ICurrencyFulfillment& currency;
    ICollectibleCardFulfillment& cards;
    ITimedBoostFulfillment& boosts;
};

class RewardFulfillmentModel final : public IRewardFulfillmentModel
{
public:
    RewardFulfillmentModel(ICurrencyGenerationInfoProvider& city, IRewardReveal& reveals,
                           Owned<ICollectibleCardFulfillment> cards, ITimedBoostProvider& incomeBoosts);

    ICurrencyFulfillment& CurrencyFulfillment() override { return currency; }
    ICollectibleCardFulfillment& CollectibleCardFulfillment() override { return *cards; }
    ITimedBoostFulfillment& TimedBoostFulfillment() override { return boosts; }
    IGenericRewardFulfillment& GenericRewardFulfillment() override { return generic; }

private:
    Owned<ICollectibleCardFulfillment> cards;
    Fennowick::CurrencyFulfillment currency;
    Fennowick::TimedBoostFulfillment boosts;
    Fennowick::GenericRewardFulfillment generic;
};

} // namespace Fennowick
