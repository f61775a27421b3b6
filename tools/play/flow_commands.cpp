// Waiting, checking and remembering, and the phone around the game.

#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "platform/phone/application.h"
#include "platform/phone/preferences.h"
#include "play/condition.h"
#include "play/game.h"

#include <algorithm>
#include <ctime>

namespace Play
{
using Platform::Application;

namespace
{

// How long `wait` plays on for a condition when the script gives no `within`.
constexpr double PatienceSeconds = 30;
constexpr double MicrosecondsPerSecond = 1e6;

/// A condition whose subject is missing does not hold.
Verdict TryCondition(const Call& call)
{
    // Works on its own copy of the words, because `wait` tries the same condition again and again
    // and each try must start from its first word.
    Call attempt = call.Rest();
    try
    {
        const Verdict verdict = ReadCondition(attempt);
        attempt.RequireEnd();
        return verdict;
    }
    catch (const NothingToRead& missing)
    {
        // The reason is kept as what was seen, so a `wait` that runs out can say, for instance,
        // "no city is open". Other failures are not caught here and end the wait at once.
        return {false, missing.what()};
    }
}

void Wait(Call& call)
{
    // The first word tells the two forms apart: `not` or the name of a probe begins a condition,
    // and anything else is read as a time.
    if (!call.Peek().Is("not") && !Probe::Exists(call.Peek()))
    {
        call.Game().StepSeconds(call.Seconds());
        return;
    }

    Call condition = call.TakeUpTo("within");
    const double seconds = call.TakeIf("within") ? call.Seconds() : PatienceSeconds;
    Verdict verdict;
    // The verdict is assigned inside the test so that the last try is still at hand for the
    // message.
    if (!call.Game().StepUntil([&] { return (verdict = TryCondition(condition)).Holds; }, seconds))
        Fail("still not so after {} s: {}", seconds, verdict.Seen);
}

void Test(Call& call)
{
    Call condition = call.TakeUpTo("");
    // A missing subject gives false here instead of stopping the script. The answer goes into
    // Result rather than being printed.
    call.State.Result = Answer(TryCondition(condition).Holds);
}

void Let(Call& call)
{
    const std::string name = call.Text();
    // The sign is optional: `let x 5` and `let x = 5` do the same. The value is read now, so later
    // changes in the game do not alter it.
    call.TakeIf("=");
    call.State.Values[name] = ReadValue(call);
}

void Print(Call& call)
{
    // Values are joined by single spaces; with none, an empty line is printed.
    std::string line;
    while (!call.AtEnd())
        line += (line.empty() ? "" : " ") + ReadValue(call);
    fmt::print("{}\n", line);
}

void Clock(Call& call)
{
    // The sign is only peeked at, so Seconds() still reads it: +3h adds 10,800 s, or
    // 10,800,000,000 microseconds, and -3h takes as much away.
    if (call.Peek().Text.starts_with('+') || call.Peek().Text.starts_with('-'))
    {
        call.State.ClockMicroseconds += static_cast<int64_t>(call.Seconds() * MicrosecondsPerSecond);
        return;
    }
    const std::string text = call.Text();
    std::tm time{};
    const char* rest = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &time);
    // The first format needs seconds, so 2026-12-24T18:00 fails there and is parsed again without
    // them; tm_sec stays 0 from the initialiser. Text left over after a match also counts as a
    // failure.
    if (!rest || *rest != '\0')
        rest = strptime(text.c_str(), "%Y-%m-%dT%H:%M", &time);
    if (!rest || *rest != '\0')
        Fail("`{}` is neither a step such as +3h nor a time such as 2026-12-24T18:00", text);
    // timegm takes the fields as UTC, so the result does not depend on the time zone of the
    // machine; mktime would.
    call.State.ClockMicroseconds = static_cast<int64_t>(static_cast<double>(timegm(&time)) * MicrosecondsPerSecond);
}

void SetPaused(Call& call, bool paused)
{
    // Asking for the state the game is already in fails, so a script that has lost track of it is
    // stopped here.
    if (Application::IsPaused() == paused)
        Fail("the game is {} already", paused ? "in the background" : "in front");
    // Input is cancelled before the state changes, and the half second is played in the new state,
    // for `resume` as well as for `pause`.
    Engine::Input::FeedCancel();
    Application::SetPaused(paused);
    call.Game().StepSeconds(0.5); // for the save to be written, as on a phone that is put away
}

void FrameRate(Call& call)
{
    call.State.FrameRate = call.Integer();
    if (call.State.FrameRate < 3)
        Fail("below 3 frames a second, game time falls behind");
}

// The entries that use call.Game() leave out Needs::Nothing. A new entry may carry it only if it
// can do its work without a running game.
const Command commands[] = {
    {"wait TIME | CONDITION [within TIME]", "play on; for a condition, 30 s at most unless said", Wait},
    {"frames COUNT", "play that many frames", [](Call& call) { call.Game().Step(call.Integer()); }},
    {"long-frame TIME", "play one frame that lasts that long, the game in front all the while",
     [](Call& call) { call.Game().StepLongFrame(call.Seconds()); }},
    {"expect CONDITION", "fail unless it holds now", RequireCondition, Needs::Nothing},
    {"test CONDITION", "what `if` and `while` ask", Test, Needs::Nothing},
    {"let NAME = VALUE", "remember it as $NAME", Let, Needs::Nothing},
    {"print VALUE...", "print them", Print, Needs::Nothing},
    {"clock +TIME|-TIME|2026-12-24T18:00[:30]", "move the wall clock (UTC) without playing", Clock, Needs::Nothing},
    {"pause", "go to the background", [](Call& call) { SetPaused(call, true); }},
    {"resume", "come back", [](Call& call) { SetPaused(call, false); }},
    {"language CODE", "the device's language: en, ja", [](Call& call) { call.State.Language = call.Text(); },
     Needs::Nothing},
    {"seed NUMBER", "for the next launch, and the driver's dice start again from it",
     [](Call& call) {
         call.State.Seed = call.Integer();
         // The count of throws goes back to 0 too, so giving the same seed twice starts the dice
         // over.
         call.State.Throws = 0;
     },
     Needs::Nothing},
    {"frame-rate COUNT", "frames a second (30 at first); fewer play faster", FrameRate, Needs::Nothing},
    {"allow-error TEXT", "from now on, errors that contain it do not fail the script",
     [](Call& call) { call.State.AllowedErrors.push_back(call.Text()); }, Needs::Nothing},
    {"forbid-errors", "take back every allow-error", [](Call& call) { call.State.AllowedErrors.clear(); },
     Needs::Nothing},
    {"forget", "start `logged` and `sound` afresh", [](Call& call) { call.Game().Forget(); }},
};

// `logged` looks for the text anywhere in an entry, while `sound` wants the exact clip name.
// `opened-url` answers with an empty text until something has been opened.
const Probe probes[] = {
    {"logged TEXT", "how many log entries of this launch contain it",
     [](Call& call) { return Answer(call.Game().CountLogged(call.Text())); }},
    {"sound NAME", "how often that clip was played",
     [](Call& call) { return Answer(std::ranges::count(call.Game().Sounds, call.Text())); }},
    {"paused", "whether the game is in the background", [](Call&) { return Answer(Application::IsPaused()); }},
    {"preference KEY", "a text in the preference store",
     [](Call& call) { return Platform::Preferences::GetString(call.Text()); }},
    {"opened-url", "the last page or mail that the game opened",
     [](Call& call) { return call.Game().Shell.OpenedUrls.empty() ? "" : call.Game().Shell.OpenedUrls.back(); }},
    {"clipboard", "its text", [](Call& call) { return call.Game().Shell.ClipboardText; }},
    {"now", "the wall clock, in seconds since 1970",
     [](Call& call) { return Answer(static_cast<double>(call.State.ClockMicroseconds) / MicrosecondsPerSecond); },
     Needs::Nothing},
};

}
}
