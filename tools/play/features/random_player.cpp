#include "app/city/map_manager.h"
#include "app/session/game_context.h"
#include "app/session/game_session.h"
#include "city/management/management_center_model.h"
#include "cityview/camera/camera_manager.h"
#include "economy/balance/map_balance.h"
#include "economy/ids/tutorial_step_state_provider.h"
#include "economy/wallets/player.h"
#include "engine/core/clock.h"
#include "engine/core/screen.h"
#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "foundation/number/mathn.h"
#include "platform/files.h"
#include "platform/phone/application.h"
#include "play/command.h"
#include "play/dice.h"
#include "play/game.h"
#include "play/screen_view.h"
#include "play/touch.h"
#include "ui/closeables/closeable_ui_manager.h"
#include "ui/transitions/scene_transitions.h"
#include "ui/ui_manager.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <vector>

namespace Play
{
namespace
{

using namespace Fennowick;
using Platform::Application;

/// Does whatever a person could do, in no sensible order, and minds that the game survives it.
class RandomPlayer
{
public:
    explicit RandomPlayer(Call& call) : state(call.State), game(call.Game()), dice(call.State) {}

    void Play(double seconds)
    {
        struct Move
        {
            size_t Weight;
            void (RandomPlayer::*Make)();
        };
        static constexpr Move Moves[] = {
            {110, &RandomPlayer::TapSomething}, {10, &RandomPlayer::TapTwice},     {8, &RandomPlayer::TapAnywhere},
            {14, &RandomPlayer::Hold},          {18, &RandomPlayer::Drag},         {4, &RandomPlayer::Pinch},
            {16, &RandomPlayer::Back},          {10, &RandomPlayer::Watch},        {3, &RandomPlayer::GoAway},
            {2, &RandomPlayer::JumpClock},      {1, &RandomPlayer::SwitchNetwork}, {3, &RandomPlayer::FindMoney},
            {1, &RandomPlayer::ExpectControl}};
        std::vector<const Move*> bag;
        for (const Move& move : Moves)
            bag.insert(bag.end(), move.Weight, &move);

        for (const double end = Time::GameTime() + seconds; Time::GameTime() < end;)
        {
            const Move& move = *dice.Among(bag);
            const Books before = Books::Now();
            const Payments payments;
            (this->*move.Make)();
            ComeBack();
            ExpectSoundAmounts();
            const Books after = Books::Now();
            std::vector<Number> offered = before.Amounts;
            offered.insert(offered.end(), promised.begin(), promised.end());
            // A fade takes every touch while it lasts, so what leaves a wallet meanwhile was bought by whatever
            // began it, from the screen before that: the next city is paid for once the screen is black. Whatever
            // the move, then, it pays nothing else.
            if (IsTap(move.Make))
                ExpectOnlyWhatWasShown(before, after, payments, offered);
            else if (before.Fading)
                ExpectOnlyPricesOffered(before, payments, promised, "a move during a fade");
            if (!after.Fading)
                promised.clear();
            else if (!before.Fading)
                promised = before.Amounts;
        }
        SetOffline(false);
    }

    /// Fails unless taps and the back key lead back to a city that can be dragged, with nothing over it.
    void ExpectControl()
    {
        constexpr double PatienceSeconds = 900;
        for (const double end = Time::GameTime() + PatienceSeconds; !IsInControl();)
        {
            if (Time::GameTime() > end)
                Fail("the player cannot get back to the city");
            if (IsBeingGuided())
                return;
            dice.Chance(0.5f) ? Back() : TapSomething();
            ComeBack();
            game.StepSeconds(0.7);
        }
    }

private:
    static GameContext* OpenCity()
    {
        GameContext* city = GameContext::Current();
        return city && city->Initialized ? city : nullptr;
    }

    static bool IsBeingGuided()
    {
        return OpenCity() && !GameSession::Current()->TutorialState().IsStepComplete(TutorialStepId::FinalExplanation);
    }

    static bool IsInControl()
    {
        if (!OpenCity())
            return false;
        const GameSession& session = *GameSession::Current();
        const Node* middle = EventSystem::NodeAt(Screen::Size() / 2.0f);
        return !session.UIManager->Closeables->AnyCloseableOpen() && session.UIManager->Closeables->HandleBackButton &&
               session.CameraManager->ActiveCamera->IsEnabled() && (!middle || middle->Layer() != Layers::UI);
    }

    Vector2 Anywhere()
    {
        const float x = dice.Between(0, 1);
        return Screen::Size() * Vector2(x, dice.Between(0, 1));
    }

    /// A point on one of the things that take touches, each as likely as any other, whatever its size.
    Vector2 Something()
    {
        constexpr int Probes = 120;
        OrderedMap<const Node*, Vector2> found;
        for (int i = 0; i < Probes; ++i)
        {
            const Vector2 point = Anywhere();
            found[ReceiverOf(EventSystem::NodeAt(point))] = point;
        }
        return std::next(found.begin(), static_cast<long>(dice.Below(found.size())))->second;
    }

    void TapSomething() { Tap(game, Something()); }
    void TapAnywhere() { Tap(game, Anywhere()); }

    /// Two fingers within a frame or two, on the same thing or on two things.
    void TapTwice()
    {
        const Vector2 first = Something();
        const Vector2 points[] = {first, dice.Chance(0.5f) ? first : Something()};
        for (int finger = 0; finger < 2; ++finger)
        {
            Input::FeedFingerDown(finger, points[finger]);
            Input::FeedFingerUp(finger, points[finger]);
            game.Step(static_cast<int>(dice.Below(3)));
        }
        game.Step(3);
    }

    void Hold()
    {
        const Vector2 point = Something();
        Input::FeedFingerDown(0, point);
        game.StepSeconds(dice.Between(0.3f, 4));
        Input::FeedFingerUp(0, point);
        game.Step(2);
    }

    void Slide(int fingers)
    {
        constexpr int Frames = 6;
        const Vector2 from[] = {Anywhere(), Anywhere()};
        const Vector2 to[] = {Anywhere(), Anywhere()};
        for (int frame = 0; frame <= Frames + 1; ++frame)
        {
            const auto feed = frame == 0        ? Input::FeedFingerDown
                              : frame <= Frames ? Input::FeedFingerMove
                                                : Input::FeedFingerUp;
            for (int finger = 0; finger < fingers; ++finger)
                feed(finger, glm::mix(from[finger], to[finger], std::min(1.0f, static_cast<float>(frame) / Frames)));
            game.Step();
        }
    }

    void Drag() { Slide(1); }
    void Pinch() { Slide(2); }

    void Back()
    {
        Input::FeedBackKey();
        game.Step(1 + static_cast<int>(dice.Below(8)));
    }

    void Watch() { game.StepSeconds(dice.Between(1, 20)); }

    void GoAway()
    {
        Input::FeedCancel();
        Application::SetPaused(true);
        game.StepSeconds(std::pow(10, dice.Between(0, 5)));
    }

    /// Also after the game's own question whether to leave.
    void ComeBack()
    {
        if (!Application::IsPaused())
            return;
        game.StepSeconds(0.5);
        Application::SetPaused(false);
    }

    void JumpClock()
    {
        const double seconds = std::pow(10, dice.Between(1, 5.5f)) * (dice.Chance(0.35f) ? -1 : 1);
        state.ClockMicroseconds += static_cast<int64_t>(seconds * 1e6);
        game.BeginLine();
    }

    void SetOffline(bool offline) const
    {
        Platform::Files::Replace(state.Values.at("conditions"), Value::Object({{"offline", offline}}).ToJson());
    }

    void SwitchNetwork() { SetOffline(dice.Chance(0.4f)); }

    /// Without windfalls, a day of aimless tapping would never leave the first city.
    void FindMoney()
    {
        if (!OpenCity() || IsBeingGuided())
            return;
        const MapManager& city = *OpenCity()->MapManager;
        auto& wallets = GameSession::Current()->Player->WalletsManager;
        auto& wallet = wallets.GetSoftCurrencyWallet(city.MapId());
        wallet.Earn(wallet.Current() * Number(dice.Between(1, 9)) + Number(100), CurrencyEarnSource::Hack);
        wallets.HardCurrencyWallet().Earn(static_cast<int>(dice.Below(30)), CurrencyEarnSource::Hack);
    }

    /// One finger, once: two taps may open a price and pay it, and holding a button buys again and again.
    static bool IsTap(void (RandomPlayer::*make)())
    {
        return make == &RandomPlayer::TapSomething || make == &RandomPlayer::TapAnywhere;
    }

    /// Whether the text shows an amount that is no amount: "NaN", "Infinity", or one with a minus sign.
    static bool ShowsUnsoundAmount(std::string_view text)
    {
        for (const std::string_view word : {"NaN", "nan", "Infinity", "inf", "\xE2\x88\x9E"})
            if (text.find(word) != std::string_view::npos)
            {
                const size_t at = text.find(word);
                const bool alone = (at == 0 || !std::isalpha(static_cast<unsigned char>(text[at - 1]))) &&
                                   (at + word.size() == text.size() ||
                                    !std::isalpha(static_cast<unsigned char>(text[at + word.size()])));
                if (alone)
                    return true;
            }
        // A reduction such as "-10.0% waiting time" is no amount.
        for (size_t at = 0; (at = text.find('-', at)) != std::string_view::npos; ++at)
        {
            size_t end = at + 1;
            while (end < text.size() && (std::isdigit(static_cast<unsigned char>(text[end])) || text[end] == '.'))
                ++end;
            if (end > at + 1 && (at == 0 || text[at - 1] == ' ') && (end == text.size() || text[end] != '%'))
                return true;
        }
        return false;
    }

    /// No balance that the player holds or reads is not a number, infinite or negative.
    static void ExpectSoundAmounts()
    {
        if (!OpenCity())
            return;
        auto& wallets = GameSession::Current()->Player->WalletsManager;
        if (wallets.HardCurrencyWallet().Current() < 0)
            Fail("the gems are negative: {}", wallets.HardCurrencyWallet().Current());
        for (const auto& [city, wallet] : wallets.SoftCurrencyWallet())
            if (!std::isfinite(wallet.Current().DecimalValue()) || wallet.Current() < Number(0))
                Fail("the money of city {} is {}", static_cast<int>(city), wallet.Current().ToFullPrecisionString());
        for (const std::string& text : ScreenView().TextsOutside({}))
            if (ShowsUnsoundAmount(text))
                Fail("the screen shows \"{}\"", text);
    }

    /// The balances, the amounts that the screen shows besides them in the top bar, and whether a fade covers the
    /// city.
    struct Books
    {
        int Gems = 0;
        Number Money;
        MapId City = MapId::Invalid;
        std::vector<Number> Amounts;
        bool Fading = false;

        static Books Now()
        {
            Books books;
            if (!OpenCity())
                return books;
            const GameSession& session = *GameSession::Current();
            auto& wallets = session.Player->WalletsManager;
            books.Gems = wallets.HardCurrencyWallet().Current();
            books.City = OpenCity()->Id();
            books.Money = wallets.GetSoftCurrencyWallet(books.City).Current();
            const SceneTransitionsManager& fades = *session.UIManager->SceneTransitions;
            books.Fading = fades.PrestigeSceneTransition->Showing() || fades.FadeToBlackSceneTransition->Showing();
            for (const std::string& text : ScreenView().TextsOutside({"TopBar"}))
                AddAmountsIn(text, books.Amounts);
            return books;
        }
    };

    /// "Buy 1.25K" shows 1250; a time such as "1:30" shows 1 and 30.
    static void AddAmountsIn(std::string_view text, std::vector<Number>& amounts)
    {
        for (size_t at = 0; at < text.size();)
        {
            if (!std::isdigit(static_cast<unsigned char>(text[at])))
            {
                ++at;
                continue;
            }
            size_t end = at;
            while (end < text.size() && (std::isdigit(static_cast<unsigned char>(text[end])) || text[end] == '.'))
                ++end;
            double mantissa = 0;
            std::from_chars(text.data() + at, text.data() + end, mantissa);
            size_t suffixEnd = end;
            while (suffixEnd < text.size() && std::isalpha(static_cast<unsigned char>(text[suffixEnd])))
                ++suffixEnd;
            const std::string_view suffix = text.substr(end, suffixEnd - end);
            int64_t power = 0;
            for (int64_t candidate = 1; candidate < 400 && !suffix.empty(); ++candidate)
                if (Number::GetPowerName(candidate) == suffix)
                    power = candidate;
            amounts.emplace_back(mantissa, power);
            at = end;
        }
    }

    static Number Largest(const std::vector<Number>& amounts)
    {
        Number largest;
        for (const Number& amount : amounts)
            largest = Mathn::Max(largest, amount);
        return largest;
    }

    /// Shown amounts are cut to a few digits: "1.23K" may stand for 1,239.
    static bool MayStandFor(const Number& shown, const Number& amount)
    {
        return amount <= shown * 1.01 + Number(1) && shown <= amount * 1.01 + Number(1);
    }

    /// What the open city's wallet is asked to pay while this lives. Found money makes balances so large that a price
    /// is lost in their last digit, so the fall of the balance alone cannot tell what a tap took.
    class Payments
    {
    public:
        Payments()
        {
            if (!OpenCity())
                return;
            auto& wallet = GameSession::Current()->Player->WalletsManager.GetSoftCurrencyWallet(OpenCity()->Id());
            const auto add = [this](Number price, CurrencyPosition) {
                Total += price;
                Prices.push_back(price);
            };
            subscriptions += wallet.OnSpend.Subscribe(add);
            subscriptions += wallet.OnSpendSilent.Subscribe(add);
        }
        Payments(const Payments&) = delete;
        Payments& operator=(const Payments&) = delete;

        Number Total;
        std::vector<Number> Prices;

    private:
        Subscriptions subscriptions;
    };

    /// A tap never takes more gems or money than the largest amount that was offered, nor gives more gems than that,
    /// and each price that it pays is one that was offered: the screen may show a larger one beside it. Money is also
    /// earned while the tap lasts, so only what it takes is weighed; and the balance falls by no more than the wallet
    /// was asked to pay, to the precision of the balance.
    static void ExpectOnlyWhatWasShown(const Books& before, const Books& after, const Payments& payments,
                                       const std::vector<Number>& amounts)
    {
        ExpectOnlyPricesOffered(before, payments, amounts, "a tap");
        if (before.City == MapId::Invalid || before.City != after.City)
            return;
        const Number offered = Largest(amounts);
        const Number& paid = payments.Total;
        const int64_t taken = int64_t{before.Gems} - after.Gems;
        if (taken > 0 && Number(static_cast<double>(taken)) > offered)
            Fail("a tap took {} gems, and the most that the screen showed was {}", taken, offered.ToString());
        if (-taken > 0 && Number(static_cast<double>(-taken)) > offered)
            Fail("a tap gave {} gems, and the most that the screen showed was {}", -taken, offered.ToString());
        // A balance keeps about sixteen digits.
        constexpr double Digits = 1e-13;
        const Number fall = before.Money - after.Money;
        if (fall > paid + Number(1) + Mathn::Max(before.Money, after.Money) * Digits)
            Fail("the money fell by {} during a tap, and the wallet was asked for {}", fall.ToString(),
                 paid.ToString());
    }

    /// What the wallet of the city open when the move began was asked to pay, weighed even when the move ends in
    /// another city: the next city is paid for just before it opens.
    static void ExpectOnlyPricesOffered(const Books& before, const Payments& payments,
                                        const std::vector<Number>& amounts, std::string_view move)
    {
        if (before.City == MapId::Invalid)
            return;
        const Number offered = Largest(amounts);
        if (payments.Total > offered * 1.01 + Number(1))
            Fail("{} took {} money, and the most that the screen showed was {}", move, payments.Total.ToString(),
                 offered.ToString());
        for (const Number& price : payments.Prices)
            if (price > Number() &&
                std::ranges::none_of(amounts, [&](const Number& shown) { return MayStandFor(shown, price); }))
                Fail("{} took {} money, a price that the screen did not show", move, price.ToString());
    }

    State& state;
    Game& game;
    Dice dice;
    /// What the screen showed before a fade began, while it lasts.
    std::vector<Number> promised;
};

const Command commands[] = {
    {"play-randomly TIME", "tap, drag, press back, leave, move the clock, lose the network and find money, by the seed",
     [](Call& call) { RandomPlayer(call).Play(call.Seconds()); }},
    {"regain-control", "fail unless taps and the back key lead back to a city that can be dragged",
     [](Call& call) { RandomPlayer(call).ExpectControl(); }},
};

}
}
