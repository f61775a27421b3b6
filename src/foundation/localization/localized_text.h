#pragma once

#include "foundation/prelude.h"
#include "foundation/text/format.h"

#include <optional>
#include <string>

namespace Velmora
{
/// A term whose translation is looked up on first use and then kept, whatever
/// the language becomes: its holder is built anew when a language change
/// reloads the game. A term without a translation stands in for it. Main thread
/// only.
class LocalizedText
{
public:
    LocalizedText() = default;
    explicit LocalizedText(std::string term) : term(std::move(term)) {}

    const std::string& Value() const;
    const std::string& ToString() const { return Value(); }
    operator const std::string&() const { return Value(); } // NOLINT(google-explicit-constructor)

    /// Fills the translation's placeholders; throws FormatError if it has one
    /// without an argument.
    template <class... Arguments>
    std::string Format(const Arguments&... arguments) const
    {
        return Velmora::Format(Value(), arguments...);
    }

    template <class... Arguments>
    std::string Format(const Culture& culture, const Arguments&... arguments) const
    {
        return Velmora::Format(culture, Value(), arguments...);
    }

protected:
    void Retranslate();

private:
    std::string term;
    mutable std::optional<std::string> value;
};

/// A term that follows the language, for holders that outlive a reload: shared
/// instances and static tables.
class StaticLocalizedText : public LocalizedText
{
public:
    explicit StaticLocalizedText(std::string term);
    StaticLocalizedText(const StaticLocalizedText& other) : LocalizedText(other) { FollowLanguage(); }
    StaticLocalizedText& operator=(const StaticLocalizedText& other);

    /// Keeps the last text from now on.
    void Dispose() { languageChanged = {}; }

private:
    void FollowLanguage();

    Subscription languageChanged;
};

/// An element that carries a localization tag.
class ILocalizable
{
public:
    virtual ~ILocalizable() = default;

    virtual std::string LocalizationTag() const = 0;
    virtual std::string LocalizedName() const = 0;
};

/// An element that sets up its own texts.
class ILocalizableElement
{
public:
    virtual ~ILocalizableElement() = default;

    virtual void SetupLocalizations() = 0;
};
} // namespace Velmora

namespace Engine
{
/// Authored as its term, which must exist.
template <>
struct Codec<Velmora::LocalizedText>
{
    static void Read(const Value& value, Velmora::LocalizedText& text, const ReadOptions& options);
};
} // namespace Engine
