#pragma once

#include "engine/core/event.h"
#include "engine/core/record.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

/// The texts. Each language's table is the union of assets/texts/<Language>/*.yaml, each a map from term to text.
/// Main thread only.
namespace Localization
{

/// The folder names, English first.
const std::vector<std::string>& Languages();

const std::string& CurrentLanguage();
/// A language without a table gives English.
void SetLanguage(std::string_view language);
Event<>& OnLanguageChanged();

/// The text in the current language, or in the given one; null if its table lacks the term.
const std::string* Find(std::string_view term);
const std::string* Find(std::string_view term, std::string_view language);

/// The text in the current language, or the term itself.
std::string Translate(std::string_view term);

/// The terms that were asked for in vain, for the play driver to report.
const std::vector<std::string>& MissedTerms();

/// One line for each term that a language lacks, or whose placeholders differ from the English ones.
std::vector<std::string> FindMistakes();

}

/// An authored field that names a text. Reading it checks that the term exists.
struct Term
{
    std::string Name;

    explicit operator bool() const { return !Name.empty(); }
    std::string Translate() const { return Localization::Translate(Name); }
    bool operator==(const Term&) const = default;
};

DECLARE_CODEC(Term);

}
