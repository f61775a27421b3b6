#pragma once

#include "play/state.h"

#include <fmt/core.h>
#include <functional>
#include <span>
#include <stdexcept>

namespace Play
{

class Game;

/// Ends the script as failed.
template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> message, Args&&... args)
{
    throw std::runtime_error(fmt::format(message, std::forward<Args>(args)...));
}

/// One line being carried out. Its words are taken from the front, one by one; a word that is missing, of the wrong
/// kind or left over fails the script.
class Call
{
public:
    Play::State& State;

    Call(std::span<const Word> words, Play::State& state, Play::Game* game) : State(state), words(words), game(game) {}

    bool AtEnd() const { return words.empty(); }
    const Word& Peek() const;
    const Word& Take();
    /// Takes the next word only if it is this keyword.
    bool TakeIf(std::string_view keyword);
    std::string Text() { return Take().Text; }
    double Number();
    int Integer();
    /// A number with an optional unit: 1.5, 90s, 10m, 3h, -2d.
    double Seconds();
    /// Relative to the script's folder.
    std::filesystem::path Path();
    void RequireEnd() const;

    bool IsGameRunning() const { return game != nullptr; }
    /// Fails when the game is not running.
    Play::Game& Game() const;

    /// The words that are left, to be read more than once.
    Call Rest() const { return *this; }
    /// Takes the words before that keyword, or all of them, as a line of their own.
    Call TakeUpTo(std::string_view keyword);

private:
    std::span<const Word> words;
    Play::Game* game;
};

enum class Needs
{
    RunningGame,
    Nothing,
};

/// A verb of the script language. A feature adds its own by defining one at namespace scope in a file of
/// tools/play/features/.
struct Command
{
    using Action = std::function<void(Call&)>;

    /// `usage` starts with the name: "tap TARGET".
    Command(std::string_view usage, std::string_view help, Action action, Needs needs = Needs::RunningGame);

    static void Run(Call& call);
};

/// Something that a script can read, with `expect`, `wait`, `let` and `print`. It answers with text, which is compared
/// as a number when both sides are one. It must not step the game.
struct Probe
{
    using Reading = std::function<std::string(Call&)>;

    Probe(std::string_view usage, std::string_view help, Reading reading, Needs needs = Needs::RunningGame);

    static bool Exists(const Word& name);
    static std::string Read(Call& call);
};

/// Thrown by a probe whose subject is not there (yet). A `wait` goes on waiting.
class NothingToRead : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// "true" or "false", or a number's shortest exact form.
template <class T>
std::string Answer(T value)
{
    return fmt::format("{}", value);
}

/// Every command and probe with its help, for --help.
std::string DescribeVocabulary();

}
