/*
 * Checks that a timed generator fills up, pays a number of seconds of the city's production and
 * starts over, and that its default settings have sane ranges.
 */
#include "city/generators/timed_generator_model.h"
#include "economy/production/currency_generation_info.h"
#include "support/city_test.h"

using namespace Fennowick;

namespace
{

using TimedGeneratorTest = CityTest;

TEST_F(TimedGeneratorTest, FillsUpPaysSecondsOfProductionAndStartsOver)
{
    save.GeneratorSettings.Replace({1, 20, 20, 7, 8});
    TimedGeneratorModel& stand = *city->Map->TimedGenerators().at(0);
    const int& fillings = Count(stand.OnRewardAvailable);
    EXPECT_THROW_SAYING(stand.CollectReward(), "Reward is not available!");

    // This start offers the reward at once, which is the first of the two fillings counted below.
    stand.Start(false);
    stand.CollectReward();
    EXPECT_NEAR(Money(), 150 + 7 * double(city->Map->CurrencyGenerationInfo().GetTotalProductionPerSecond()), 1e-6);

    // The cooldown is 20 seconds: nothing at 19.5, filled by 20.5.
    StepSeconds(19.5);
    EXPECT_FALSE(stand.IsRewardAvailable());
    StepSeconds(1);
    EXPECT_EQ(fillings, 2);

    stand.Start(true);
    // The counter outlives the city, so a generator still running would raise it within these 21
    // seconds.
    city.Reset();
    StepSeconds(21);
    EXPECT_EQ(fillings, 2);
}

TEST_F(TimedGeneratorTest, TheDefaultsAreSound)
{
    const auto settings = RemoteTimedGeneratorSettings::Instance().Value();
    EXPECT_GT(settings->CooldownMin, 0);
    EXPECT_GE(settings->CooldownMax, settings->CooldownMin);
    EXPECT_GT(settings->AmountToRewardMin, 0);
    EXPECT_GE(settings->AmountToRewardMax, settings->AmountToRewardMin);
}

}
