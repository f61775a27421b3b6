#pragma once

#include "foundation/prelude.h"

#include <string>
#include <string_view>

namespace Velmora
{
/// How a term is looked up. No language of the game runs right to left or uses
/// parameters, so only the language counts.
struct TranslationOptions
{
    bool FixForRTL = true;
    int MaxLineLengthForRTL = 0;
    bool IgnoreRTLNumbers = true;
    bool ApplyParameters = false;
    const Node* LocalParametersRoot = nullptr;
    /// Empty for the current language.
    std::string_view OverrideLanguage = {};
};

class ILocalizationProvider
{
public:
    virtual ~ILocalizationProvider() = default;

    /// The term itself when it has no translation.
    virtual std::string GetTranslation(std::string_view term, const TranslationOptions& options = {}) const = 0;
};

class LocalizationProvider final : public ILocalizationProvider
{
public:
    static LocalizationProvider& Instance();

    std::string GetTranslation(std::string_view term, const TranslationOptions& options = {}) const override;
};

/// Gives every term back, wherever no translations are loaded.
class DummyLocalizationProvider final : public ILocalizationProvider
{
public:
    static DummyLocalizationProvider& Instance();

    std::string GetTranslation(std::string_view term, const TranslationOptions& = {}) const override
    {
        return std::string(term);
    }
};
} // namespace Velmora
