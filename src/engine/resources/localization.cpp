/*
 * Looks up the text for a term in the language in use and checks the languages against each other.
 * The table of a language is read from its folder under texts when first needed and then kept, so
 * later changes to the files have no effect on it. The language in use and the list of missed
 * terms are shared by the whole program. Lookup in the current language notes what it misses;
 * lookup in a named language does not.
 */
#include "engine/resources/localization.h"

#include "engine/resources/resources.h"
#include "engine/resources/yaml.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <set>

namespace Engine
{
namespace Localization
{
namespace
{

using Table = std::map<std::string, std::string, std::less<>>;

constexpr const char* English = "English";

std::string& Current()
{
    static std::string current = English;
    return current;
}

std::vector<std::string>& Missed()
{
    static std::vector<std::string> missed;
    return missed;
}

const Table& TableOf(std::string_view language)
{
    static std::map<std::string, Table, std::less<>> tables;
    if (const auto found = tables.find(language); found != tables.end())
        return found->second;

    Table table;
    const std::string folder = fmt::format("texts/{}", language);
    for (const std::string& name : Resources::List(folder, ".yaml"))
    {
        const std::string file = fmt::format("{}/{}.yaml", folder, name);
        const Value texts = ParseYaml(Resources::ReadFile(file).value_or(""), file);
        // Files may repeat a term as long as the text is the same; a different one throws.
        for (const auto& [term, text] : texts.Members())
            if (const auto [entry, isNew] = table.emplace(term, text.AsText());
                !isNew && entry->second != text.AsText())
                text.Fail(fmt::format("another file gives {} a different text", term));
    }
    // Stored only once all files are read, so a mistake leaves no half-filled table behind.
    // Entries of a std::map stay in place, so the reference survives the loading of other
    // languages.
    return tables[std::string(language)] = std::move(table);
}

// Gathers the digit after each "{" as a set, so a translation may reorder or repeat placeholders:
// "{1} of {0}" matches "{0}: {1}".
std::set<char> PlaceholdersOf(const std::string& text)
{
    std::set<char> digits;
    for (size_t i = 0; i + 1 < text.size(); ++i)
        if (text[i] == '{' && text[i + 1] >= '0' && text[i + 1] <= '9')
            digits.insert(text[i + 1]);
    return digits;
}

}

const std::vector<std::string>& Languages()
{
    static const std::vector<std::string> languages = [] {
        // English comes first whether or not it has files. The others are the first folders of the
        // listed paths, so "French/menu" adds "French" once.
        std::vector<std::string> found{English};
        for (const std::string& file : Resources::List("texts", ".yaml"))
            if (std::string folder = file.substr(0, file.find('/')); std::ranges::find(found, folder) == found.end())
                found.push_back(std::move(folder));
        return found;
    }();
    return languages;
}

const std::string& CurrentLanguage()
{
    return Current();
}

void SetLanguage(std::string_view language)
{
    // A language without texts falls back to English.
    const std::string next(std::ranges::find(Languages(), language) != Languages().end() ? language : English);
    // The new language is in place before the event is raised, so listeners already get the new
    // texts. Setting the same language again raises nothing.
    if (std::exchange(Current(), next) != next)
        OnLanguageChanged().Raise();
}

Event<>& OnLanguageChanged()
{
    static Event<> event;
    return event;
}

const std::string* Find(std::string_view term)
{
    const std::string* text = Find(term, Current());
    // Each missed term is noted once, and an empty one not at all.
    if (!text && !term.empty() && std::ranges::find(Missed(), term) == Missed().end())
        Missed().emplace_back(term);
    return text;
}

// The pointer leads into the kept table, so it stays valid when the language changes.
const std::string* Find(std::string_view term, std::string_view language)
{
    const Table& table = TableOf(language);
    const auto found = table.find(term);
    return found == table.end() ? nullptr : &found->second;
}

std::string Translate(std::string_view term)
{
    const std::string* text = Find(term);
    return text ? *text : std::string(term);
}

const std::vector<std::string>& MissedTerms()
{
    return Missed();
}

std::vector<std::string> FindMistakes()
{
    std::vector<std::string> mistakes;
    for (const std::string& language : Languages())
    {
        for (const auto& [term, english] : TableOf(English))
        {
            if (const std::string* text = Find(term, language); !text)
                mistakes.push_back(fmt::format("{} has no text for {}", language, term));
            else if (PlaceholdersOf(*text) != PlaceholdersOf(english))
                mistakes.push_back(fmt::format("{} has other placeholders in {}", language, term));
        }
        // The loop above starts from the English terms, so terms that only a translation has are
        // found here.
        for (const auto& [term, text] : TableOf(language))
            if (!Find(term, English))
                mistakes.push_back(fmt::format("{} has no text for {}", English, term));
    }
    return mistakes;
}

}

Value Codec<Term>::Write(const Term& term, const WriteOptions&)
{
    return term.Name;
}

void Codec<Term>::Read(const Value& value, Term& term, const ReadOptions& options)
{
    term.Name = value.AsString();
    // Content is written for the language in use. A stored term was drawn from the texts, and one that no longer names
    // a text, shown as it stands, would put the term itself on the screen: while mending it reads as no term.
    if (options.IsContent && term && !Localization::Find(term.Name, Localization::CurrentLanguage()))
        value.Fail(fmt::format("there is no text for \"{}\"", term.Name));
    // Compared with English, so the outcome does not depend on the language in use. Like the check
    // above, it names the language and so adds nothing to the missed terms.
    if (options.Mend && term && !Localization::Find(term.Name, Localization::English))
        value.Fail(fmt::format("there is no text for \"{}\"", term.Name));
}

}
