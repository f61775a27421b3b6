/*
 * Plays a script step by step. A step is tried as a block, then as an include, then as a phone
 * verb, and what is left goes to the process of the phone in hand, or runs here when that phone
 * has no game. One `State` accompanies the lines and comes back changed, which is how variables
 * and the clock outlive a kill, a restart or a change of phone.
 */
#include "play/runner.h"

#include "platform/safe_path.h"
#include "play/command.h"

#include <chrono>

namespace Play
{
namespace
{

using namespace std::chrono;

constexpr auto FirstClock = sys_days(2026y / May / 12) + 10h; // an ordinary Tuesday morning, out of every season
constexpr int MostRounds = 2000;                              // of one `while`, so that a stuck one fails in time
constexpr int DeepestInclude = 20;
constexpr std::chrono::seconds TerminationPatience{10}; // of a phone's system, before it kills the process

/// A failure that already names its line.
class PlacedFailure : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

}

Runner::Runner(RunOptions runOptions) : options(std::move(runOptions))
{
    state.ClockMicroseconds = duration_cast<microseconds>(FirstClock.time_since_epoch()).count();
    // The caller's values go in first, so the runner's own folders replace values of the same
    // name.
    state.Values = options.Values;
    state.Values["services"] = options.Folder / "services";
    state.Values["conditions"] = options.Folder / "services/conditions.json";
    state.Values["pictures"] = options.Pictures;
    PickUpPhone("device");
}

std::string_view Runner::Help()
{
    return R"(Flow:
  launch | quit | kill | restart               start the game; end it in order; end it at once; quit and launch
  terminate                                    end it in order as a signal asks, and fail unless it has ended in 10 s
  launch empty                                 start the engine without the game
  phone NAME                                   pick up another phone on the same services folder (the first is "device")
  include SCRIPT [WORD...]                     run another script, in which the words are $1, $2...
  repeat COUNT | for NAME WORD... | while CONDITION | if CONDITION     open a block, closed by `end`
)";
}

void Runner::Play(const std::filesystem::path& script)
{
    state.Values["script"] = script.stem();
    RunFile(std::filesystem::absolute(script));
    // Each phone is picked up before its game quits, so that the quit sees that phone's folders in
    // the state. A failed step never gets here; then the `GameProcess` destructors kill what still
    // runs.
    for (const auto& [name, game] : games)
    {
        PickUpPhone(name);
        if (game)
            game->Quit(state);
    }
}

void Runner::RunFile(const std::filesystem::path& script)
{
    RunSteps(ReadScript(script));
}

void Runner::RunSteps(const std::vector<Step>& steps)
{
    for (const Step& step : steps)
    {
        if (options.Verbose)
            fmt::print("{}: {}\n", step.Place(), step.Source);
        try
        {
            RunStep(step);
        }
        catch (const PlacedFailure& failure)
        {
            // The innermost step has already put its place in the message, and the blocks around
            // it pass that on unchanged. Only an include adds its own line on top, so the text
            // leads from the outer script down to the failing line. This handler must stand before
            // the general one, which would catch the type as well.
            if (!step.Words.front().Is("include"))
                throw;
            throw PlacedFailure(fmt::format("{}: {}\n{}", step.Place(), step.Source, failure.what()));
        }
        catch (const std::exception& error)
        {
            throw PlacedFailure(fmt::format("{}: {}\n  {}", step.Place(), step.Source, error.what()));
        }
    }
}

void Runner::RunStep(const Step& step)
{
    if (RunBlock(step))
        return;
    const std::vector<Word> words = Expanded(step);
    if (words.front().Is("include"))
        Include(words);
    else if (!RunPhoneVerb(words))
        Forward(words);
}

bool Runner::RunBlock(const Step& step)
{
    // Expanded once, before the first round: a body that changes a variable does not alter the
    // count of a `repeat` or the words of a `for`.
    const std::vector<Word> words = Expanded(step);
    Call call(words, state, nullptr);
    if (call.TakeIf("repeat"))
    {
        const int count = call.Integer();
        call.RequireEnd();
        for (int round = 0; round < count; ++round)
            RunSteps(step.Body);
    }
    else if (call.TakeIf("for"))
    {
        // `for city 1 2` runs the body with city as 1, then 2, and leaves it at 2. Without words
        // the body does not run.
        for (const std::string name = call.Text(); !call.AtEnd();)
        {
            state.Values[name] = call.Text();
            RunSteps(step.Body);
        }
    }
    else if (call.TakeIf("while"))
    {
        for (int round = 0; Holds(step); ++round)
        {
            // Tested only when the condition still holds, so a loop that ends after exactly 2000
            // rounds passes.
            if (round == MostRounds)
                Fail("still so after {} rounds", MostRounds);
            RunSteps(step.Body);
        }
    }
    else if (call.TakeIf("if"))
    {
        if (Holds(step))
            RunSteps(step.Body);
    }
    else
        return false;
    return true;
}

bool Runner::RunPhoneVerb(const std::vector<Word>& words)
{
    Call call(words, state, nullptr);
    const std::string verb = call.Text();
    if (verb == "phone")
    {
        PickUpPhone(call.Text());
        call.RequireEnd();
        return true;
    }
    // Anything else is left to `Forward`.
    if (verb != "launch" && verb != "quit" && verb != "kill" && verb != "restart" && verb != "terminate")
        return false;

    const bool empty = verb == "launch" && call.TakeIf("empty");
    call.RequireEnd();
    std::unique_ptr<GameProcess>& game = games[phone];
    // Both sides equal is the wrong case: a launch while the game runs, or another verb while it
    // does not.
    if ((verb == "launch") == (game != nullptr))
        Fail("the game is {} running on this phone", game ? "already" : "not");
    if (verb == "quit" || verb == "restart")
        game->Quit(state);
    if (verb == "terminate")
        game->Terminate(state, TerminationPatience);
    // For `kill` this is the whole work, since the destructor kills the process. After a quit or a
    // terminate the process has been reaped and there is nothing left to kill.
    game.reset();
    if (verb == "launch" || verb == "restart")
    {
        game = std::make_unique<GameProcess>();
        // The words are passed on for `launch empty` because the child tells the two launches
        // apart by their number; a restart sends a plain `launch`.
        game->Run(empty ? words : SplitWords("launch"), state);
    }
    return true;
}

void Runner::Include(const std::vector<Word>& words)
{
    if (++includeDepth > DeepestInclude)
        Fail("includes nest too deeply");

    Call call(words, state, nullptr);
    call.Take();
    const std::filesystem::path script = call.Path();
    // Only the numbered variables are put back afterwards; others that the script sets stay set.
    // If $1 was "a" and the include passes two words, $1 is "a" again at the end and a $2 that did
    // not exist is erased. An outer $3 remains visible inside.
    const Variables outer = state.Values;
    int count = 0;
    while (!call.AtEnd())
        state.Values[std::to_string(++count)] = call.Text();

    RunFile(script);

    for (int i = 1; i <= count; ++i)
    {
        const std::string name = std::to_string(i);
        if (outer.contains(name))
            state.Values[name] = outer.at(name);
        else
            state.Values.erase(name);
    }
    --includeDepth;
}

void Runner::Forward(const std::vector<Word>& words)
{
    // The lookup adds an empty entry for a phone that has not been launched, which counts as not
    // running.
    if (const auto& game = games[phone])
    {
        game->Run(words, state);
        return;
    }
    // Works on the same state, so a `size` given before the launch is what the game starts with.
    Call call(words, state, nullptr);
    Command::Run(call);
}

bool Runner::Holds(const Step& step)
{
    std::vector<Word> words = Expanded(step);
    // Turns `while visible X` into `test visible X`, so a condition is judged where other lines
    // run, in the game if there is one. The answer comes back in `Result`.
    words.front().Text = "test";
    Forward(words);
    return state.Result == "true";
}

std::vector<Word> Runner::Expanded(const Step& step)
{
    // Set anew for each step, so it is right again when an include returns to a script in another
    // folder.
    state.Values["here"] = step.File.parent_path();
    // A copy, because the step keeps its variables unexpanded for the next round of a block.
    std::vector<Word> words = step.Words;
    for (Word& word : words)
        word.Text = Substitute(word.Text, state.Values);
    return words;
}

void Runner::PickUpPhone(const std::string& name)
{
    // Worked out before anything changes, so if the name is refused the old phone stays in hand.
    // Picking up a phone neither starts nor stops a game.
    const std::filesystem::path data = Platform::SafePath(options.Folder, name);
    phone = name;
    state.Values["data"] = data;
    state.Values["save"] = data / "GameSaves/ActiveSave.json";
}

}
