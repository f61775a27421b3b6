/*
 * Turns the text of a script into a tree of steps and fills variables into text. ReadScript loads
 * a file and hands it to ParseScript, which splits each line with SplitWords and nests blocks by
 * means of a stack. Parsing leaves `$name` as it stands; Substitute is a separate pass for the
 * caller to run, so a step can be filled in anew with other values. Mistakes are thrown as
 * std::runtime_error, and those found while parsing carry the file and line.
 */
#include "play/script.h"

#include <algorithm>
#include <fmt/core.h>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace Play
{
namespace
{

constexpr std::string_view Blanks = " \t\r";

bool IsNameCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

/// Takes a quoted word off the front of `rest`.
Word TakeQuoted(std::string_view& rest)
{
    // The caller must have seen a quote at the front. Whichever quote opens the word must close
    // it, so the other kind may stand inside.
    const char quote = rest.front();
    Word word{.Text = "", .Quoted = quote == '"'};
    for (std::size_t i = 1; i < rest.size(); ++i)
    {
        if (rest[i] == quote)
        {
            rest.remove_prefix(i + 1);
            return word;
        }
        // Only double quotes know escapes: `\n` is a line break, and any other escaped character
        // stands for itself, as in `\"`. Single quotes keep the backslash, so JSON escapes
        // survive.
        if (word.Quoted && rest[i] == '\\' && i + 1 < rest.size())
            word.Text += rest[++i] == 'n' ? '\n' : rest[i];
        else
            word.Text += rest[i];
    }
    throw std::runtime_error("a quote is not closed");
}

bool OpensBlock(const Word& word)
{
    return word.Is("repeat") || word.Is("while") || word.Is("if") || word.Is("for");
}

}

std::string Step::Place() const
{
    return fmt::format("{}:{}", File.filename().string(), Line);
}

std::vector<Word> SplitWords(std::string_view line)
{
    std::vector<Word> words;
    for (;;)
    {
        line.remove_prefix(std::min(line.find_first_not_of(Blanks), line.size()));
        // A `#` starts a comment only where a word could begin; `a#b` is one word.
        if (line.empty() || line.front() == '#')
            return words;
        if (line.front() == '"' || line.front() == '\'')
        {
            words.push_back(TakeQuoted(line));
            continue;
        }
        const std::size_t length = std::min(line.find_first_of(Blanks), line.size());
        words.push_back({.Text = std::string(line.substr(0, length))});
        line.remove_prefix(length);
    }
}

std::vector<Step> ParseScript(std::string_view text, const std::filesystem::path& file)
{
    std::vector<Step> open(1); // the script itself, then the blocks that wait for their `end`
    std::istringstream lines{std::string(text)};
    int number = 0;
    for (std::string line; std::getline(lines, line);)
    {
        Step step;
        // The place is set before the words are split, because the error below needs it.
        step.File = file;
        step.Line = ++number;
        step.Source = line.substr(std::min(line.find_first_not_of(Blanks), line.size()));
        try
        {
            step.Words = SplitWords(line);
        }
        catch (const std::runtime_error& error)
        {
            throw std::runtime_error(fmt::format("{}: {}", step.Place(), error.what()));
        }

        if (step.Words.empty())
            continue;
        if (OpensBlock(step.Words.front()))
        {
            open.push_back(std::move(step));
            continue;
        }
        if (step.Words.front().Is("end"))
        {
            if (open.size() == 1)
                throw std::runtime_error(step.Place() + ": this `end` closes nothing");
            // The finished block takes the place of its `end` line and is then added to the block
            // around it. For `repeat 2`, `tap A`, `end`, the tap goes into the body of the repeat,
            // and the repeat into the script's own body.
            step = std::move(open.back());
            open.pop_back();
        }
        open.back().Body.push_back(std::move(step));
    }
    if (open.size() > 1)
        throw std::runtime_error(open.back().Place() + ": this block has no `end`");
    return std::move(open.front().Body);
}

std::vector<Step> ReadScript(const std::filesystem::path& file)
{
    std::ifstream stream(file);
    if (!stream)
        throw std::runtime_error("cannot read the script " + file.string());
    std::ostringstream text;
    text << stream.rdbuf();
    return ParseScript(text.str(), file);
}

std::string Substitute(std::string_view text, const Variables& variables)
{
    std::string result;
    for (std::size_t i = 0; i < text.size();)
    {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if (text[i] != '$' || (next != '{' && !IsNameCharacter(next)))
        {
            result += text[i];
            // `$$` is skipped as a pair and leaves one `$`, so `$$leg` yields `$leg` and is not
            // looked up.
            i += text[i] == '$' && next == '$' ? 2 : 1;
            continue;
        }

        const bool braced = next == '{';
        const std::size_t start = i + (braced ? 2 : 1);
        std::string name;
        if (braced)
        {
            // A braced name may be made of others: `${low$leg}` is `$low2` while `$leg` is 2.
            const std::size_t close = text.find('}', start);
            if (close == std::string_view::npos)
                throw std::runtime_error("a ${ is not closed");
            // The first closing brace ends the name, so a name inside must be written without
            // braces of its own.
            name = Substitute(text.substr(start, close - start), variables);
            i = close + 1;
        }
        else
        {
            for (i = start; i < text.size() && IsNameCharacter(text[i]);)
                ++i;
            name = std::string(text.substr(start, i - start));
        }

        const auto found = variables.find(name);
        if (found == variables.end())
            throw std::runtime_error(fmt::format("there is no variable ${}", name));
        // The value goes in as it is; a `$` within it is not replaced again.
        result += found->second;
    }
    return result;
}

}
