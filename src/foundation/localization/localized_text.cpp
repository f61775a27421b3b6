/*
 * Keeps a term together with its translation, looked up on demand, and lets the static kind
 * refresh it whenever the language changes.
 */
#include "foundation/localization/localized_text.h"

#include "engine/resources/localization.h"

namespace Velmora
{
const std::string& LocalizedText::Value() const
{
    if (!value)
        value = term.empty() ? term : Localization::Translate(term);
    return *value;
}

void LocalizedText::Retranslate()
{
    // Without a translation the stored text is dropped, so the next Value call looks the term up
    // again.
    if (const std::string* translation = Localization::Find(term))
        value = *translation;
    else
        value.reset();
}

StaticLocalizedText::StaticLocalizedText(std::string term) : LocalizedText(std::move(term))
{
    FollowLanguage();
}

// Copies the term and text but keeps its own subscription, whose callback is bound to this object.
StaticLocalizedText& StaticLocalizedText::operator=(const StaticLocalizedText& other)
{
    LocalizedText::operator=(other);
    return *this;
}

void StaticLocalizedText::FollowLanguage()
{
    languageChanged = Localization::OnLanguageChanged().Subscribe([this] { Retranslate(); });
}
} // namespace Velmora

void Engine::Codec<Velmora::LocalizedText>::Read(const Value& value, Velmora::LocalizedText& text,
                                                 const ReadOptions& options)
{
    text = Velmora::LocalizedText(ReadValue<Term>(value, options).Name);
}
