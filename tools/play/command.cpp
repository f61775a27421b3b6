/*
 * Finds what the words of a script line name and runs it. Commands and probes register under the
 * first word of their usage text, and a Call hands out a line from the front, so each reader
 * leaves off where the next one begins. A command must use up its line, whereas a probe leaves any
 * further words to its caller. Input that does not fit ends in an exception.
 */
#include "play/command.h"

#include "play/condition.h"

#include <cmath>

namespace Play
{
namespace
{

template <class Function>
struct Entry
{
    std::string Usage;
    std::string Help;
    Function Run;
    Needs Need;
};

template <class Function>
std::map<std::string, Entry<Function>>& Registry()
{
    // Each Function type has its own map, so a command and a probe may share a name. A local
    // static is created on first use, which lets definitions in other source files register during
    // static initialization in any order.
    static std::map<std::string, Entry<Function>> entries;
    return entries;
}

template <class Function>
void Register(std::string_view usage, std::string_view help, Function function, Needs needs)
{
    const std::string name(usage.substr(0, usage.find(' ')));
    const Entry<Function> entry{std::string(usage), std::string(help), std::move(function), needs};
    if (!Registry<Function>().emplace(name, entry).second)
        throw std::logic_error("The script word is defined twice: " + name);
}

template <class Function>
const Function& Find(Call& call, std::string_view kind)
{
    const std::string name = call.Text();
    const auto found = Registry<Function>().find(name);
    if (found == Registry<Function>().end())
        Fail("there is no {} `{}`; harbourdale-play --help lists them", kind, name);
    // Asked here so that a game that is not running is reported before any argument is read.
    if (found->second.Need == Needs::RunningGame)
        call.Game();
    return found->second.Run;
}

template <class Function>
std::string DescribeAll()
{
    std::string text;
    for (const auto& [name, entry] : Registry<Function>())
        text += fmt::format("  {:<44} {}\n", entry.Usage, entry.Help);
    return text;
}

}

const Word& Call::Peek() const
{
    if (words.empty())
        Fail("the line ends too early; harbourdale-play --help shows what each word takes");
    return words.front();
}

const Word& Call::Take()
{
    // The reference stays valid after the next line, because the span only views the words and
    // does not own them.
    const Word& word = Peek();
    words = words.subspan(1);
    return word;
}

bool Call::TakeIf(std::string_view keyword)
{
    if (AtEnd() || !Peek().Is(keyword))
        return false;
    Take();
    return true;
}

double Call::Number()
{
    const std::string text = Text();
    const auto number = ParseNumber(text);
    if (!number)
        Fail("`{}` is not a number", text);
    return *number;
}

int Call::Integer()
{
    const double number = Number();
    // The limit of 2e9 fits a 32-bit int, so the cast below cannot overflow. 3.0 passes, while 2.5
    // and NaN fail because they do not equal their truncation.
    if (number != std::trunc(number) || std::abs(number) > 2e9)
        Fail("{} is not a whole number", number);
    return static_cast<int>(number);
}

double Call::Seconds()
{
    static const std::map<char, double> units{{'s', 1}, {'m', 60}, {'h', 3600}, {'d', 86400}};
    const std::string text = Text();
    // "10m" gives 10 * 60 = 600, and "2" has no unit and counts as seconds. An empty word has no
    // last character, so it looks up the null character, which is not a unit.
    const auto unit = units.find(text.empty() ? '\0' : text.back());
    const auto number = ParseNumber(unit == units.end() ? text : text.substr(0, text.size() - 1));
    if (!number)
        Fail("`{}` is not a duration such as 2, 90s, 10m, 3h or 1d", text);
    return *number * (unit == units.end() ? 1 : unit->second);
}

std::filesystem::path Call::Path()
{
    // An absolute path in the script replaces the folder instead of being appended to it.
    return std::filesystem::path(State.Values.at("here")) / Text();
}

Call Call::TakeUpTo(std::string_view keyword)
{
    const std::span<const Word> all = words;
    while (!AtEnd() && (keyword.empty() || !Peek().Is(keyword)))
        Take();
    // The keyword itself is left for the caller. If it is the third of five words, three remain,
    // and the new line gets the first 5 - 3 = 2.
    return Call(all.first(all.size() - words.size()), State, game);
}

void Call::RequireEnd() const
{
    if (!AtEnd())
        Fail("`{}` is not expected here", Peek().Text);
}

Game& Call::Game() const
{
    if (!game)
        Fail("the game is not running; `launch` it first");
    return *game;
}

Command::Command(std::string_view usage, std::string_view help, Action action, Needs needs)
{
    Register(usage, help, std::move(action), needs);
}

void Command::Run(Call& call)
{
    Find<Action>(call, "command")(call);
    call.RequireEnd();
}

Probe::Probe(std::string_view usage, std::string_view help, Reading reading, Needs needs)
{
    Register(usage, help, std::move(reading), needs);
}

bool Probe::Exists(const Word& name)
{
    return !name.Quoted && Registry<Reading>().contains(name.Text);
}

std::string Probe::Read(Call& call)
{
    return Find<Reading>(call, "probe")(call);
}

std::string DescribeVocabulary()
{
    return "Commands:\n" + DescribeAll<Command::Action>() + "\nProbes:\n" + DescribeAll<Probe::Reading>();
}

}
