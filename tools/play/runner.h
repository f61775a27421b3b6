#pragma once

#include "play/game_process.h"

namespace Play
{

struct RunOptions
{
    std::filesystem::path Folder;   // holds a data folder for each phone, and "services"
    std::filesystem::path Pictures; // where screenshots go
    Variables Values;
    bool Verbose = false;
};

/// Carries out a script. It keeps the blocks, the includes and the phones to itself, and hands every other line to the
/// game of the phone in hand, or runs it here while that game is not running.
class Runner
{
public:
    explicit Runner(RunOptions options);

    /// Quits the games that still run at the end. Throws std::runtime_error with the line that failed and why.
    void Play(const std::filesystem::path& script);

    /// The words that are the runner's own, for --help.
    static std::string_view Help();

private:
    void RunFile(const std::filesystem::path& script);
    void RunSteps(const std::vector<Step>& steps);
    void RunStep(const Step& step);
    bool RunBlock(const Step& step);
    bool RunPhoneVerb(const std::vector<Word>& words);
    void Include(const std::vector<Word>& words);
    void Forward(const std::vector<Word>& words);
    bool Holds(const Step& step);
    std::vector<Word> Expanded(const Step& step);
    void PickUpPhone(const std::string& name);

    RunOptions options;
    State state;
    std::map<std::string, std::unique_ptr<GameProcess>> games; // by phone; null while not running
    std::string phone;
    int includeDepth = 0;
};

}
