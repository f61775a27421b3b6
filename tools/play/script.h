#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Play
{

using Variables = std::map<std::string, std::string>;

/// One word of a line. Double quotes make it a text, as opposed to a node's path, a number or a keyword. Single quotes
/// only keep it together, which suits JSON.
struct Word
{
    std::string Text;
    bool Quoted = false;

    bool Is(std::string_view keyword) const { return !Quoted && Text == keyword; }
};

/// One line of a script, with the lines up to its `end` if it opens a block.
struct Step
{
    std::filesystem::path File;
    int Line = 0;
    std::string Source;
    std::vector<Word> Words;
    std::vector<Step> Body;

    /// "name.play:12"
    std::string Place() const;
};

// These throw std::runtime_error for a mistake in the script.
std::vector<Word> SplitWords(std::string_view line);
std::vector<Step> ParseScript(std::string_view text, const std::filesystem::path& file);
std::vector<Step> ReadScript(const std::filesystem::path& file);

/// Replaces $name and ${name} by the variable's value, and $$ by a dollar sign.
std::string Substitute(std::string_view text, const Variables& variables);

}
